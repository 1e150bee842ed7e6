/*
 * Gives a test an empty content folder on disk: the constructor creates it and makes it the
 * content root, Write fills it, and the destructor deletes it.
 */
#pragma once

#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace test {

// A content root of its own for one test, removed afterwards.
class TempContent {
public:
    TempContent() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised tests have a slash in their names, which would otherwise turn into a
        // subfolder.
        for (char& c : name)
            if (c == '/') c = '_';
        root_ = std::filesystem::temp_directory_path() / ("ms-foundation-" + name);
        // Clears what an interrupted earlier run may have left.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "resources");
        engine::ContentRoot::Set(root_);
        // Content cached from the previous root must not answer for this one.
        engine::Resources::ClearCache();
    }
    ~TempContent() {
        engine::Resources::ClearCache();
        std::filesystem::remove_all(root_);
    }
    // A copy would delete the folder while the other object still uses it.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path root_;
};

} // namespace test
