/*
 * Registers the item and booster components with the engine's type registry, each under a string
 * name with the fields that can be set through it. The strings stand apart from the C++
 * identifiers, so renaming a member in code leaves its registered name as it was. Boosters also
 * register operations, which makes their methods reachable by name.
 */
#include "game/gameplay/items/ItemTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Text.h"
#include "game/gameplay/items/BoosterGps.h"
#include "game/gameplay/items/BoosterSpeed.h"
#include "game/gameplay/items/Item_AreaDeath.h"
#include "game/gameplay/items/Item_CheckPoint.h"
#include "game/gameplay/items/Item_Coin.h"
#include "game/gameplay/items/Item_Coin_Claim.h"
#include "game/gameplay/items/Item_Finish.h"
#include "game/gameplay/items/Item_PrisonEscape_Finish.h"
#include "game/gameplay/items/Item_Skin.h"
#include "game/gameplay/items/Item_Tutorial_Trigger.h"

namespace {
// T has to offer the public members of Booster, which both boosters inherit. Listing them once
// here gives the two buttons the same fields and operations under their own type names.
template <class T>
void RegisterBooster(const char* name) {
    engine::RegisterComponent<T>(name)
        .Field("TxtNumber", &T::TxtNumber)
        .Field("PanelNumber", &T::PanelNumber)
        .Field("PanelWatchAds", &T::PanelWatchAds)
        .Operation("Init", &T::Init)
        .Operation("OnClick", &T::OnClick)
        .Operation("Use", &T::Use);
}
} // namespace

void RegisterItemTypes() {
    using engine::RegisterComponent;

    RegisterComponent<Item_Coin>("Item_Coin").Field("Type", &Item_Coin::Type).Field("Amount", &Item_Coin::Amount);
    RegisterComponent<Item_Coin_Claim>("Item_Coin_Claim").Field("Rigid", &Item_Coin_Claim::Rigid).Required();
    // Point is marked required and Effect is not: Take skips the effect when its handle is empty,
    // so a checkpoint without one still works.
    RegisterComponent<Item_CheckPoint>("Item_CheckPoint")
        .Field("Point", &Item_CheckPoint::Point)
        .Required()
        .Field("Effect", &Item_CheckPoint::Effect);
    RegisterComponent<Item_AreaDeath>("Item_AreaDeath").Field("Mesh", &Item_AreaDeath::Mesh);
    // The two finishes have no settings, so the type name is all they register.
    RegisterComponent<Item_Finish>("Item_Finish");
    RegisterComponent<Item_PrisonEscape_Finish>("Item_PrisonEscape_Finish");
    RegisterComponent<Item_Skin>("Item_Skin").Field("Type", &Item_Skin::Type);
    RegisterComponent<Item_Tutorial_Trigger>("Item_Tutorial_Trigger").Field("Id", &Item_Tutorial_Trigger::Id);
    RegisterBooster<BoosterGps>("BoosterGps");
    RegisterBooster<BoosterSpeed>("BoosterSpeed");
}
