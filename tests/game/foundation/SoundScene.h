#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SpawnPool.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A world holding the authored sound service (content/resources/pools/SoundService.json:
// every clip of the cue table and the "Pool_Sound" pool) on the null audio backend, with a
// fresh preference store: every switch off, as on a new install.
class SoundScene : public ::testing::Test {
protected:
    SoundScene() {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Resources::ClearCache();
        engine::AudioClips::Reset();
        engine::RegisterAudioTypes();
        RegisterFoundationTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        world.MakeCurrent();
        world.SetSceneLoader([](engine::World&, engine::Scene&, const std::string&, std::string&) { return true; });
        const engine::Template* tmpl = engine::Resources::Load("pools/SoundService");
        EXPECT_NE(tmpl, nullptr);
        if (tmpl) service = engine::Instantiate(*tmpl)->GetComponent<Quillon::SoundManager>();
        pool = Quillon::SpawnPool::Find("Pool_Sound");
    }
    ~SoundScene() override { engine::Resources::ClearCache(); }

    static void SwitchOn() {
        Quillon::SoundManager::MusicOn();
        Quillon::SoundManager::SoundOn();
    }
    const engine::NullAudioBackend& Backend() { return *engine::AudioService::Of(world).nullBackend(); }
    // The clips started so far, in order.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const engine::VoiceStart& v : Backend().heard()) names.push_back(v.clip.name());
        return names;
    }
    const engine::VoiceStart& Last() { return Backend().heard().back(); }
    engine::AudioSource* Music(const std::string& name) {
        engine::GameObject* holder = service->gameObject().Find(name);
        return holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
    }

    engine::World world;
    Quillon::SoundManager* service = nullptr;
    Quillon::SpawnPool* pool = nullptr;
};

} // namespace test
