/*
 * Steps an index through a list of distances and writes the chosen one to the follow camera. The
 * camera handle stays empty until the routine started by OnStart has waited and searched, and
 * ApplyDistance changes nothing without it.
 */
#include "game/ui/hud/UI_ButtonCameraDistance.h"

#include "engine/character/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/ZubSave.h"

engine::FollowCamera* UI_ButtonCameraDistance::Cam() const { return cam_.Get(); }

void UI_ButtonCameraDistance::OnStart() { StartRoutine("FindCameraRoutine", FindCameraRoutine()); }

engine::Routine UI_ButtonCameraDistance::FindCameraRoutine() {
    co_await engine::WaitSeconds(0.03f);
    cam_ = world().FindFirst<engine::FollowCamera>();
    _index = ZubSave::GetSettingCameraDistanceIndex();
    ApplyDistance(_index);
}

void UI_ButtonCameraDistance::OnClick() {
    ++_index;
    // Wraps after the last entry: with 3 distances the index runs 0, 1, 2, 0. The cast to int lets
    // an empty list give -1 here, which puts the index back to 0.
    if (_index > static_cast<int>(CameraDistanceList.size()) - 1) _index = 0;
    ZubSave::SetCameraDistanceIndex(_index);
    ApplyDistance(ZubSave::GetSettingCameraDistanceIndex());
}

void UI_ButtonCameraDistance::ApplyDistance(int index) const {
    engine::FollowCamera* cam = cam_.Get();
    if (!cam || index < 0 || static_cast<std::size_t>(index) >= CameraDistanceList.size()) return;
    cam->distance = CameraDistanceList[static_cast<std::size_t>(index)];
}

void UI_ButtonCameraDistance::Show() {
    if (engine::GameObject* p = Panel.Get()) p->SetActive(true);
}

void UI_ButtonCameraDistance::Hide() {
    if (engine::GameObject* p = Panel.Get()) p->SetActive(false);
}
