// The game's screens as the player sees them, shot by the executable in a window (through
// with-display.sh): the splash, the menu, a lesson in third person, and the win card. Each run
// writes a screenshot and the widget tree of the same frame; every sprite the tree shows must
// be drawn from its own picture where its rectangle is (its colours, tinted as authored), no
// sprite may fall back to the placeholder tile, and the blocky figures must wear textures.

#include "AvatarPlay.h"
#include "WindowPlay.h"
#include "tests/engine/frontend/WindowPixels.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/frontend/Png.h"
#include "engine/frontend/SpriteLibrary.h"
#include "engine/ui/UiDump.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/items/Item_Finish.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupScore.h"
#include "game/ui/popups/PopupWin.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::RgbaImage;
using test::Count;

// One line of the widget tree: an object and, if it has one, its image.
struct Widget {
    std::string name;
    bool shown = false;
    glm::vec4 rect{0.0f};  // x, y from the bottom left, width, height
    bool image = false;
    std::string sprite;
    glm::vec4 colour{1.0f};
    bool partFilled = false;
};

std::vector<Widget> ReadTree(const std::string& text) {
    static const std::regex line(R"re(^\s*(.*?)( \(hidden\))? rect=\(([-\d.]+), ([-\d.]+), ([-\d.]+), ([-\d.]+)\)(.*)$)re");
    static const std::regex image(R"re(\| (disabled )?image( "([^"]*)")?( color=\(([-\d.]+), ([-\d.]+), ([-\d.]+), ([-\d.]+)\))?( fill=\S+ ([-\d.]+))?)re");
    std::vector<Widget> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, line)) continue;
        Widget w;
        w.name = m[1];
        w.shown = !m[2].matched;
        w.rect = {std::stof(m[3]), std::stof(m[4]), std::stof(m[5]), std::stof(m[6])};
        const std::string rest = m[7];
        std::smatch im;
        if (std::regex_search(rest, im, image) && !im[1].matched) {
            w.image = true;
            w.sprite = im[3];
            if (im[4].matched) w.colour = {std::stof(im[5]), std::stof(im[6]), std::stof(im[7]), std::stof(im[8])};
            w.partFilled = im[9].matched && std::stof(im[10]) < 1.0f;
        }
        out.push_back(w);
    }
    return out;
}

float Overlap(glm::vec4 a, glm::vec4 b) {
    const float w = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

// What one run of the executable left: its frame, its widget tree and its log.
struct Screen {
    RgbaImage image;
    std::vector<Widget> tree;
    std::string log;
    int code = -1;
};

// Every shown, opaque sprite that nothing later covers is drawn from its picture: at a grid
// of its opaque pixels, the frame holds the picture's colour times the authored tint.
// Returns how many sprites were checked.
int ExpectSpritesDrawn(const Screen& s) {
    int checked = 0;
    for (std::size_t i = 0; i < s.tree.size(); ++i) {
        const Widget& w = s.tree[i];
        if (!w.shown || !w.image || w.sprite.empty() || w.partFilled || w.colour.a < 0.95f || w.rect.z < 12 || w.rect.w < 12) continue;
        bool covered = false;
        for (std::size_t j = i + 1; j < s.tree.size() && !covered; ++j) {
            const Widget& over = s.tree[j];
            covered = over.shown && over.image && over.colour.a >= 0.3f && Overlap(w.rect, over.rect) > 0.3f * w.rect.z * w.rect.w;
        }
        if (covered) continue;
        std::string error;
        auto picture = engine::SpriteLibrary::Load(w.sprite, error);
        EXPECT_TRUE(picture) << w.name << ": " << error;
        if (!picture) continue;
        int opaque = 0, matching = 0;
        for (float v = 0.2f; v < 0.81f; v += 0.1f) {
            for (float u = 0.2f; u < 0.81f; u += 0.1f) {
                const glm::u8vec4 p = picture->At(static_cast<int>(u * picture->width), static_cast<int>(v * picture->height));
                if (p.a < 255) continue;
                const glm::ivec3 want = glm::ivec3(glm::round(glm::vec3(p) * glm::vec3(w.colour)));
                const int x = static_cast<int>(w.rect.x + u * w.rect.z);
                const int y = s.image.height - 1 - static_cast<int>(w.rect.y + (1.0f - v) * w.rect.w);
                if (x < 0 || y < 0 || x >= s.image.width || y >= s.image.height) continue;
                ++opaque;
                const glm::ivec3 got = glm::ivec3(glm::ivec4(s.image.At(x, y)));
                const glm::ivec3 d = glm::abs(got - want);
                matching += d.r <= 40 && d.g <= 40 && d.b <= 40;
            }
        }
        if (opaque == 0) continue;
        ++checked;
        EXPECT_GE(matching * 10, opaque * 6) << w.name << " shows \"" << w.sprite << "\": " << matching << " of " << opaque
                                             << " points have its colours";
    }
    return checked;
}

void ExpectNoPlaceholder(const Screen& s) {
    EXPECT_EQ(s.log.find("drawn as a placeholder"), std::string::npos) << s.log;
    EXPECT_EQ(s.log.find("drawn as plain colour"), std::string::npos) << "a texture without its file:\n" << s.log;
}

class Screens : public ::testing::Test {
protected:
    // Runs the game in a window up to `at` seconds, with an optional input script.
    Screen Run(const std::string& name, double at, const std::string& scene = "", const std::string& script = "") {
        const fs::path dir = fs::path(SHOTS_DIR) / "screens";
        fs::create_directories(dir);
        const fs::path shot = dir / (name + ".png"), tree = dir / (name + ".txt"), log = dir / (name + ".log"),
                       data = dir / (name + "-data"), input = dir / (name + "-input.txt");
        fs::remove_all(data);
        std::string command = std::string("'") + MS_GAME_EXE + "' --screenshot '" + shot.string() + "' --dump-ui '" + tree.string() +
                              "' --at " + std::to_string(at) + " --data-dir '" + data.string() + "'";
        if (!scene.empty()) command += " --scene " + scene;
        if (!script.empty()) {
            std::ofstream(input) << script;
            command += " --input '" + input.string() + "'";
        }
        Screen s;
        s.code = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
        s.log = Slurp(log);
        std::string error;
        if (auto image = engine::Png::ReadFile(shot.string(), error)) s.image = std::move(*image);
        s.tree = ReadTree(Slurp(tree));
        return s;
    }

    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void SetUp() override {
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    }
};

// Distinct colours among the pixels of a box that pass a test: a flat-coloured box lit by the
// sun shows a handful, a textured one dozens.
template <class F>
int Shades(const RgbaImage& image, glm::ivec4 box, F&& test) {
    std::set<int> seen;
    for (int y = box.y; y < box.y + box.w; ++y) {
        for (int x = box.x; x < box.x + box.z; ++x) {
            const glm::ivec3 c = glm::ivec3(glm::ivec4(image.At(x, y)));
            if (test(c)) seen.insert(c.r << 16 | c.g << 8 | c.b);
        }
    }
    return static_cast<int>(seen.size());
}

bool Green(glm::ivec3 c) { return c.g > c.r + 15 && c.g > c.b + 15; }
bool Any(glm::ivec3) { return true; }

TEST_F(Screens, TheSplashShowsItsTitleAndBarOverItsBackground) {
    const Screen s = Run("splash", 1.0);
    ASSERT_EQ(s.code, 0) << s.log;
    ASSERT_EQ(s.image.width, 1280);
    ExpectNoPlaceholder(s);
    ExpectSpritesDrawn(s);
    EXPECT_GT(Count(s.image, {0, 300, 1280, 200}, [](glm::ivec3 c) { return c.b > c.r + 10 && c.r < 80; }), 100000)
        << "the splash's dark blue background";
    EXPECT_GT(Count(s.image, {300, 180, 680, 120}, [](glm::ivec3 c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 3000)
        << "the title";
}

TEST_F(Screens, TheMenuShowsTheLessonChooserOverTheTexturedSchoolYard) {
    // The player waits on the splash until the menu opens.
    const Screen s = Run("menu", 11.0);
    ASSERT_EQ(s.code, 0) << s.log;
    ASSERT_NE(s.log.find("scene MenuScene loaded"), std::string::npos) << s.log;
    ExpectNoPlaceholder(s);
    ExpectSpritesDrawn(s);
    // The yard's grass shows at the foot of the screen, beside the chooser, dimmed by it:
    // textured, so in more than the one shade a flat top face would have.
    EXPECT_GT(Count(s.image, {0, 600, 300, 120}, Green), 20000) << "the grass";
    EXPECT_GT(Shades(s.image, {0, 600, 300, 120}, Green), 2) << "the grass is textured";
    EXPECT_GT(Count(s.image, {380, 180, 520, 400}, [](glm::ivec3 c) { return c.b > 200 && c.r < 80; }), 50000)
        << "the chooser's lesson slots";
}

TEST_F(Screens, AThirdPersonLessonShowsTheTexturedPupilOnTheTexturedFloor) {
    // From the menu, the player presses the slot of lesson 2.
    const Screen s = Run("lesson", 14.0, "", "10.5 click \"PopupChooseLesson/Panel/LessonSlot.2\"\n");
    ASSERT_EQ(s.code, 0) << s.log;
    ASSERT_NE(s.log.find("scene GameScene loaded"), std::string::npos) << s.log;
    ExpectNoPlaceholder(s);
    ExpectSpritesDrawn(s);
    // The creeper, seen from behind, in the middle of the frame: green, with its texture's
    // speckles and seams rather than a few flat faces.
    const glm::ivec4 pupil{520, 300, 240, 320};
    EXPECT_GT(Count(s.image, pupil, Green), 8000) << "the pupil stands in the middle";
    EXPECT_GT(Shades(s.image, pupil, Green), 40) << "the pupil wears its texture";
    EXPECT_GT(Shades(s.image, {360, 620, 160, 100}, Any), 2) << "the floor, between the pad and the pupil, is textured";
}

// The win card needs the level's end: the pupil is put on the finish, the score card is
// touched through, and the win card is shot once it has shown. It is reached in process, since
// a player would first have to walk the whole route.
using WinCard = play::WindowPlay<play::AvatarPlay>;

TEST_F(WinCard, TheWinCardShowsOverTheLevel) {
    // What the frame says of sprites and textures it could not find.
    std::string log;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view text) { (log += text) += '\n'; });
    struct Remove {
        int token;
        ~Remove() { engine::Log::RemoveSink(token); }
    } remove{sink};
    Enter({.lesson = 1, .view = 0});  // the parkour course ends at an Item_Finish
    Shown(0.3);
    auto* finish = world->FindFirst<Item_Finish>();
    auto* win = world->FindFirst<PopupWin>();
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(win && win->PopupBase.Get()) << "the level's heads-up display holds the win card";
    Steve().Rigid()->SetPosition(finish->transform().position());
    for (int i = 0; i < 60 * 20 && !win->PopupBase->IsShow(); ++i) {
        Shown(1.0 / 60);
        auto* score = world->FindFirst<PopupScore>();
        if (score && score->ButtonTouch.Get() && score->ButtonTouch->activeInHierarchy()) Press(score->ButtonTouch->name());
    }
    ASSERT_TRUE(win->PopupBase->IsShow()) << "the win card shows within 20 s of reaching the finish";
    Shown(1.0);  // its opening tween
    const RgbaImage image = Shot("win-card");
    const std::string tree = engine::DumpUi(*world);
    std::ofstream(fs::path(SHOTS_DIR) / "win-card.txt") << tree;
    Screen s{image, ReadTree(tree), log, 0};
    ExpectNoPlaceholder(s);
    EXPECT_GT(ExpectSpritesDrawn(s), 0) << "the win card shows sprites:\n" << tree;
}

} // namespace
