/*
 * Raises a pooled text with tweens and hands it back to the pool when the rise completes.
 * OnEnabled caches the camera, and the late update turns the text by it.
 */
#include "game/ui/hud/UI_FloatText.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/Tween.h"
#include "game/foundation/PoolUtils.h"
#include "game/ui/hud/CameraFacing.h"

void UI_FloatText::OnEnabled() {
    MonoBase::OnEnabled();
    // With no active camera, the one cached earlier is kept.
    if (engine::Ref<engine::Transform> cam = CameraFacing::ActiveCamera()) _cam = cam;
}

void UI_FloatText::OnLateUpdate() { CameraFacing::Face(transform(), _cam); }

void UI_FloatText::Show(glm::vec3 position, const std::string& text, float scale, float time) {
    engine::Transform& t = transform();
    // A text shown again before its last rise ended must not be despawned by that rise.
    engine::Tweens::Kill(gameObject());
    t.SetPosition(position);
    if (engine::WorldText* message = TxtMessage.Get()) message->text = text;
    t.SetLocalScale(glm::vec3(scale));
    engine::Ref<engine::Transform> self = &t;
    engine::Tweens::MoveAxis(t, engine::Axis::Y, position.y + 3.0f, time).OnComplete([self] {
        if (engine::Transform* s = self.Get()) Quillon::PoolUtils::Despawn(s);
    });
    // With time 1 the shrink starts at 0.65 s and the rise ends at 1 s, so the despawn comes part
    // way through the shrink.
    engine::Tweens::LocalScale(t, glm::vec3(0.0f), time).SetDelay(0.65f * time);
}
