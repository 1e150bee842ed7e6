// The watching lessons on their real content: lesson 2 (the doll and its runners, or the glass
// bridge) and lesson 3 (the patrol guards and Siren Head), for every monster.

#include "AvatarPlay.h"

#include "engine/spline/SplineFollower.h"
#include "game/gameplay/enemies/Doll.h"
#include "game/gameplay/enemies/Enemy_Police.h"
#include "game/gameplay/enemies/ItemSquidGlass.h"
#include "game/gameplay/enemies/SirenHead.h"
#include "game/gameplay/enemies/SquidHuman.h"
#include "game/gameplay/lessons/Lesson_SquidGame.h"
#include "game/gameplay/lessons/Lesson_SquidGame_GlassBridge.h"
#include "game/ui/hud/UI_BeforeFinish.h"

#include <string>

namespace {

using play::AvatarPlay;

struct Level {
    int lesson;
    int monster;
};
void PrintTo(const Level& l, std::ostream* out) { *out << "Lesson_" << l.lesson << "_" << l.monster; }

std::vector<Level> WatchLevels() {
    std::vector<Level> all;
    for (int lesson : {2, 3})
        for (int monster = 0; monster < 8; ++monster) all.push_back({lesson, monster});
    return all;
}

class WatchLevel : public AvatarPlay, public ::testing::WithParamInterface<Level> {};

TEST_P(WatchLevel, Probe) {
    const Level l = GetParam();
    Enter({.lesson = l.lesson, .monster = l.monster});
    Seconds(1);
    for (const auto& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    for (const auto& line : log.Texts(engine::LogLevel::Warning)) ADD_FAILURE() << line;
    std::printf("pupil at %.2f %.2f %.2f\n", BodyAt().x, BodyAt().y, BodyAt().z);
    Seconds(9);
    std::printf("pupil at %.2f %.2f %.2f dead %d\n", BodyAt().x, BodyAt().y, BodyAt().z, Steve().IsDeath());
    for (SquidHuman* r : world->FindAll<SquidHuman>())
        std::printf("runner %s at %.1f %.1f det %d dead %d frozen %d\n", r->gameObject().name().c_str(), r->transform().position().x,
                    r->transform().position().z, r->IsDetect(), r->IsDeath(), r->IsFrozen());
    for (Enemy_Police* g : world->FindAll<Enemy_Police>())
        std::printf("guard %s at %.1f %.1f\n", g->gameObject().name().c_str(), g->transform().position().x, g->transform().position().z);
    if (Doll* d = world->FindFirst<Doll>()) std::printf("doll time %.2f checkkill %d\n", d->TimeRotate, d->IsCheckKill());
}

INSTANTIATE_TEST_SUITE_P(Resources, WatchLevel, ::testing::ValuesIn(WatchLevels()),
                         [](const auto& info) { return "Lesson_" + std::to_string(info.param.lesson) + "_" + std::to_string(info.param.monster); });

} // namespace
