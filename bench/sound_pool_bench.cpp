// One-shot sound players: taking one from "Pool_Sound" and handing it back, against making
// and destroying a player object for each sound; and a frame with 32 sounds playing.

#include "engine/audio/AudioSource.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundManager.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const glm::quat kIdentity(1, 0, 0, 0);

struct SoundWorld {
    SoundWorld() {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::RegisterAudioTypes();
        RegisterFoundationTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        Quillon::SoundManager::SoundOn();
        world.MakeCurrent();
        service = engine::Instantiate(*engine::Resources::Load("pools/SoundService"))->GetComponent<Quillon::SoundManager>();
        player = engine::Resources::Load("pools/sound_pool");
    }
    engine::World world;
    Quillon::SoundManager* service = nullptr;
    const engine::Template* player = nullptr;
};

void BM_PooledPlayerTakenAndReturned(benchmark::State& state) {
    SoundWorld s;
    for (auto _ : state) {
        engine::Transform* t = Quillon::PoolUtils::SpawnSound("sound_pool", glm::vec3(0), kIdentity);
        Quillon::PoolUtils::DespawnSound(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_PooledPlayerTakenAndReturned);

void BM_PlayerMadeAndDestroyed(benchmark::State& state) {
    SoundWorld s;
    for (auto _ : state) {
        engine::GameObject* o = engine::Instantiate(*s.player, glm::vec3(0), kIdentity);
        engine::Destroy(o);
        s.world.StepFrames(1);  // destruction happens at the end of a frame
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_PlayerMadeAndDestroyed);

// The same frame step without any sound, to subtract from the one above.
void BM_EmptyFrame(benchmark::State& state) {
    SoundWorld s;
    for (auto _ : state) s.world.StepFrames(1);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWith32SoundsPlaying(benchmark::State& state) {
    SoundWorld s;
    for (int i = 0; i < 32; ++i) s.service->PlaySound("sfx_coin_collect");
    for (auto _ : state) {
        // Each sound lasts 0.65 s; keep 32 going by asking again as players come back.
        s.world.StepFrames(1);
        if (s.world.time().frameCount % 39 == 0)
            for (int i = 0; i < 32; ++i) s.service->PlaySound("sfx_coin_collect");
    }
}
BENCHMARK(BM_FrameWith32SoundsPlaying);

} // namespace

BENCHMARK_MAIN();
