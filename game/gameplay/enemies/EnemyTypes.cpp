/*
 * Binds the names used in content to members of the enemy and lesson components. Field ties a name
 * to a data member and Operation ties one to a method. The names are plain strings, so renaming a
 * member in C++ leaves its content name as it was, and changing a string here breaks the content
 * that uses it.
 */
#include "game/gameplay/enemies/EnemyTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sight/SightDetectSystem.h"
#include "engine/spline/SplineFollower.h"
#include "game/gameplay/enemies/Doll.h"
#include "game/gameplay/enemies/Enemy_Police.h"
#include "game/gameplay/enemies/ItemSquidGlass.h"
#include "game/gameplay/enemies/SirenHead.h"
#include "game/gameplay/enemies/SquidHuman.h"
#include "game/gameplay/lessons/Lesson_SquidGame.h"
#include "game/gameplay/lessons/Lesson_SquidGame_GlassBridge.h"

namespace {
// Level roots place the avatar, so they start after its controller.
constexpr int kLevelRootPriority = 0;
} // namespace

void RegisterEnemyTypes() {
    using engine::RegisterComponent;

    RegisterComponent<Lesson_SquidGame>("Lesson_SquidGame", kLevelRootPriority)
        .Field("Doll", &Lesson_SquidGame::Doll)
        .Field("MonsterPosition", &Lesson_SquidGame::MonsterPosition)
        .Field("FinishPointList", &Lesson_SquidGame::FinishPointList);
    // DollActive and Finish are bound as operations so that content can call them by name; the
    // other entries are values it fills in.
    RegisterComponent<Doll>("Doll")
        .Field("TimeRotate", &Doll::TimeRotate)
        .Field("Pitchs", &Doll::Pitchs)
        .Field("Sign", &Doll::Sign)
        .Field("Source", &Doll::Source)
        .Field("Clip", &Doll::Clip)
        .Operation("DollActive", &Doll::DollActive)
        .Operation("Finish", &Doll::Finish);
    // Speed is the authored base only: SquidHuman::OnStart replaces it with a random draw around
    // it. FootStep has an empty body, so calling it by name has no effect.
    RegisterComponent<SquidHuman>("SquidHuman")
        .Field("Speed", &SquidHuman::Speed)
        .Field("Box", &SquidHuman::Box)
        .Field("Source", &SquidHuman::Source)
        .Field("Clip", &SquidHuman::Clip)
        .Operation("FootStep", &SquidHuman::FootStep)
        .Operation("Reset", &SquidHuman::Reset);
    RegisterComponent<Lesson_SquidGame_GlassBridge>("Lesson_SquidGame_GlassBridge", kLevelRootPriority)
        .Field("MonsterPosition", &Lesson_SquidGame_GlassBridge::MonsterPosition);
    RegisterComponent<ItemSquidGlass>("ItemSquidGlass")
        .Field("IsDrop", &ItemSquidGlass::IsDrop)
        .Operation("ResetDrop", &ItemSquidGlass::ResetDrop);
    // These three references are the ones OnStart demands before the guard may look out.
    // ShowController is not bound, being a static function object that code sets.
    RegisterComponent<Enemy_Police>("Enemy_Police")
        .Field("Follow", &Enemy_Police::Follow)
        .Field("Sight", &Enemy_Police::Sight)
        .Field("Eye", &Enemy_Police::Eye)
        .Operation("FootStep", &Enemy_Police::FootStep);
    RegisterComponent<SirenHead>("SirenHead");
}
