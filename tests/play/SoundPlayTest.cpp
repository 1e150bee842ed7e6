// What the player hears, read from the audio log: the menu's music loops under the menu for
// longer than the clip lasts, and a coin walked into plays its own clip, from its file, to its end.

#include "RoadPlay.h"

#include "engine/audio/AudioBackend.h"
#include "game/gameplay/items/Item_Coin.h"

#include <algorithm>

namespace {

using play::RoadPlay;
using LogEntry = engine::NullAudioBackend::Entry;

class Sound : public RoadPlay {
protected:
    const engine::NullAudioBackend& Log() const { return *engine::AudioService::Of(*world).nullBackend(); }
    bool Stopped(engine::VoiceId id) const {
        const auto& log = Log().log();
        return std::any_of(log.begin(), log.end(), [&](const LogEntry& e) { return e.id == id && e.kind == LogEntry::Kind::Stop; });
    }
};

TEST_F(Sound, TheMenuMusicLoopsPastItsLength) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntilScene("MenuScene", 30));
    Seconds(1);
    const auto music = Voices("mfx_menu_1");
    ASSERT_EQ(music.size(), 1u) << "the menu starts its music once";
    EXPECT_TRUE(music[0].loop);
    EXPECT_EQ(music[0].clip.file(), "mfx_menu_1.wav") << "it plays the generated file, not a tone";
    ASSERT_GT(music[0].clip.length(), 1.0);
    Seconds(music[0].clip.length() * 2 + 1);
    EXPECT_FALSE(Stopped(music[0].id)) << "still playing after two lengths";
    EXPECT_EQ(Voices("mfx_menu_1").size(), 1u) << "looped, not started again";
}

TEST_F(Sound, ACoinWalkedIntoPlaysItsClipToItsEnd) {
    EnterRoad();
    // A few steps forwards show which way forwards is; the coin lies further along.
    StickLeft(0, 1);
    Seconds(0.4);
    const glm::vec3 from = BodyAt();
    Seconds(0.2);
    glm::vec3 way = BodyAt() - from;
    way.y = 0;
    ASSERT_GT(glm::length(way), 0.1f) << "the pupil walks";
    Place<Item_Coin>("Coin", BodyAt() + glm::normalize(way) * 2.5f + glm::vec3(0, 0.9f, 0)).Amount = 1;
    const std::size_t before = Voices("sfx_coin_collect").size();
    Seconds(1.5);
    StickLeft(0, 0);
    const auto coin = Voices("sfx_coin_collect");
    ASSERT_EQ(coin.size(), before + 1) << "one coin, one clip";
    const engine::VoiceStart& v = coin.back();
    EXPECT_FALSE(v.loop);
    EXPECT_EQ(v.clip.file(), "sfx_coin_collect.wav");
    EXPECT_GT(v.volume, 0.0f);
    EXPECT_TRUE(Stopped(v.id)) << "a short effect ends by itself within the second and a half";
}

} // namespace
