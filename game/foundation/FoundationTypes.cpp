/*
 * Ties the names used in content to C++ types, with one RegisterComponent chain per type. A Field
 * pairs a name with a member and an Operation pairs a name with a method. Content depends on the
 * strings: renaming a member leaves it intact as long as the string stays, while changing a string
 * breaks whatever still uses it. Some types are registered by name alone, which exposes none of
 * their members.
 */
#include "game/foundation/FoundationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "game/foundation/ButtonNoEventUI.h"
#include "game/foundation/DebugScreen.h"
#include "game/foundation/DownloadTextureCustom.h"
#include "game/foundation/GPSManager.h"
#include "game/foundation/HTTPClientMain.h"
#include "game/foundation/RotateItem.h"
#include "game/foundation/RoutineUtils.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/PooledEffect.h"
#include "game/foundation/SpawnPool.h"
#include "game/foundation/TabButton.h"
#include "game/foundation/TabContent.h"
#include "game/foundation/TabManager.h"
#include "game/foundation/ZubExecute.h"

void RegisterFoundationTypes() {
    using engine::RegisterComponent;

    RegisterComponent<Quillon::SpawnPool>("Quillon.SpawnPool")
        .Field("poolName", &Quillon::SpawnPool::poolName)
        .Field("templates", &Quillon::SpawnPool::templates);
    RegisterComponent<Quillon::PooledEffect>("Quillon.PooledEffect");

    // Play is cast to its form without arguments because a bare &RotateItem::Play cannot be
    // resolved when the name is overloaded.
    RegisterComponent<RotateItem>("RotateItem")
        .Field("axis", &RotateItem::axis)
        .Field("speed", &RotateItem::speed)
        .Operation("Play", static_cast<void (RotateItem::*)()>(&RotateItem::Play))
        .Operation("Stop", &RotateItem::Stop);

    RegisterComponent<RoutineUtils>("RoutineUtils");

    // The registered name includes the namespace, so content must write Quillon.SoundManager in
    // full.
    RegisterComponent<Quillon::SoundManager>("Quillon.SoundManager")
        .Field("volume", &Quillon::SoundManager::volume)
        .Field("volumeMusic", &Quillon::SoundManager::volumeMusic)
        .Field("debugLevel", &Quillon::SoundManager::debugLevel)
        .Field("musics", &Quillon::SoundManager::musics)
        .Field("sounds", &Quillon::SoundManager::sounds);

    RegisterComponent<ButtonNoEventUI>("ButtonNoEventUI")
        .Field("Scale", &ButtonNoEventUI::Scale)
        .Field("NoSound", &ButtonNoEventUI::NoSound);

    RegisterComponent<TabManager>("TabManager")
        .Field("ContentList", &TabManager::ContentList)
        .Field("TabButtonList", &TabManager::TabButtonList)
        .Operation("ActiveTab", &TabManager::ActiveTab)
        .Operation("HideContent", &TabManager::HideContent);

    // The TabContent field is a member of the button; the component type of the same name is
    // registered separately below.
    RegisterComponent<TabButton>("TabButton")
        .Field("TabImage", &TabButton::TabImage)
        .Field("TabActiveSprite", &TabButton::TabActiveSprite)
        .Field("TabDeActiveSprite", &TabButton::TabDeActiveSprite)
        .Field("TabContent", &TabButton::TabContent)
        .Operation("Set", &TabButton::Set)
        .Operation("DeActiveTab", &TabButton::DeActiveTab);

    RegisterComponent<TabContent>("TabContent");
    // A nested class is named with its outer class before the dot, in the same form as a
    // namespace.
    RegisterComponent<DebugScreen::DebugScreenHelper>("DebugScreen.DebugScreenHelper");

    RegisterComponent<ZubGame::HTTPClientMain>("ZubGame.HTTPClientMain");
    RegisterComponent<ZubGame::ZubExecute>("ZubGame.ZubExecute");
    // Its download method is static, so callers can use it without an instance of this component.
    RegisterComponent<ZubGame::DownloadTextureCustom>("ZubGame.DownloadTextureCustom");
    RegisterComponent<Quillon::GPSManager>("Quillon.GPSManager")
        .Field("IsActive", &Quillon::GPSManager::IsActive)
        .Field("IsAuthenticate", &Quillon::GPSManager::IsAuthenticate)
        .Field("LeaderBoards", &Quillon::GPSManager::LeaderBoards);
}
