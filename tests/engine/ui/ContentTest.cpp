/*
 * Loads interface scenes from files and from text and checks what the loader makes of them:
 * buttons and sliders bound to a component's operations, refusals that say where the mistake is,
 * unusable numbers replaced after a warning, and a text dump compared with a stored one. The
 * fixture registers the component the bindings call and points content loading at the test data.
 * Scenes built from text are detached, so a test that needs them running activates their roots
 * itself.
 */
#include "UiFixture.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDump.h"

#include <fstream>
#include <sstream>

namespace {

// What the bindings of the test scenes call.
class Score final : public engine::Component {
public:
    void Add(int n) { total += n; }
    void SetTitle(std::string t) { title = std::move(t); }
    void Ping() { ++pings; }
    void SetVolume(float v) { volume = v; }

    int total = 0;
    std::string title;
    int pings = 0;
    float volume = 0.0f;
};

class UiContent : public test::UiTest {
protected:
    // The component type must be registered before a scene that names it is loaded, and the
    // content root must be set before a scene is looked up by name.
    UiContent() {
        engine::ContentRoot::Set(UI_TEST_DATA);
        engine::RegisterComponent<Score>("UiTest.Score")
            .Operation("Add", &Score::Add)
            .Operation("SetTitle", &Score::SetTitle)
            .Operation("Ping", &Score::Ping)
            .Operation("SetVolume", &Score::SetVolume);
        world.SetSceneLoader(engine::LoadSceneFile);
    }
    // The content root is shared by the process, so it goes back to the real content for later
    // tests.
    ~UiContent() override { engine::ContentRoot::Set(MS_CONTENT_DIR); }

    void Load(const std::string& scene) {
        ASSERT_TRUE(world.LoadSceneNow(scene)) << world.lastSceneError();
    }

    // Builds a scene from text into the active scene, detached; gives the loader's refusal,
    // or "" when it loaded.
    std::string Refusal(const std::string& text) { return test::BuildScene(world, text); }
};

TEST_F(UiContent, ButtonsCallTheirBoundOperationsWithTheirConstantArguments) {
    Load("UiBindings");
    Score& score = *world.FindFirst<Score>();
    EXPECT_EQ(ui.Click("AddFive"), engine::PointerResult::Done);
    EXPECT_EQ(ui.Click("AddFive"), engine::PointerResult::Done);
    EXPECT_EQ(score.total, 10);
    ui.Click("Rename");
    EXPECT_EQ(score.title, "MONSTER");
    // The Rename click has to reach Ping as well as SetTitle: a button can call more than one
    // operation.
    EXPECT_EQ(score.pings, 1);
    ui.Click("Half");
    EXPECT_FLOAT_EQ(score.volume, 1.0f) << "a whole-number argument serves a float operation";

    // A slider hands its value to an operation that takes one; others get their own.
    auto& slider = *world.FindObject("Volume")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    slider.SetValue(0.8f);
    // This operation gets the slider's new value. Pings goes from 1 to 2 and the total from 10 to
    // 11 by the same change, through bindings that keep their own arguments.
    EXPECT_FLOAT_EQ(score.volume, 0.8f);
    EXPECT_EQ(score.pings, 2);
    EXPECT_EQ(score.total, 11);

    world.FindObject("AddFive")->SetActive(false);
    // Looked up again after being switched off, so FindObject has to return inactive objects too.
    // A press on one is refused and calls nothing.
    EXPECT_FALSE(world.FindObject("AddFive")->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(score.total, 11);
}

TEST_F(UiContent, BadInterfaceFieldsAreRefusedWithTheirPlaceNamed) {
    struct Case {
        const char* what;
        std::string components;
        // Parts of the message that must be present, such as the object, the component and the
        // field; the wording between them is free to change.
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"an unknown image type", R"({"type": "engine.Image", "imageType": "Sliced"})",
         {"object \"Widget\"", "engine.Image", "field \"imageType\"", "unknown value \"Sliced\""}},
        {"a binding argument of the wrong kind",
         R"({"type": "engine.Button", "onClick": [{"target": "score", "operation": "Add", "argument": "five"}]})",
         {"object \"Widget\"", "engine.Button", "onClick[0]", "takes a whole number"}},
        {"a scroll content without a rectangle", R"({"type": "engine.ScrollRect", "content": "score"})",
         {"engine.ScrollRect", "field \"content\"", "has no engine.RectTransform"}},
        {"a colour of three numbers", R"({"type": "engine.Text", "color": [1, 1, 1]})",
         {"engine.Text", "field \"color\"", "array of 4 numbers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is set beside a Score object with the id "score", which gives the bindings a
        // real target. That object has no rectangle, which is what the scroll content case needs.
        std::string error = Refusal(R"({"objects": [{"name": "Score", "id": "score", "components": [{"type": "UiTest.Score"}]},
                                                    {"name": "Widget", "components": [)" + c.components + "]}]}");
        for (const std::string& part : c.named) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST_F(UiContent, UnusableValuesAreWarnedOfAndMadeSafe) {
    // Set up before the scene is built, so warnings from building as well as from activation are
    // caught.
    engine::LogCapture log;
    ASSERT_EQ(Refusal(R"({"objects": [{"name": "Menu", "components": [
        {"type": "engine.Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [0, 1920]}], "children": [
          {"name": "Volume", "components": [{"type": "engine.Slider", "minValue": 2, "maxValue": 1, "value": 5}]},
          {"name": "Stick", "components": [{"type": "engine.OnScreenStick", "movementRange": 0}]}]}]})"),
              "");
    // Walks a copy of the root list, so the loop does not depend on the scene's own list staying
    // unchanged while objects are activated.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.activeScene().roots())) world.Activate(*root);
    EXPECT_TRUE(log.Contains("Canvas \"Menu\": referenceResolution must be above 0"));
    EXPECT_TRUE(log.Contains("Slider \"Volume\": maxValue is below minValue"));
    EXPECT_TRUE(log.Contains("OnScreenStick \"Stick\": movementRange must be above 0"));

    // With an unusable reference resolution the canvas falls back to a scale of 1 instead of
    // dividing by zero.
    EXPECT_FLOAT_EQ(world.FindObject("Menu")->GetComponent<engine::Canvas>()->ScaleFor({540, 960}), 1.0f);
    // The range 2 to 1 is empty; the value 5 ends up at the minimum.
    EXPECT_FLOAT_EQ(world.FindObject("Volume")->GetComponent<engine::Slider>()->value(), 2.0f);
    auto& stick = *world.FindObject("Stick")->GetComponent<engine::OnScreenStick>();
    // Dragging a stick with no range would divide by zero; it must give zero, not an invalid
    // number.
    ui.Drag(engine::UiService::ScreenCenter(stick.gameObject()), {0, 0});
    EXPECT_EQ(stick.value(), glm::vec2(0, 0));
}

TEST_F(UiContent, AMenuFromAContentFileDumpsAsItsGoldenText) {
    ui.SetScreenSize({540, 960}); // half the reference resolution: half scale
    Load("UiMenu");
    std::ifstream golden(std::string(UI_TEST_DATA) + "/UiMenu.dump");
    ASSERT_TRUE(golden) << "missing tests/engine/ui/data/UiMenu.dump";
    std::stringstream expected;
    expected << golden.rdbuf();
    // The whole text is compared, so a change in the dump's format or in the layout needs a new
    // stored file.
    EXPECT_EQ(engine::DumpUi(world), expected.str());

    // The dump follows what happens to the tree.
    world.FindObject("Shop")->SetActive(true);
    world.FindObject("Settings")->GetComponent<engine::Button>()->interactable = true;
    std::string after = engine::DumpUi(world);
    EXPECT_NE(after.find("    Shop rect=(145, 395, 250, 70) | image \"btn_gold\" | button interactable\n"), std::string::npos)
        << after;
    EXPECT_NE(after.find("    Settings rect=(145, 495, 250, 70) | image \"btn_blue\" | button interactable\n"),
              std::string::npos)
        << after;
}

} // namespace
