#pragma once

#include <string>
#include <string_view>

namespace Quillon {

// Resource paths are split at '/' with empty pieces dropped, so "a//b/" and "a/b" name the
// same resource, and an object made from either is named "b".
std::string_view LastPathPiece(std::string_view path);
std::string NormalizeResourcePath(std::string_view path);

} // namespace Quillon
