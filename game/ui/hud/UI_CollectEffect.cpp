/*
 * Plays a coin burst in timed stages: Show puts the coins at the centre and starts their pop-out
 * tweens, a FlyCoinRoutine per list entry later sends its coin to the target, and FadeRoutine
 * clears the backdrop. The coins are the scene's own and are reused, so OnStart only hides them
 * and sets their sprite.
 */
#include "game/ui/hud/UI_CollectEffect.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/foundation/SoundUtils.h"

void UI_CollectEffect::OnStart() {
    for (auto& entry : ItemList) {
        engine::Transform* coin = entry.Get();
        if (!coin) continue;
        coin->gameObject().SetActive(false);
        if (auto* image = coin->gameObject().GetComponent<engine::Image>()) image->sprite = ItemSprite;
    }
}

void UI_CollectEffect::Show() {
    if (engine::GameObject* fade = Fade.Get()) fade->SetActive(true);
    if (engine::GameObject* panel = Panel.Get()) panel->SetActive(true);
    SoundUtils::ChestCollectCoin(0.0f);
    engine::Random& random = engine::Random::Shared();
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        // Coin 10 waits 0.3 s, pops out until 0.8 s, then flies until 1.3 s.
        const float delay = static_cast<float>(i) * 0.03f;
        const float x = random.Range(-100.0f, 100.0f);
        const float y = random.Range(-100.0f, 100.0f);
        if (engine::Transform* coin = ItemList[i].Get()) {
            coin->gameObject().SetActive(true);
            // Scale 0 keeps a coin out of sight while its tweens wait out the delay.
            coin->SetLocalPosition(glm::vec3(0.0f));
            coin->SetLocalScale(glm::vec3(0.0f));
            engine::Tweens::LocalScale(*coin, glm::vec3(1.0f), 0.5f).SetDelay(delay);
            engine::Tweens::LocalMove(*coin, glm::vec3(x, y, 0.0f), 0.5f).SetDelay(delay);
        }
        // An empty entry gets its routine too, which plays the coin sound before it finds no coin
        // and stops.
        StartRoutine("FlyCoinRoutine", FlyCoinRoutine(static_cast<int>(i), delay + 0.5f));
    }
    StartRoutine("FadeRoutine", FadeRoutine());
}

engine::Routine UI_CollectEffect::FlyCoinRoutine(int i, float time) {
    co_await engine::WaitSeconds(time);
    SoundUtils::CoinCollect();
    // The entry is looked up again after the wait, as the list or the coin may have changed
    // meanwhile.
    engine::Transform* coin = static_cast<std::size_t>(i) < ItemList.size() ? ItemList[static_cast<std::size_t>(i)].Get() : nullptr;
    const engine::Transform* target = PointFly.Get();
    if (!coin) co_return;
    engine::Tweens::LocalScale(*coin, glm::vec3(0.3f), 0.5f);
    // Without a target the coin shrinks where it is and is then hidden.
    const glm::vec3 to = target ? target->position() : coin->position();
    engine::Ref<engine::GameObject> object = &coin->gameObject();
    engine::Tweens::Move(*coin, to, 0.5f).OnComplete([object] {
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    });
}

engine::Routine UI_CollectEffect::FadeRoutine() {
    co_await engine::WaitSeconds(1.0f);
    if (engine::GameObject* fade = Fade.Get()) fade->SetActive(false);
}
