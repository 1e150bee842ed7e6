#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder that holds scenes, templates and other authored files. Every content path is
// relative to it; absolute paths and ".." segments are refused so data cannot reach outside.
class ContentRoot {
public:
    static void Set(std::filesystem::path root);
    static const std::filesystem::path& Get();

    // The full path of a relative content path, or none with the reason in error.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative, std::string& error);
    // The whole text of a content file, or none with the reason in error.
    static std::optional<std::string> ReadText(std::string_view relative, std::string& error);
};

} // namespace engine
