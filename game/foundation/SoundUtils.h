#pragma once

#include <string>

// The game's sound cues: one call per game event, each naming the clip it plays through the
// scene's sound service. Without a service, with the switch off or the clip absent, a cue
// plays nothing.
class SoundUtils {
public:
    static void Win();
    static void Clap();
    static void PopupScore();
    static void SkinClaim();
    static void ChestOpen();
    static void Buy();
    static void Equip();
    static void Click();
    static void ChestCollectCoin(float delay);
    static void CoinCollect();
    static void Menu();
    // The music of the lesson being played (GameModels::CurrentLessonId).
    static void GamePlay();
    static void Death();
    static void Water();
    static void FootStep();
    static void CheckPoint();
    static void TntExplosion();
    static void Shoot();
    static void MonsterTalkEasy();
    static void DetectMonster();
    static void SirenHead();
    static void GlassBreak();
    static void WhatThe();
    // One of "sfx_man_death_1" to "sfx_man_death_5", drawn at each call.
    static void ManDie();
    static void ZombieDie();

    // The music clip of a lesson id; "mfx_gameplay" for any id without a music of its own.
    static std::string LessonMusic(int lessonId);
};
