#include "game/gameplay/avatar/AvatarTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/avatar/SteveController.h"

void RegisterAvatarTypes() {
    engine::RegisterComponent<Monster>("Monster").Field("Type", &Monster::Type);
    engine::RegisterComponent<SteveController>("SteveController");
}
