// Every picture and sound that content/ names has its file, and every such file is named by
// something: a renamed sprite or a dropped clip cannot leave a placeholder or dead weight.

#include "engine/frontend/Png.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = MS_CONTENT_DIR;

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files under a folder of content/ with an extension, as names relative to that folder and
// without the extension.
std::set<std::string> FilesIn(const std::string& folder, const std::string& extension) {
    std::set<std::string> names;
    const fs::path root = kContent / folder;
    if (!fs::exists(root)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            names.insert(fs::relative(entry.path(), root).replace_extension().generic_string());
    return names;
}

// Sprite fields are the ones whose name says "sprite", and the lists of avatars and icons.
bool IsSpriteField(const std::string& key) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("sprite") != std::string::npos || key == "MonsterAvatarList" || key == "IconList";
}

// The names held by fields a test picks out, anywhere in scenes, templates and the window
// tests' scene (which draws with the game's content).
std::set<std::string> NamedIn(const std::function<bool(const std::string&)>& isField) {
    std::set<std::string> out;
    std::function<void(const json&)> walk = [&](const json& v) {
        if (v.is_object()) {
            for (const auto& [key, value] : v.items()) {
                if (!isField(key)) walk(value);
                else if (value.is_string() && !value.get<std::string>().empty()) out.insert(value.get<std::string>());
                else if (value.is_array())
                    for (const json& s : value)
                        if (s.is_string() && !s.get<std::string>().empty()) out.insert(s.get<std::string>());
            }
        } else if (v.is_array()) {
            for (const json& item : v) walk(item);
        }
    };
    for (const fs::path& folder : {kContent / "scenes", kContent / "resources", kContent / ".." / "tests/engine/frontend/data/scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json") walk(ReadJson(entry.path()));
    return out;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

template <class Names, class Files>
void ExpectSameNames(const Names& named, const Files& files, const std::string& what) {
    for (const std::string& n : named) EXPECT_TRUE(files.count(n)) << what << " \"" << n << "\" is named but has no file";
    for (const std::string& f : files) EXPECT_TRUE(named.count(f)) << what << " file \"" << f << "\" is named by nothing";
}

TEST(ContentFiles, EverySpriteNamedInScenesAndTemplatesHasItsFileAndNoneIsLeftOver) {
    const std::set<std::string> named = NamedIn(IsSpriteField);
    std::set<std::string> files = FilesIn("sprites", ".png");
    files.merge(FilesIn("sprites", ".bmp"));
    ExpectSameNames(named, files, "sprite");
}

TEST(ContentFiles, EveryMaterialTextureHasItsPictureAndNoneIsLeftOver) {
    std::set<std::string> named, library;
    const json materials = ReadJson(kContent / "materials.json");
    for (const json& m : materials["materials"]) {
        library.insert(m["name"].get<std::string>());
        if (m.contains("texture")) named.insert(m["texture"].get<std::string>());
    }
    // A material a scene names must be in the library: a figure's part or a skin without its
    // entry would have no texture to wear.
    const auto isMaterialField = [](const std::string& key) {
        return key == "material" || EndsWith(key, "SkinList") || EndsWith(key, "MatList");
    };
    for (const std::string& m : NamedIn(isMaterialField)) EXPECT_TRUE(library.count(m)) << "material \"" << m << "\" is named but not in materials.json";
    const std::set<std::string> files = FilesIn("textures", ".png");
    ExpectSameNames(named, files, "texture");
    for (const std::string& name : files) {
        std::string error;
        auto picture = engine::Png::ReadFile((kContent / "textures" / (name + ".png")).string(), error);
        ASSERT_TRUE(picture) << error;
        // A sheet of box faces is 3 x 2 cells; repeating textures are powers of two.
        EXPECT_TRUE(picture->width % 3 == 0 || (picture->width & (picture->width - 1)) == 0) << name;
    }
}

// 16-bit mono PCM as the sound generator writes it: the samples after the 44-byte header.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

Wav ReadWav(const fs::path& file) {
    const std::vector<std::uint8_t> b = ReadBytes(file);
    Wav w;
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVEfmt ", 8) != 0) return w;
    auto u16 = [&](std::size_t at) { return static_cast<int>(b[at] | (b[at + 1] << 8)); };
    w.channels = u16(22);
    w.rate = u16(24) | (u16(26) << 16);
    w.bits = u16(34);
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) w.samples.push_back(static_cast<std::int16_t>(u16(i)));
    return w;
}

TEST(ContentFiles, EveryClipHasASoundFileOfItsLengthThatDoesNotClip) {
    std::set<std::string> named;
    const json manifest = ReadJson(kContent / "audio" / "manifest.json");
    for (const json& clip : manifest["clips"]) {
        const std::string name = clip["name"];
        ASSERT_TRUE(clip.contains("file")) << "clip \"" << name << "\" has no file";
        const std::string file = clip["file"];
        named.insert(fs::path(file).replace_extension().generic_string());
        const Wav wav = ReadWav(kContent / "audio" / file);
        ASSERT_EQ(wav.channels, 1) << file;
        EXPECT_EQ(wav.bits, 16) << file;
        ASSERT_GT(wav.rate, 0) << file;
        EXPECT_NEAR(static_cast<double>(wav.samples.size()) / wav.rate, clip["length"].get<double>(), 0.001) << file;
        int peak = 0;
        for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Headroom for several sounds at once over the music, and none silent.
        EXPECT_LE(peak, 32767 * 7 / 10) << file;
        EXPECT_GE(peak, 32767 / 5) << file;
    }
    ExpectSameNames(named, FilesIn("audio", ".wav"), "clip");
    // Clips the scenes name (the doll's song, the runners' deaths) are in the manifest.
    std::set<std::string> clips;
    for (const json& clip : manifest["clips"]) clips.insert(clip["name"].get<std::string>());
    for (const std::string& c : NamedIn([](const std::string& key) { return EndsWith(key, "Clip"); }))
        EXPECT_TRUE(clips.count(c)) << "clip \"" << c << "\" is named but not in the manifest";
}

} // namespace
