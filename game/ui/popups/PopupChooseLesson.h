#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

class PopupBase;

// The menu's lesson chooser: one ChooseLessonSlot per lesson. It shows itself before its
// first frame, so it is open whenever the menu starts; its close button takes it away at once.
class PopupChooseLesson : public Quillon::SingletonGame<PopupChooseLesson> {
public:
    engine::Ref<::PopupBase> PopupBase;

    void OnStart() override;
    void Show();
    void Hide();
};
