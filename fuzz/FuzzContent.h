#pragma once

// What the content fuzz targets share: a scratch content root that sees the real content
// through links but has its own scenes/ and resources/fuzz/ folders, where each input is
// written for the loader to read the way the game reads its files; and every component
// type of the game registered.

#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"
#include "game/GameTypes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace fuzzing {

[[noreturn]] inline void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// Makes the scratch root (removed at exit), points the content root at it and registers
// every type. Call once, from LLVMFuzzerInitialize.
inline void PrepareContent() {
    namespace fs = std::filesystem;
    // In memory where possible: a disk file rewritten tens of thousands of times a minute
    // makes the disk, not the loader, the bottleneck.
    std::error_code error;
    const fs::path scratch = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    static fs::path root = scratch / ("ms-fuzz-content-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "resources" / "fuzz");
    const fs::path real = MS_CONTENT_DIR;
    for (const auto& entry : fs::directory_iterator(real)) {
        const auto name = entry.path().filename();
        if (name != "scenes" && name != "resources") fs::create_directory_symlink(entry.path(), root / name);
    }
    for (const auto& entry : fs::directory_iterator(real / "resources")) {
        if (entry.path().filename() != "fuzz") fs::create_symlink(entry.path(), root / "resources" / entry.path().filename());
    }
    std::atexit([] { fs::remove_all(root); });
    engine::ContentRoot::Set(root);
    engine::Log::SetConsoleEnabled(false);

    RegisterGameTypes();
}

// Writes an input where the loader will look for the content path.
inline void WriteInput(const std::string& relative, std::string_view text) {
    std::ofstream out(engine::ContentRoot::Get() / relative, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) Fail("cannot write the input to the scratch content root", relative);
}

} // namespace fuzzing
