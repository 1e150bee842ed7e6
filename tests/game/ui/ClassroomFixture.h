#pragma once

#include "MenuFixture.h"

#include "engine/content/SceneFile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/data/LessonModels.h"
#include "game/data/MonsterModels.h"

#include <string>
#include <vector>

namespace classroom_test {

using namespace menu_test;

// The menu's classroom, map and leaderboard templates as the generator writes them, under a
// screen canvas of the reference size; scene changes are written down, not built.
class ClassroomTest : public MenuTest {
protected:
    ClassroomTest() {
        world.Service<engine::UiService>().SetScreenSize({1280.0f, 720.0f});
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        for (const char* scene : {"LoadingScene"})
            DefineScene(scene, [this, scene](engine::GameObject&) { loaded.emplace_back(scene); });
    }

    // A template of the interface goes under the canvas, the 3D room at the scene's root.
    engine::GameObject& Load(const std::string& path, bool onCanvas = true) {
        const engine::Template* tmpl = engine::Resources::Load(path);
        EXPECT_NE(tmpl, nullptr) << path;
        engine::GameObject* root = tmpl ? engine::Instantiate(*tmpl, onCanvas ? canvas : nullptr) : nullptr;
        EXPECT_NE(root, nullptr) << path;
        return *root;
    }
    // A player's tap at the centre of the object at the path.
    engine::PointerResult Click(std::string_view path) { return world.Service<engine::UiService>().Click(path); }
    engine::GameObject* Find(std::string_view path) const {
        return const_cast<engine::World&>(world).Service<engine::UiService>().Find(path);
    }
    template <class T>
    T* Get(std::string_view path) const {
        engine::GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string TextOf(std::string_view path) const {
        const engine::Text* t = Get<engine::Text>(path);
        return t ? t->text : "<none>";
    }
    std::string SpriteOf(std::string_view path) const {
        const engine::Image* i = Get<engine::Image>(path);
        return i ? i->sprite : "<none>";
    }
    // Whether the object at the path is active in the hierarchy (Find sees only those).
    bool Shown(std::string_view path) const { return Find(path) != nullptr; }

    static void Pass(int monster, int lesson, int point, int time = 30) { MonsterModels::LessonPass(monster, lesson, point, time); }
    static void Pointer(int lesson, int monster) {
        LessonModels::GetData().CurrentLessonId = lesson;
        LessonModels::GetData().CurrentMonsterIndex = monster;
        ZubSave::SaveZubConfig();
    }
    // Lets a scene change asked for this frame happen.
    std::vector<std::string> Loaded() {
        Frame();
        return loaded;
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::string> loaded;
};

} // namespace classroom_test
