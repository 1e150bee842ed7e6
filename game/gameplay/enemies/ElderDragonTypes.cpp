/*
 * Makes the elder-dragon level's components known to the content loader. Each block binds a type
 * name to its class, field keys to members and, for the interface types, operation names to
 * methods. It has to run before content naming these types is loaded.
 */
#include "game/gameplay/enemies/ElderDragonTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/enemies/ElderDragon.h"
#include "game/gameplay/enemies/EnemyBullet_FireBall.h"
#include "game/gameplay/lessons/Item_Egg.h"
#include "game/gameplay/lessons/Item_Water.h"
#include "game/gameplay/lessons/LevelElderDragon.h"
#include "game/ui/UI_ButtonElderDragon.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupElderDragon.h"

void RegisterElderDragonTypes() {
    using engine::RegisterComponent;

    // After the avatar controller (priority -10): the root places the avatar at its start.
    RegisterComponent<LevelElderDragon>("LevelElderDragon")
        .Field("StevePosition", &LevelElderDragon::StevePosition)
        .Field("Cage", &LevelElderDragon::Cage)
        .Field("WaterList", &LevelElderDragon::WaterList);
    // None of these is marked Required; ElderDragon::CheckContent reports the missing ones when
    // the dragon starts.
    RegisterComponent<ElderDragon>("ElderDragon")
        .Field("Camera", &ElderDragon::Camera)
        .Field("Bullet", &ElderDragon::Bullet)
        .Field("GunTip", &ElderDragon::GunTip)
        .Field("ExplosionList", &ElderDragon::ExplosionList);
    // The member's initial value of 8 units per second applies when content sets no Speed.
    RegisterComponent<EnemyBullet_FireBall>("EnemyBullet_FireBall").Field("Speed", &EnemyBullet_FireBall::Speed);
    RegisterComponent<Item_Water>("Item_Water").Field("Fire", &Item_Water::Fire).Field("Explosion", &Item_Water::Explosion);
    RegisterComponent<Item_Egg>("Item_Egg").Field("Dragon", &Item_Egg::Dragon).Field("Explosion", &Item_Egg::Explosion);

    // Show is reached in two ways: by its operation name here, and directly from
    // ElderDragon::CameraHideRoutine once the death camera goes off. The strings are what content
    // refers to, so a renamed method must keep its string.
    RegisterComponent<PopupElderDragon>("PopupElderDragon")
        .Field("PopupBase", &PopupElderDragon::PopupBase)
        .Required()
        .Field("HideList", &PopupElderDragon::HideList)
        .Field("EffectList", &PopupElderDragon::EffectList)
        .Operation("Show", &PopupElderDragon::Show)
        .Operation("OnClickNext", &PopupElderDragon::OnClickNext)
        .Operation("OnClickMenu", &PopupElderDragon::OnClickMenu)
        .Operation("Hide", &PopupElderDragon::Hide);
    // OnClick takes its name from the string here, so a button in content can refer to it without
    // knowing the class.
    RegisterComponent<UI_ButtonElderDragon>("UI_ButtonElderDragon")
        .Field("Gate", &UI_ButtonElderDragon::Gate)
        .Operation("OnClick", &UI_ButtonElderDragon::OnClick);
}
