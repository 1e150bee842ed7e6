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

void RegisterHudTypes() {
    using engine::RegisterComponent;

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
    RegisterComponent<UI_TabletResolution>("UI_TabletResolution")
        .Field("IsActiveScale", &UI_TabletResolution::IsActiveScale)
        .Field("Scale", &UI_TabletResolution::Scale)
        .Field("IsActivePosition", &UI_TabletResolution::IsActivePosition)
        .Field("Position", &UI_TabletResolution::Position);
    RegisterComponent<UI_Heart>("UI_Heart").Field("HeartList", &UI_Heart::HeartList);
    RegisterComponent<UI_AvatarMonster>("UI_AvatarMonster")
        .Field("AvatarIcon", &UI_AvatarMonster::AvatarIcon)
        .Field("AvatarSpriteList", &UI_AvatarMonster::AvatarSpriteList);
}
