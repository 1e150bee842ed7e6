#pragma once

#include "engine/content/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One clip of the audio manifest.
struct AudioClipData {
    std::string name;
    double length = 0.0;  // seconds at pitch 1
    std::string file;     // under content/audio/; empty: the frontend plays a generated tone
};

// A shared, immutable clip; an empty one reads as false.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    const std::string& name() const;
    double length() const { return data_ ? data_->length : 0.0; }
    const std::string& file() const;

    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

private:
    std::shared_ptr<const AudioClipData> data_;
};

// The clips of content/audio/manifest.json, read on first use:
//   {"clips": [{"name": "sfx_click", "length": 0.15, "file": "sfx_click.wav"}, ...]}
// "name" (unique) and "length" (seconds, above 0) are required; "file" is a relative path
// inside content/audio/. Any other key refuses the file.
class AudioClips {
public:
    static AudioClip Get(std::string_view name, std::string& error);
    static AudioClip Find(std::string_view name);  // logs the reason when there is none
    // Replaces the manifest with the given text; throws ContentError naming what is wrong.
    static void Parse(std::string_view text, const std::string& file = "audio/manifest.json");
    static void Reset();
};

// Clips are authored by name.
template <>
struct FieldCodec<AudioClip> {
    static std::string TypeName() { return "audio clip"; }
    static void Read(AudioClip& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json Write(const AudioClip& clip);
};

} // namespace engine
