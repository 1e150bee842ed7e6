/*
 * Maps game events to clip names and hands them to the scene's SoundManager through small helpers
 * for a plain sound, a sound at a set volume, a delayed sound and music. The service is fetched
 * afresh at each cue, so no pointer is held here across a scene change, and a null service ends
 * the cue quietly.
 */
#include "game/foundation/SoundUtils.h"

#include "engine/platform/Random.h"
#include "game/data/GameEnum.h"
#include "game/data/GameModels.h"
#include "game/foundation/SoundManager.h"

#include <string_view>

using Quillon::SoundManager;

namespace {
void Sound(std::string_view clip) {
    if (SoundManager* service = SoundManager::Instance()) service->PlaySound(clip);
}
void Sound(std::string_view clip, float volume) {
    if (SoundManager* service = SoundManager::Instance()) service->PlaySound(clip, volume);
}
void DelayedSound(std::string_view clip, float delay) {
    if (SoundManager* service = SoundManager::Instance()) service->PlaySoundDelay(clip, delay);
}
// PlayMusic with its defaults stops other music first, so a cue swaps tracks, while repeating the
// track already playing does nothing.
void Music(std::string_view clip) {
    if (SoundManager* service = SoundManager::Instance()) service->PlayMusic(clip);
}
} // namespace

void SoundUtils::Win() { Sound("sfx_win"); }
void SoundUtils::Clap() { Sound("sfx_clap"); }
void SoundUtils::PopupScore() { Sound("sfx_popup_score"); }
void SoundUtils::SkinClaim() { Sound("sfx_skin_claim"); }
void SoundUtils::ChestOpen() { Sound("sfx_chest_open"); }
void SoundUtils::Buy() { Sound("sfx_buy"); }
void SoundUtils::Equip() { Sound("sfx_equip_skin"); }
void SoundUtils::Click() { Sound("sfx_click"); }
void SoundUtils::ChestCollectCoin(float delay) { DelayedSound("sfx_chest_collect_coin", delay); }
void SoundUtils::CoinCollect() { Sound("sfx_coin_collect"); }
void SoundUtils::Menu() { Music("mfx_menu_1"); }
// The returned string is a temporary that lives until the call ends, which is enough because
// PlayMusic keeps no view of the name.
void SoundUtils::GamePlay() { Music(LessonMusic(GameModels::CurrentLessonId)); }
void SoundUtils::Death() { Sound("sfx_death"); }
void SoundUtils::Water() { Sound("sfx_water"); }
void SoundUtils::FootStep() { Sound("sfx_footstep", 0.3f); }
void SoundUtils::CheckPoint() { Sound("sfx_check_point"); }
void SoundUtils::TntExplosion() { Sound("sfx_tnt_explosion"); }
void SoundUtils::Shoot() { Sound("sfx_shoot"); }
void SoundUtils::MonsterTalkEasy() { Sound("sfx_monster_easy"); }

// Both are requested now, the second to start half a second in; WhatThe plays that same clip
// undelayed.
void SoundUtils::DetectMonster() {
    Sound("sfx_famous_5");
    DelayedSound("sfx_famous_6", 0.5f);
}

void SoundUtils::SirenHead() { DelayedSound("sfx_siren_head", 1.0f); }
void SoundUtils::GlassBreak() { Sound("sfx_glass_break"); }
void SoundUtils::WhatThe() { Sound("sfx_famous_6"); }
// The upper bound 6 is exclusive.
void SoundUtils::ManDie() { Sound("sfx_man_death_" + std::to_string(engine::Random::Shared().Range(1, 6))); }
void SoundUtils::ZombieDie() { Sound("sfx_zombie_death"); }

std::string SoundUtils::LessonMusic(int lessonId) {
    using Lesson = GameEnum::LessonTitleType;
    // An id outside the listed lessons falls to default, the same clip Parkour names.
    switch (static_cast<Lesson>(lessonId)) {
        case Lesson::PrisonEscape: return "mfx_prison_escape";
        case Lesson::Parkour: return "mfx_gameplay";
        case Lesson::SquidGame: return "mfx_squid_game";
        case Lesson::SirenHead: return "mfx_siren_head";
        case Lesson::ZombieApocalypse: return "mfx_zombie";
        default: return "mfx_gameplay";
    }
}
