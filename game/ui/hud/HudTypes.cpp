/*
 * Gives the content loader the HUD's component types under string names, with the fields content
 * may fill and the methods it may call. A registration is one statement: RegisterComponent names
 * the type, Field pairs a string with a data member and Operation pairs a string with a method.
 * The compiler checks the member pointers but not the strings, so a renamed member keeps its old
 * string until that is changed too, together with the content that uses it.
 */
#include "game/ui/hud/HudTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/character/FollowCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "game/ui/hud/UI_AvatarMonster.h"
#include "game/ui/hud/UI_ButtonCameraDistance.h"
#include "game/ui/hud/UI_DPad.h"
#include "game/ui/hud/UI_Heart.h"
#include "game/ui/hud/UI_JoyStick.h"
#include "game/ui/hud/UI_TabletResolution.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_CollectEffect.h"
#include "game/ui/slots/MonsterSlot.h"
#include "game/ui/hud/UI_FloatText.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Hud.h"
#include "game/ui/hud/UI_MessageText.h"
#include "game/ui/hud/UI_LessonTitle.h"
#include "game/ui/hud/UI_Tutorial.h"
#include "game/ui/hud/UI_TutorialTrigger.h"
#include "game/ui/hud/UI_Tutorial_ElderDragon.h"
#include "game/ui/hud/UI_Tutorial_Fight.h"
#include "game/ui/hud/UI_ZombieApocalypseCount.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Text.h"

// Has to run before a scene that names these types is loaded, since the loader can only match
// strings it has been given.
void RegisterHudTypes() {
    using engine::RegisterComponent;

    // ColorValuePress and ColorValueIdle are registered beside the pads, so content can set them
    // per component.
    RegisterComponent<UI_DPad>("UI_DPad")
        .Field("Panel", &UI_DPad::Panel)
        .Field("JoyStickControl", &UI_DPad::JoyStickControl)
        .Field("PadLeft", &UI_DPad::PadLeft)
        .Field("PadRight", &UI_DPad::PadRight)
        .Field("PadTop", &UI_DPad::PadTop)
        .Field("PadBottom", &UI_DPad::PadBottom)
        .Field("PadTopLeft", &UI_DPad::PadTopLeft)
        .Field("PadTopRight", &UI_DPad::PadTopRight)
        .Field("ColorValuePress", &UI_DPad::ColorValuePress)
        .Field("ColorValueIdle", &UI_DPad::ColorValueIdle)
        .Operation("Show", &UI_DPad::Show)
        .Operation("Hide", &UI_DPad::Hide);
    // UI_DPad registers a JoyStickControl too. Each string is tied to the member of its own
    // chain's type, so the two are set separately.
    RegisterComponent<UI_JoyStick>("UI_JoyStick")
        .Field("JoyStickControl", &UI_JoyStick::JoyStickControl)
        .Operation("Show", &UI_JoyStick::Show)
        .Operation("Hide", &UI_JoyStick::Hide);
    RegisterComponent<UI_ButtonCameraDistance>("UI_ButtonCameraDistance")
        .Field("Panel", &UI_ButtonCameraDistance::Panel)
        .Field("CameraDistanceList", &UI_ButtonCameraDistance::CameraDistanceList)
        .Operation("OnClick", &UI_ButtonCameraDistance::OnClick)
        .Operation("Show", &UI_ButtonCameraDistance::Show)
        .Operation("Hide", &UI_ButtonCameraDistance::Hide);
    // Fields alone are listed here, so this type is set up through data and offers content no
    // method to call.
    RegisterComponent<UI_TabletResolution>("UI_TabletResolution")
        .Field("IsActiveScale", &UI_TabletResolution::IsActiveScale)
        .Field("Scale", &UI_TabletResolution::Scale)
        .Field("IsActivePosition", &UI_TabletResolution::IsActivePosition)
        .Field("Position", &UI_TabletResolution::Position);
    RegisterComponent<UI_Heart>("UI_Heart").Field("HeartList", &UI_Heart::HeartList);
    RegisterComponent<UI_AvatarMonster>("UI_AvatarMonster")
        .Field("AvatarIcon", &UI_AvatarMonster::AvatarIcon)
        .Field("AvatarSpriteList", &UI_AvatarMonster::AvatarSpriteList);
    // OnClickPause is reached by its string. Dropping this Operation would still compile, but a
    // binding to that name would no longer find it.
    RegisterComponent<UI_Hud>("UI_Hud")
        .Field("TxtLevel", &UI_Hud::TxtLevel)
        .Field("ControlList", &UI_Hud::ControlList)
        .Operation("OnClickPause", &UI_Hud::OnClickPause);
    RegisterComponent<UI_Gold>("UI_Gold").Field("TxtGold", &UI_Gold::TxtGold);
    RegisterComponent<UI_FloatText>("UI_FloatText").Field("TxtMessage", &UI_FloatText::TxtMessage);
    // Registered with no fields or operations: content can name the component, but this table
    // gives it nothing to set or call.
    RegisterComponent<UI_MessageText>("UI_MessageText");
    RegisterComponent<UI_ZombieApocalypseCount>("UI_ZombieApocalypseCount")
        .Field("Panel", &UI_ZombieApocalypseCount::Panel)
        .Field("TxtNumberZombie", &UI_ZombieApocalypseCount::TxtNumberZombie)
        .Operation("Show", &UI_ZombieApocalypseCount::Show);
    RegisterComponent<UI_TutorialTrigger>("UI_TutorialTrigger")
        .Field("TutorialList", &UI_TutorialTrigger::TutorialList)
        .Operation("Show", &UI_TutorialTrigger::Show);
    // TutorialList and HandTutorial are registered again under the same strings for
    // UI_Tutorial_ElderDragon, so a change to either name usually has to be made in both chains.
    RegisterComponent<UI_Tutorial_Fight>("UI_Tutorial_Fight")
        .Field("TxtNumberTnt", &UI_Tutorial_Fight::TxtNumberTnt)
        .Field("HandTutorial", &UI_Tutorial_Fight::HandTutorial)
        .Field("TutorialList", &UI_Tutorial_Fight::TutorialList)
        .Operation("Show", &UI_Tutorial_Fight::Show);
    // Matches the chain above except for the counter text, which is TxtNumberMagma here and
    // TxtNumberTnt there.
    RegisterComponent<UI_Tutorial_ElderDragon>("UI_Tutorial_ElderDragon")
        .Field("TxtNumberMagma", &UI_Tutorial_ElderDragon::TxtNumberMagma)
        .Field("HandTutorial", &UI_Tutorial_ElderDragon::HandTutorial)
        .Field("TutorialList", &UI_Tutorial_ElderDragon::TutorialList)
        .Operation("Show", &UI_Tutorial_ElderDragon::Show);
    // OnClickHide is the single operation, so content can dismiss the panel by name but has no
    // name here for showing it.
    RegisterComponent<UI_Tutorial>("UI_Tutorial").Field("Panel", &UI_Tutorial::Panel).Operation("OnClickHide", &UI_Tutorial::OnClickHide);
    RegisterComponent<UI_LessonTitle>("UI_LessonTitle").Field("Panel", &UI_LessonTitle::Panel).Field("TxtTitle", &UI_LessonTitle::TxtTitle);
    // MonsterSlot is declared with the slot widgets but registered here, so content that uses it
    // depends on this function. The cast on ShowEye picks the overload without parameters, as the
    // bare name would not tell the compiler which one to take.
    RegisterComponent<MonsterSlot>("MonsterSlot")
        .Field("Type", &MonsterSlot::Type)
        .Field("IsShowEye", &MonsterSlot::IsShowEye)
        .Field("Eye", &MonsterSlot::Eye)
        .Operation("ShowEye", static_cast<void (MonsterSlot::*)()>(&MonsterSlot::ShowEye))
        .Operation("HideEye", &MonsterSlot::HideEye)
        .Operation("Die", &MonsterSlot::Die)
        .Operation("Idle", &MonsterSlot::Idle);
    RegisterComponent<UI_BeforeFinish>("UI_BeforeFinish")
        .Field("Panel", &UI_BeforeFinish::Panel)
        .Field("MonsterLookList", &UI_BeforeFinish::MonsterLookList)
        .Operation("Show", &UI_BeforeFinish::Show);
    // As with the other chains, a member added to the class stays unknown to content until it gets
    // its own Field or Operation here.
    RegisterComponent<UI_CollectEffect>("UI_CollectEffect")
        .Field("Panel", &UI_CollectEffect::Panel)
        .Field("Fade", &UI_CollectEffect::Fade)
        .Field("PointFly", &UI_CollectEffect::PointFly)
        .Field("ItemSprite", &UI_CollectEffect::ItemSprite)
        .Field("ItemList", &UI_CollectEffect::ItemList)
        .Operation("Show", &UI_CollectEffect::Show);
}
