/*
 * Hands control to each module's registration function in one fixed sequence, engine modules
 * before game modules. Nothing is passed in or returned, so the order of the calls is the only
 * thing this code decides. It has to keep a type's prerequisites ahead of the type itself.
 */
#include "game/GameTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/CharacterTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderComponents.h"
#include "engine/sight/SightTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/gameplay/avatar/AvatarTypes.h"
#include "game/gameplay/enemies/CombatTypes.h"
#include "game/gameplay/enemies/ElderDragonTypes.h"
#include "game/gameplay/enemies/EnemyTypes.h"
#include "game/gameplay/flow/FlowTypes.h"
#include "game/gameplay/items/ItemTypes.h"
#include "game/gameplay/lessons/LessonTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/ui/MenuTypes.h"
#include "game/ui/classroom/ClassroomTypes.h"
#include "game/ui/hud/HudTypes.h"
#include "game/ui/popups/LevelPopupTypes.h"
#include "game/ui/popups/PopupTypes.h"
#include "game/ui/settings/SettingsTypes.h"

// A new group of component types needs its header included above and its call placed here, after
// the groups its fields depend on. Leaving it out means content that names those types has no
// registration from this function to rely on.
void RegisterGameTypes() {
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterCharacterTypes();
    engine::RegisterNavTypes();
    engine::RegisterSightTypes();
    engine::RegisterSplineTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    RegisterFoundationTypes();  // after audio: the sound service's clip fields read the audio manifest
    RegisterServicesTypes();
    RegisterAvatarTypes();
    RegisterCombatTypes();
    RegisterElderDragonTypes();
    RegisterFlowTypes();
    RegisterItemTypes();
    RegisterLessonTypes();
    RegisterPopupTypes();
    RegisterLevelPopupTypes();
    RegisterHudTypes();
    RegisterSettingsTypes();
    RegisterEnemyTypes();
    RegisterMenuTypes();
    RegisterClassroomTypes();
}
