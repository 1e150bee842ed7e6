#pragma once

// What the menu's play tests read off the screen: texts, sprites, the notice box, and the ads
// a player sits through.

#include "Golden.h"
#include "PlayFixture.h"
#include "game/gameplay/flow/HerobrineContent.h"

#include "engine/render/RenderComponents.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"

#include <string>
#include <string_view>

namespace play {

class MenuPlayTest : public PlayTest {
protected:
    bool Shown(std::string_view path) const { return Find(path) != nullptr; }
    std::string TextOf(std::string_view path) const {
        const engine::GameObject* o = Find(path);
        const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    std::string SpriteOf(std::string_view path) const {
        const engine::GameObject* o = Find(path);
        const engine::Image* i = o ? o->GetComponent<engine::Image>() : nullptr;
        return i ? i->sprite : "<none>";
    }
    // A press, then the given time for what it opens or slides.
    void Tap(std::string_view name, double thenSeconds = 0.5) {
        ASSERT_EQ(Press(name), engine::PointerResult::Done) << name << " is covered by " << Covering(name);
        Seconds(thenSeconds);
    }
    // What a press at the object's centre would reach, for failure messages.
    std::string Covering(std::string_view path) const {
        engine::GameObject* o = Find(path);
        if (!o) return "(not shown)";
        engine::GameObject* hit = world->Service<engine::UiService>().Hit(engine::UiService::ScreenCenter(*o));
        return hit ? hit->name() + (hit->parent() ? " in " + hit->parent()->name() : "") : "(nothing)";
    }
    // The locked notice: the message box's title and text, with its Yes button only.
    void ExpectNotice(const std::string& text) {
        EXPECT_EQ(TextOf("PopupConfirm/Panel/Title"), "MESSAGES");
        EXPECT_EQ(TextOf("PopupConfirm/Panel/Message"), text);
        EXPECT_TRUE(Shown("PopupConfirm/Panel/Yes"));
        EXPECT_FALSE(Shown("PopupConfirm/Panel/No"));
    }
    // The interface tree of the popup on screen against its committed dump, FOLDER/POPUP.txt
    // under the golden folder.
    void ExpectAsRecorded(const std::string& popup, const std::string& folder) {
        engine::GameObject* root = Find(popup);
        ASSERT_NE(root, nullptr) << popup;
        const std::string dump = engine::DumpUiTree(*root);
        const std::string file = folder + "/" + popup + ".txt";
        EXPECT_EQ(dump, Golden(dump, file)) << file;
    }
    // The name of the camera the world draws with.
    std::string DrawingCamera() const {
        const engine::Camera* camera = engine::RenderService::Of(*world).DrawingCamera();
        return camera ? camera->gameObject().name() : "";
    }
    // Records a pass the way the score card does, for the pair under the progress pointer; only
    // in a running lesson, whose game manager times it (elsewhere one would be made, lesson and all).
    void PassThePointersLesson(int point) {
        ASSERT_EQ(world->activeSceneName(), "GameScene");
        HerobrineContent::Instance()->PopupScore(point);
    }
    // Lets a full-screen ad run to its close and closes the native card that follows it, as a
    // player does once its close button shows; false when one is still up after `seconds`.
    bool DismissAds(double seconds = 20) {
        return ThroughAds([] { return true; }, seconds);
    }
};

} // namespace play
