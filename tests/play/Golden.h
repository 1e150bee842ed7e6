#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace play {

// The committed dump at `name` under the golden folder, to compare a fresh dump with.
// MS_UPDATE_GOLDEN=1 writes `dump` there first, so a changed screen is re-recorded on purpose.
inline std::string Golden(const std::string& dump, const std::filesystem::path& name) {
    const std::filesystem::path file = std::filesystem::path(MS_GOLDEN_DIR) / name;
    if (std::getenv("MS_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << dump;
    }
    std::ifstream in(file);
    std::stringstream golden;
    golden << in.rdbuf();
    return in ? golden.str() : "no dump at " + file.string() + " (run with MS_UPDATE_GOLDEN=1)";
}

} // namespace play
