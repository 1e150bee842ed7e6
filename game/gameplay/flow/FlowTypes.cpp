/*
 * Binds the scene-flow managers to the names used in content. Splash, loading and level managers
 * mainly take values, while the menu and HerobrineContent expose methods to be called by name. A
 * binding's string is independent of the C++ identifier, so the two must be kept in step by hand.
 */
#include "game/gameplay/flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/gameplay/flow/HerobrineContent.h"
#include "game/gameplay/flow/LoadingManager.h"
#include "game/gameplay/flow/MenuManager.h"
#include "game/gameplay/flow/SplashManager.h"

void RegisterFlowTypes() {
    using engine::RegisterComponent;

    RegisterComponent<SplashManager>("SplashManager")
        .Field("isTest", &SplashManager::isTest)
        .Field("isTestFull", &SplashManager::isTestFull)
        .Field("loadingBarImage", &SplashManager::loadingBarImage)
        .Field("nativeAd", &SplashManager::nativeAd)
        .Field("initialLoadDuration", &SplashManager::initialLoadDuration)
        .Field("extraWaitDuration", &SplashManager::extraWaitDuration)
        .Field("finalLoadDuration", &SplashManager::finalLoadDuration);
    RegisterComponent<LoadingManager>("LoadingManager").Field("_timeLoading", &LoadingManager::_timeLoading);
    // Only operations are bound here: content gives the menu manager no values, just the names of
    // its click handlers.
    RegisterComponent<MenuManager>("MenuManager")
        .Operation("OnClickSkin", &MenuManager::OnClickSkin)
        .Operation("OnClickSetting", &MenuManager::OnClickSetting)
        .Operation("OnClickSkinMonster", &MenuManager::OnClickSkinMonster)
        .Operation("OnClickMap", &MenuManager::OnClickMap)
        .Operation("OnClickLeaderboard", &MenuManager::OnClickLeaderboard)
        .Operation("OnClickDailyReward", &MenuManager::OnClickDailyReward)
        .Operation("OnClickAnimal", &MenuManager::OnClickAnimal)
        .Operation("OnClickChallenges", &MenuManager::OnClickChallenges);
    // Required() ends the chain right after MonsterList, the list LoadMonster searches; with no
    // entries, no avatar would be activated. GameType is not bound because it is static and
    // carries the choice from one scene load to the next.
    RegisterComponent<GameManager>("GameManager")
        .Field("IsTest", &GameManager::IsTest)
        .Field("MonsterIndex", &GameManager::MonsterIndex)
        .Field("LessonIndex", &GameManager::LessonIndex)
        .Field("Steve", &GameManager::Steve)
        .Field("MonsterList", &GameManager::MonsterList)
        .Required();
    // PopupScore is not bound, so it can be reached only from code, which must supply its point
    // argument.
    RegisterComponent<HerobrineContent>("HerobrineContent")
        .Operation("PopupDied_Passed", &HerobrineContent::PopupDied_Passed)
        .Operation("PopupWin_Next", &HerobrineContent::PopupWin_Next);
}
