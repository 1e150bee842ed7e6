#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class FollowCamera;
class GameObject;
} // namespace engine

// The button that cycles the third-person camera's follow distance through CameraDistanceList
// and saves the index. 0.03 s after the first frame it finds the active follow camera and gives
// it the saved distance; a level that starts in first person finds none, and the button then
// only cycles and saves. A saved index past the list sets no distance.
class UI_ButtonCameraDistance : public Quillon::SingletonGame<UI_ButtonCameraDistance> {
public:
    engine::Ref<engine::GameObject> Panel;
    std::vector<float> CameraDistanceList;

    void OnStart() override;
    void OnClick();
    void Show();
    void Hide();
    engine::Routine FindCameraRoutine();

    engine::FollowCamera* Cam() const;
    int Index() const { return _index; }

private:
    void ApplyDistance(int index) const;
    engine::Ref<engine::FollowCamera> cam_;
    int _index = 0;
};
