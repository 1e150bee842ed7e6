/*
 * Reduces the different spellings of a resource path to one form, for lookup and for naming.
 */
#include "game/foundation/ResourcePath.h"

#include "engine/content/SceneFile.h"

namespace Quillon {

std::string_view LastPathPiece(std::string_view path) {
    std::size_t end = path.find_last_not_of('/');
    if (end == std::string_view::npos) return {};
    std::size_t slash = path.find_last_of('/', end);
    std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    // For "a//b/", end is 3 and slash is 2, giving "b". The view points into the caller's text and
    // must not outlive it.
    return path.substr(begin, end + 1 - begin);
}

std::string NormalizeResourcePath(std::string_view path) {
    std::string out;
    std::size_t i = 0;
    while (i < path.size()) {
        std::size_t slash = path.find('/', i);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > i) {
            if (!out.empty()) out += '/';
            out.append(path.substr(i, slash - i));
        }
        // After the last piece this is size + 1, which ends the loop.
        i = slash + 1;
    }
    return out;
}

const engine::Template* LoadResource(std::string_view path) {
    const bool plain = !path.empty() && path.front() != '/' && path.back() != '/' && path.find("//") == std::string_view::npos;
    if (plain) return engine::Resources::Load(path);
    const std::string normalized = NormalizeResourcePath(path);
    // A path of slashes alone normalizes to nothing and gives null without a lookup.
    return normalized.empty() ? nullptr : engine::Resources::Load(normalized);
}

} // namespace Quillon
