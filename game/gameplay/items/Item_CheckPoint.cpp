/*
 * Sends contacts and overlaps alike into one method that moves the avatar's revival point and
 * plays the feedback. The point is set before the first-touch check, so walking back to an earlier
 * checkpoint makes that one current again, without the feedback.
 */
#include "game/gameplay/items/Item_CheckPoint.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/items/PlayerTouch.h"
#include "game/ui/hud/UI_FloatText.h"

void Item_CheckPoint::OnCollideBegin(const engine::Contact& contact) {
    if (PlayerTouch::IsPlayer(contact)) Take();
}

void Item_CheckPoint::OnOverlapBegin(engine::Collider& other) {
    if (PlayerTouch::IsPlayer(other)) Take();
}

void Item_CheckPoint::Take() {
    SteveController::Instance()->SetCheckPoint(Point.Get());
    if (_isActive) return;
    _isActive = true;
    if (engine::Transform* effect = Effect.Get()) {
        effect->gameObject().SetActive(true);
        // The tween ends 2 s later, when the effect may already be destroyed, so its callback
        // holds a handle and not a pointer.
        engine::Ref<engine::GameObject> object = &effect->gameObject();
        engine::Tweens::LocalMoveAxis(*effect, engine::Axis::Y, 5.0f, 2.0f).OnComplete([object] {
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
        });
    }
    if (auto* text = Quillon::PoolUtils::Spawn<UI_FloatText>("FloatText", trans->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        // With no Point set, the text shows at the checkpoint itself.
        const engine::Transform* point = Point.Get();
        text->Show(point ? point->position() : trans->position(), "CHECKPOINT", 0.03f, 1.0f);
    }
    SoundUtils::CheckPoint();
}
