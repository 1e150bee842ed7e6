/*
 * Writes small JSON files into a temporary content folder, loads them as scenes, templates or
 * settings, and checks what is built or which error is reported. The component Probe has a field
 * of each tested kind and records the operations called on it. The fixture points the content
 * root, a process-wide setting, at its own folder and connects the world to the scene loader, so
 * LoadSceneNow reads the files a test has just written. Type registrations and the template cache
 * are shared by the process too, and are therefore set up again before each fixture test.
 */
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Settings.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::World;

enum class Mood { Calm, Angry };

class Probe : public engine::Component {
public:
    int count = 0;
    float speed = 1.5f;
    bool flag = false;
    std::string label;
    glm::vec3 offset{0.0f};
    Mood mood = Mood::Calm;
    engine::Ref<engine::GameObject> buddy;
    engine::Ref<Probe> other;
    std::vector<int> numbers;
    // Calls read from content: each binding names a target, an operation and perhaps an argument,
    // and Invoke makes the call.
    std::vector<engine::Binding> onPoke;
    // Grows by one entry for each operation that really ran, in order, so a refused call can be
    // told from an accepted one.
    std::vector<std::string> heard;
    bool buddyLiveAtCreate = false;

    // Notes whether the reference was already set at this moment; looking at buddy after the load
    // could not tell wiring before the hook from wiring after it.
    void OnCreate() override { buddyLiveAtCreate = static_cast<bool>(buddy); }
    void Poke() { heard.push_back("poke"); }
    void PokeWith(int n) { heard.push_back("poke " + std::to_string(n)); }
};

} // namespace

// Supplies the names by which content gives a Mood. It specialises a template of the engine
// namespace, so it stands outside the unnamed one, and it must come before the field registration
// that uses it.
template <>
struct engine::EnumNames<Mood> {
    static std::span<const std::string_view> Names() {
        // Indexed by the enum's value, so the order must follow the enumerators: Calm is 0 and
        // Angry is 1. The array is static because the returned span just points at it.
        static constexpr std::string_view names[] = {"Calm", "Angry"};
        return names;
    }
};

namespace {

// Has no operations or fields; it is the type a binding names when its target is really a Probe.
class Other : public engine::Component {};

// Cannot work without its partner.
class Needy : public engine::Component {
public:
    // Registered as required below, so content that omits it or sets it to null is refused.
    engine::Ref<engine::GameObject> partner;
};

class Content : public ::testing::Test {
protected:
    // Registering a name again replaces its fields and operations. Some tests register Probe with
    // fewer of them, and this full list restores it for the next fixture test.
    Content() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterComponent<Other>("test.Other");
        engine::RegisterComponent<Needy>("test.Needy").Field("partner", &Needy::partner).Required();
        engine::RegisterComponent<Probe>("test.Probe")
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("flag", &Probe::flag)
            .Field("label", &Probe::label)
            .Field("offset", &Probe::offset)
            .Field("mood", &Probe::mood)
            .Field("buddy", &Probe::buddy)
            .Field("other", &Probe::other)
            .Field("numbers", &Probe::numbers)
            .Field("onPoke", &Probe::onPoke)
            .Operation("Poke", &Probe::Poke)
            .Operation("PokeWith", &Probe::PokeWith);
        // The seed and the test's name keep tests from sharing a folder, and clearing it first
        // removes what an interrupted run may have left.
        root = std::filesystem::temp_directory_path() /
               ("ms-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "resources/items");
        engine::ContentRoot::Set(root);
        // Templates are cached by path, and several tests write their own "items/Coin"; without
        // this, one could get the template of the test before.
        engine::Resources::ClearCache();
        world.SetSceneLoader(engine::LoadSceneFile);
    }
    ~Content() override {
        engine::Resources::ClearCache();
        std::filesystem::remove_all(root);
    }
    // The stream is a temporary, so the file is flushed and closed before the next statement loads
    // it. It creates no folders: relative must lie in the root or in one of the two folders made
    // above, or nothing is written.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }

    std::filesystem::path root;
    World world;
};

TEST_F(Content, ASceneIsBuiltWholeWithReferencesBeforeAnyHookRuns) {
    // A refers to "b" and "probeB", which come later in the file, so ids can be resolved only
    // after all the objects exist. The two references also use both accepted forms, an object with
    // "ref" and a plain string.
    Write("scenes/Main.json", R"({"objects": [
        {"name": "A", "id": "a", "tag": "Player", "layer": 3, "position": [1, 2, 3],
         "components": [{"type": "test.Probe", "id": "probeA", "count": 7, "speed": 2, "flag": true,
                         "label": "hi", "offset": [0, 1, 0], "mood": "Angry", "buddy": {"ref": "b"},
                         "other": "probeB", "numbers": [4, 5],
                         "onPoke": [{"target": "b", "operation": "PokeWith", "argument": 3}]}],
         "children": [{"name": "Child", "active": false}]},
        {"name": "B", "id": "b", "components": [{"type": "test.Probe", "id": "probeB"}]}
    ]})");
    ASSERT_TRUE(world.LoadSceneNow("Main")) << world.lastSceneError();
    auto* a = world.FindObject("A");
    ASSERT_NE(a, nullptr);
    auto* p = a->GetComponent<Probe>();
    EXPECT_EQ(a->tag(), "Player");
    EXPECT_EQ(a->layer(), 3);
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(p->speed, 2.0f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->numbers, (std::vector<int>{4, 5}));
    EXPECT_TRUE(p->buddyLiveAtCreate) << "references are wired before creation hooks";
    EXPECT_EQ(p->other.Get(), world.FindObject("B")->GetComponent<Probe>());
    EXPECT_FALSE(a->Find("Child")->activeSelf());
    ASSERT_EQ(p->onPoke.size(), 1u);
    // The target is B's object id, not a component id, and the call still reaches the Probe on B,
    // the component that has the operation.
    p->onPoke[0].Invoke();
    EXPECT_EQ(p->other->heard, (std::vector<std::string>{"poke 3"}));
}

TEST_F(Content, TemplatesInstantiateWithOverridesAndTheirOwnIds) {
    // The id "self" belongs to the template, so in each instance it must lead to that instance's
    // own root.
    Write("resources/items/Coin.json", R"({"root": {"name": "Coin", "id": "self",
        "components": [{"type": "test.Probe", "count": 1, "buddy": "self"}],
        "children": [{"name": "Body", "components": [{"type": "test.Probe", "label": "plain"}]}]}})");
    // The override's path starts below the instance's root, so "Body" is the child. Name and
    // position replace those of the template's root.
    Write("scenes/Main.json", R"({"objects": [
        {"template": "items/Coin", "name": "Gold Coin", "position": [5, 0, 0],
         "overrides": [{"path": "Body", "type": "test.Probe", "label": "gold"}]}]})");
    ASSERT_TRUE(world.LoadSceneNow("Main")) << world.lastSceneError();
    auto* coin = world.FindObject("Gold Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform().position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(coin->GetComponent<Probe>()->buddy.Get(), coin);
    EXPECT_EQ(coin->Find("Body")->GetComponent<Probe>()->label, "gold");

    // Templates are named relative to the resources folder and without the extension.
    const engine::Template* tmpl = engine::Resources::Load("items/Coin");
    ASSERT_NE(tmpl, nullptr);
    auto* spawned = engine::Instantiate(*tmpl, {0, 1, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->name(), "Coin");
    // The scene's override changed its own instance; the template still holds "plain" for those
    // made later.
    EXPECT_EQ(spawned->Find("Body")->GetComponent<Probe>()->label, "plain");
    EXPECT_EQ(engine::Resources::Load("items/Missing"), nullptr);
}

TEST_F(Content, OverridesOfOneComponentMayComeInSeveralEntries) {
    Write("resources/items/Coin.json", R"({"root": {"name": "Coin", "components": [{"type": "test.Probe"}]}})");
    Write("scenes/Main.json", R"({"objects": [
        {"name": "B", "id": "b", "components": [{"type": "test.Probe"}]},
        {"template": "items/Coin", "overrides": [
            {"type": "test.Probe", "count": 4, "onPoke": [{"target": "b", "operation": "Poke"}]},
            {"type": "test.Probe", "label": "second", "onPoke": [{"target": "b", "operation": "PokeWith", "argument": 1},
                                                                 {"target": "b", "operation": "PokeWith", "argument": 2}]}]}]})");
    ASSERT_TRUE(world.LoadSceneNow("Main")) << world.lastSceneError();
    auto* probe = world.FindObject("Coin")->GetComponent<Probe>();
    // The entries add up field by field: count comes from the first and label from the second.
    EXPECT_EQ(probe->count, 4);
    EXPECT_EQ(probe->label, "second");
    // A list given twice is replaced, not joined: the second entry's two bindings remain, and the
    // first entry's "Poke" is gone, or there would be three.
    ASSERT_EQ(probe->onPoke.size(), 2u);
    for (const engine::Binding& b : probe->onPoke) b.Invoke();
    EXPECT_EQ(world.FindObject("B")->GetComponent<Probe>()->heard, (std::vector<std::string>{"poke 1", "poke 2"}));
}

// Spawns a template when it goes, the way a death effect is made.
class LeavesACoin : public engine::Component {
public:
    const engine::Template* coin = nullptr;
    // Where the new instance goes; null puts it under no parent.
    engine::GameObject* parent = nullptr;
    std::vector<engine::GameObject*>* made = nullptr;
    // Records the result even when it is null, so the test can see that the hook ran and got
    // nothing.
    void OnDestroy() override { made->push_back(engine::Instantiate(*coin, parent)); }
};

TEST_F(Content, NothingIsInstantiatedWhereItWouldBeDestroyedAtOnce) {
    // Under a destroyed parent, or in a scene being torn down, an instance gives none and no
    // false content error.
    Write("resources/items/Coin.json", R"({"root": {"name": "Coin", "id": "self",
        "components": [{"type": "test.Probe", "buddy": "self"}]}})");
    Write("scenes/Main.json", R"({"objects": [{"name": "Enemy"}, {"name": "Crate"}]})");
    Write("scenes/Menu.json", R"({"objects": [{"name": "Title"}]})");
    const engine::Template* coin = engine::Resources::Load("items/Coin");
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(world.LoadSceneNow("Main"));
    std::vector<engine::GameObject*> made;
    engine::GameObject* crate = world.FindObject("Crate");
    auto& underCrate = crate->AddComponent<LeavesACoin>();
    underCrate.coin = coin;
    // The crate is made the parent of what its own destruction spawns, so the instance would go
    // down with it.
    underCrate.parent = crate;
    underCrate.made = &made;
    auto& atLoad = world.FindObject("Enemy")->AddComponent<LeavesACoin>();
    atLoad.coin = coin;
    atLoad.made = &made;
    engine::LogCapture log;
    world.Destroy(crate);
    // Destruction takes effect during a step, not inside Destroy, so a frame has to pass before
    // OnDestroy has run.
    world.StepFrames(1);
    // Unlike LoadSceneNow, this asks for a change that the next step carries out; the old scene
    // and the Enemy in it are torn down then.
    world.LoadScene("Menu");
    world.StepFrames(1);
    // One null from the crate's hook and one from the enemy's. Both hooks run within the test,
    // while made still exists.
    EXPECT_EQ(made, (std::vector<engine::GameObject*>{nullptr, nullptr}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Just the Title of the new scene is left, so neither spawn survived the change.
    EXPECT_EQ(world.objectCount(), 1u);
}

// One refused scene: text is the file, with null standing for the deeply nested text that the test
// builds, and message is a part that the error must contain.
struct BadFile {
    const char* name;
    const char* text;
    const char* message;
};

TEST_F(Content, BadFilesAreRefusedWithTheirPlaceNamedAndTheOldSceneKept) {
    Write("scenes/Good.json", R"({"objects": [{"name": "Keep"}]})");
    Write("resources/items/Plain.json", R"({"root": {"name": "Plain", "components": [{"type": "test.Probe"}]}})");
    ASSERT_TRUE(world.LoadSceneNow("Good"));
    // 10000 open brackets, to show that nesting is refused at a limit instead of running the stack
    // out.
    std::string deep(10000, '[');
    // The numbers fail at different stages. 1e400 is beyond a double, so the JSON itself is
    // refused; 1e39 fits a double but is above the float limit of about 3.4e38, so its field is;
    // 9999999999 is above the int limit of 2147483647. Places are given as a path of object names,
    // "A/B" for the child B of A.
    const BadFile cases[] = {
        {"truncated", R"({"objects": [{"name": "A")", "not valid JSON"},
        {"number too big for any type", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})", "not valid JSON"},
        {"not an object list", R"({"objects": 3})", "a scene file is"},
        {"unknown scene key", R"({"objects": [], "extra": 1})", "unknown scene key \"extra\""},
        {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "test.Nope"}]}]})",
         "object \"A\", component \"test.Nope\": unknown component type"},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "test.Probe", "cuont": 1}]}]})",
         "object \"A\", component \"test.Probe\", field \"cuont\": unknown field"},
        {"wrong type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "test.Probe", "count": "x"}]}]}]})",
         "object \"A/B\", component \"test.Probe\", field \"count\": expected a whole number"},
        {"out of range", R"({"objects": [{"name": "A", "components": [{"type": "test.Probe", "count": 9999999999}]}]})",
         "field \"count\": number out of range"},
        {"number too big for a float", R"({"objects": [{"name": "A", "components": [{"type": "test.Probe", "speed": 1e39}]}]})",
         "field \"speed\": number out of range"},
        {"vector component too big for a float", R"({"objects": [{"name": "A", "position": [0, -1e39, 0]}]})",
         "field \"position\": number out of range"},
        {"unknown enum name", R"({"objects": [{"name": "A", "components": [{"type": "test.Probe", "mood": "Sad"}]}]})",
         "field \"mood\": unknown value \"Sad\""},
        {"enum number past the names", R"({"objects": [{"name": "A", "components": [{"type": "test.Probe", "mood": 7}]}]})",
         "field \"mood\": 7 is not a value (0 to 1)"},
        {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "test.Probe", "buddy": "ghost"}]}]})",
         "field \"buddy\": no object or component has the id \"ghost\""},
        {"reference of the wrong kind", R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "test.Probe", "other": "b"}]}, {"name": "B", "id": "b"}]})",
         "field \"other\": \"b\" has no test.Probe"},
        {"binding to an unknown operation", R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "test.Probe", "onPoke": [{"target": "a", "operation": "Tickle"}]}]}]})",
         "field \"onPoke[0]\": \"a\" has no component with operation \"Tickle\""},
        {"binding argument of the wrong type", R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "test.Probe", "onPoke": [{"target": "a", "component": "test.Probe", "operation": "PokeWith", "argument": "x"}]}]}]})",
         "test.Probe.PokeWith takes a whole number"},
        {"binding naming another type than its target", R"({"objects": [{"name": "A", "components": [{"type": "test.Probe", "id": "p", "onPoke": [{"target": "p", "component": "test.Other", "operation": "Poke"}]}]}]})",
         "\"p\" is not a test.Other"},
        {"duplicate id", R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})", "id \"x\" is used twice"},
        {"missing template", R"({"objects": [{"template": "items/Nope"}]})", "template \"items/Nope\" cannot be loaded"},
        {"path escape", R"({"objects": [{"template": "../../etc/passwd"}]})", "template \"../../etc/passwd\" cannot be loaded"},
        {"bad layer", R"({"objects": [{"name": "A", "layer": 40}]})", "\"layer\" must be 0 to 31"},
        {"nameless object", R"({"objects": [{"id": "a"}]})", "an object needs a \"name\""},
        {"components on a template instance", R"({"objects": [{"template": "items/Plain", "components": [{"type": "test.Probe"}]}]})",
         "object \"Plain\": a template instance takes \"overrides\", not \"components\""},
        {"overrides without a template", R"({"objects": [{"name": "A", "overrides": []}]})",
         "object \"A\": \"overrides\" need a \"template\""},
        {"a path in a component", R"({"objects": [{"name": "A", "components": [{"type": "test.Probe", "path": "B"}]}]})",
         "object \"A\", component \"test.Probe\", field \"path\": unknown field"},
        {"an override path that is not a string", R"({"objects": [{"template": "items/Plain", "overrides": [{"type": "test.Probe", "path": 3, "count": 1}]}]})",
         "object \"Plain\": an override's \"path\" must be a string"},
        {"a required reference left out", R"({"objects": [{"name": "A", "components": [{"type": "test.Needy"}]}]})",
         "object \"A\", component \"test.Needy\", field \"partner\": required, and not given"},
        {"a required reference set to null", R"({"objects": [{"name": "A", "components": [{"type": "test.Needy", "partner": null}]}]})",
         "field \"partner\": required, and not given"},
        {"deep nesting", nullptr, "nested deeper than"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so the loader must read it from disk again every
        // time.
        Write("scenes/Bad.json", c.text ? c.text : deep);
        EXPECT_FALSE(world.LoadSceneNow("Bad"));
        EXPECT_NE(world.lastSceneError().find(c.message), std::string::npos) << world.lastSceneError();
        EXPECT_NE(world.lastSceneError().find("scenes/Bad.json"), std::string::npos);
        // The bad file has to be refused before the running scene is touched, so Good stays active
        // with its object alive after each case.
        EXPECT_EQ(world.activeSceneName(), "Good");
        EXPECT_NE(world.FindObject("Keep"), nullptr);
    }
}

TEST_F(Content, ABrokenTemplateIsRefusedWhenLoaded) {
    engine::LogCapture log;
    Write("resources/items/Broken.json", R"({"root": {"name": "X", "components": [{"type": "test.Probe", "speed": "fast"}]}})");
    // A template is checked in full when it is loaded, so the wrong type is reported now and not
    // at the first Instantiate.
    EXPECT_EQ(engine::Resources::Load("items/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("resources/items/Broken.json: object \"X\", component \"test.Probe\", field \"speed\": expected a number"));
    EXPECT_EQ(World::Current(), &world) << "checking the template in a scratch world leaves this one current";
}

TEST_F(Content, ATemplateThatIncludesItselfIsRefused) {
    Write("resources/items/Loop.json", R"({"root": {"name": "Loop", "children": [{"template": "items/Loop"}]}})");
    // Ping and Pong include each other, so the loop closes only at the second step; comparing a
    // template with its direct children would not find it.
    Write("resources/items/Ping.json", R"({"root": {"template": "items/Pong"}})");
    Write("resources/items/Pong.json", R"({"root": {"name": "Pong", "children": [{"template": "items/Ping"}]}})");
    for (const char* path : {"items/Loop", "items/Ping"}) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::Load(path), nullptr);
        EXPECT_TRUE(log.Contains("includes itself"));
    }
    Write("scenes/Main.json", R"({"objects": [{"template": "items/Pong"}]})");
    EXPECT_FALSE(world.LoadSceneNow("Main"));
    // The scene's error names the template it asked for; the reason, that it includes itself, goes
    // to the log as shown above.
    EXPECT_NE(world.lastSceneError().find("template \"items/Pong\" cannot be loaded"), std::string::npos);
}

TEST(ContentPaths, AbsoluteAndParentPathsAreRefused) {
    std::string error;
    // Covers an absolute path, one that climbs at once, one that climbs out only after entering a
    // folder, and an empty one.
    for (const char* bad : {"/etc/passwd", "../secret", "scenes/../../x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::ContentRoot::Resolve(bad, error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(engine::ContentRoot::Resolve("scenes/Main.json", error));
}

TEST(Operations, CallsByNameCheckTheArgument) {
    // Registers the operations without any fields, which is enough for calling by name. The
    // fixture is not used here, so the test cannot count on its registration.
    engine::RegisterComponent<Probe>("test.Probe").Operation("Poke", &Probe::Poke).Operation("PokeWith", &Probe::PokeWith);
    engine::Log::SetConsoleEnabled(false);
    World world;
    Probe& p = world.CreateObject("p").AddComponent<Probe>();
    EXPECT_TRUE(engine::CallOperation(p, "Poke"));
    EXPECT_TRUE(engine::CallOperation(p, "PokeWith", 2));
    // A float is accepted for a whole-number parameter and arrives as 4, while the string below is
    // refused.
    EXPECT_TRUE(engine::CallOperation(p, "PokeWith", 4.0f));
    EXPECT_FALSE(engine::CallOperation(p, "PokeWith", std::string("x")));
    EXPECT_FALSE(engine::CallOperation(p, "Missing"));
    // Three entries for five calls: the two refused ones never reached the component.
    EXPECT_EQ(p.heard, (std::vector<std::string>{"poke", "poke 2", "poke 4"}));
}

} // namespace

namespace {

TEST_F(Content, SettingsAreReadByPathWithFallbacksForMissingOrWrongTypes) {
    // Slashes in a settings path step into nested objects, so "ads/capping" is the member capping
    // of ads.
    Write("settings.json", R"({"startScene": "Menu", "ads": {"capping": 30, "unit": "abc", "on": true, "huge": 1e12,
                                                      "enormous": 18446744073709551615}})");
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::GetString("startScene"), "Menu");
    EXPECT_EQ(engine::Settings::GetInt("ads/capping", 5), 30);
    EXPECT_EQ(engine::Settings::GetString("ads/unit"), "abc");
    EXPECT_TRUE(engine::Settings::GetBool("ads/on", false));
    // 1e12 does not fit an int, and the next value, 2 to the power 64 minus 1, exceeds even a
    // signed 64-bit integer and could turn into -1 if it were cast. Both must give the fallback.
    EXPECT_EQ(engine::Settings::GetInt("ads/huge", 7), 7);
    EXPECT_EQ(engine::Settings::GetInt("ads/enormous", 7), 7);
    EXPECT_EQ(engine::Settings::GetInt("ads/unit", 7), 7);
    // The path breaks off at "missing", one level before its end, and that too gives the fallback.
    EXPECT_EQ(engine::Settings::GetString("ads/missing/deeper", "d"), "d");
    Write("settings.json", "{ broken");
    engine::LogCapture log;
    engine::Settings::Reload();
    // After a failed reload the earlier "Menu" is gone as well; old values are not kept beside a
    // broken file.
    EXPECT_EQ(engine::Settings::GetString("startScene", "none"), "none");
    EXPECT_TRUE(log.Contains("settings.json: not valid JSON"));
    engine::Settings::Reload();
}

} // namespace

namespace {

TEST_F(Content, AnInstantiationThatFailsTakesBackWhatItMade) {
    Write("resources/items/Box.json", R"({"root": {"name": "Box", "children": [{"name": "Lid",
        "components": [{"type": "test.Probe", "count": 2}]}]}})");
    Write("resources/items/Crate.json", R"({"root": {"template": "items/Box", "children": [{"name": "Label"}]}})");
    // Both templates are loaded while Probe still has its fields, because loading checks them and
    // would refuse them after the change below.
    const engine::Template* tmpl = engine::Resources::Load("items/Box");
    ASSERT_NE(tmpl, nullptr);
    const engine::Template* nested = engine::Resources::Load("items/Crate");
    ASSERT_NE(nested, nullptr);
    // The type loses the field after the template was checked, as a newer build might.
    engine::RegisterComponent<Probe>("test.Probe");
    for (const engine::Template* t : {tmpl, nested}) {
        SCOPED_TRACE(t->path());
        engine::LogCapture log;
        std::size_t before = world.objectCount();
        // The failure comes at the child Lid, when the root has already been made, so there is
        // something to take back. For Crate the fault lies in the template it is based on.
        EXPECT_EQ(engine::Instantiate(*t), nullptr);
        // The same place fits both: Crate gives its root no name, so the root keeps the name Box
        // from the template it uses.
        EXPECT_TRUE(log.Contains("object \"Box/Lid\", component \"test.Probe\", field \"count\": unknown field"));
        // Lets a frame pass so that objects marked for destruction are really gone before they are
        // counted.
        world.StepFrames(1);
        EXPECT_EQ(world.objectCount(), before);
    }
}

} // namespace
