/*
 * Instantiates a template found by path, then names, activates and parents the copy; the longer
 * overload builds on the shorter and passes on its null result.
 */
#include "game/foundation/PrefapUtils.h"

#include "engine/content/SceneFile.h"
#include "game/foundation/ResourcePath.h"

#include <string>

namespace Quillon {

engine::GameObject* PrefapUtils::LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent) {
    const engine::Template* prefab = LoadResource(path);
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*prefab);
    if (!copy) return nullptr;
    copy->SetName(std::string(LastPathPiece(path)));
    copy->SetActive(setActive);
    if (parent) copy->SetParent(&parent->gameObject(), true);
    return copy;
}

engine::GameObject* PrefapUtils::LoadPrefab(std::string_view path, bool setActive, engine::Transform* parent,
                                            float scale, glm::vec3 position) {
    engine::GameObject* copy = LoadPrefab(path, setActive, parent);
    if (!copy) return nullptr;
    // Scale and position are set after parenting, so the world position given here is not shifted
    // by attaching the copy to its parent.
    copy->transform().SetLocalScale(glm::vec3(scale));
    copy->transform().SetPosition(position);
    return copy;
}

} // namespace Quillon
