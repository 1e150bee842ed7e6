/*
 * Passes the condition straight back so the caller can branch on it, and builds the error text
 * only when the condition is false.
 */
#include "game/foundation/ContentCheck.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

bool ContentCheck::Require(const engine::Component& owner, bool holds, std::string_view what) {
    if (!holds)
        engine::Log::Error("content error: " + engine::ComponentTypes::NameOf(owner) + " on \"" +
                           owner.gameObject().name() + "\": " + std::string(what));
    return holds;
}
