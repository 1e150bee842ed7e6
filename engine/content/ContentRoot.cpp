/*
 * Turns relative content paths into full ones under a single process-wide root and reads files
 * through that same check. Failures come back as an empty optional with the reason in error, which
 * is left untouched on success.
 */
#include "engine/content/ContentRoot.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::filesystem::path& Root() {
    static std::filesystem::path root = "content";
    return root;
}
} // namespace

void ContentRoot::Set(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& ContentRoot::Get() { return Root(); }

std::optional<std::filesystem::path> ContentRoot::Resolve(std::string_view relative, std::string& error) {
    if (relative.empty()) {
        error = "empty content path";
        return std::nullopt;
    }
    std::filesystem::path path(relative);
    // Tests the root parts as well, since on Windows "C:x" and "/x" are not absolute yet would
    // replace the root when joined to it.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        error = "content path \"" + std::string(relative) + "\" must be relative";
        return std::nullopt;
    }
    // Compares whole segments, so a name such as "a..b" passes while "a/../b" does not.
    for (const auto& part : path)
        if (part == "..") {
            error = "content path \"" + std::string(relative) + "\" may not contain \"..\"";
            return std::nullopt;
        }
    return Root() / path;
}

std::optional<std::string> ContentRoot::ReadText(std::string_view relative, std::string& error) {
    auto path = Resolve(relative, error);
    if (!path) return std::nullopt;
    std::error_code ec;
    std::ifstream in;
    // The error_code form gives false instead of throwing, and a folder is refused too. Binary
    // mode keeps line endings as stored.
    if (std::filesystem::is_regular_file(*path, ec)) in.open(*path, std::ios::binary);
    if (!in.is_open()) {
        error = "cannot read " + path->string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace engine
