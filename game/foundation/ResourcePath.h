#pragma once

#include <string>
#include <string_view>

namespace engine {
class Template;
}

namespace Quillon {

// Resource paths are split at '/' with empty pieces dropped, so "a//b/" and "a/b" name the
// same resource, and an object made from either is named "b".
std::string_view LastPathPiece(std::string_view path);
std::string NormalizeResourcePath(std::string_view path);
// The template at a resource path in either spelling, or none for an empty path. A path already
// in its plain form is looked up as it stands, so pools that spawn every few frames build no string.
const engine::Template* LoadResource(std::string_view path);

} // namespace Quillon
