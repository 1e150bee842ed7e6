/*
 * Reads the audio manifest into shared clip records and hands them out by name. The lookups, Parse
 * and Reset all go through one catalogue held by TheManifest, which uses ParseManifest to turn
 * text into entries. Field reading takes the same route, through AudioClips::Get, so content and
 * code that name a clip share one lookup.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/NamedCatalogue.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

namespace {

// name() and file() return references, so an empty clip needs a string that outlives the call.
const std::string kEmpty;
constexpr const char* kManifest = "audio/manifest.json";

using Manifest = NamedCatalogue<AudioClipData>::Entries;

Manifest ParseManifest(std::string_view text, const std::string& file) {
    return ParseNamedList<AudioClipData>(
        text, file, "clips", "clip", {"length"},
        [](AudioClipData& clip, const std::string& key, const nlohmann::json& v, LoadContext& ctx) {
            // Refusing zero here means a playing clip has an end to reach and time() has a length
            // to wrap by.
            if (key == "length") {
                FieldCodec<double>::Read(clip.length, v, ctx);
                if (clip.length <= 0.0) ctx.Fail("the length must be above 0 seconds");
            } else if (key == "file") {
                FieldCodec<std::string>::Read(clip.file, v, ctx);
                std::string error;
                if (!ContentRoot::Resolve(clip.file, error)) ctx.Fail("bad path: " + error);
            } else {
                // False marks a key this reader doesn't know.
                return false;
            }
            return true;
        });
}

NamedCatalogue<AudioClipData>& TheManifest() {
    // Built on the first call, so it doesn't depend on the initialization order of other files.
    static NamedCatalogue<AudioClipData> manifest(kManifest, "audio clip", ParseManifest);
    return manifest;
}

} // namespace

const std::string& AudioClip::name() const { return data_ ? data_->name : kEmpty; }
const std::string& AudioClip::file() const { return data_ ? data_->file : kEmpty; }

AudioClip AudioClips::Get(std::string_view name, std::string& error) { return AudioClip(TheManifest().Get(name, error)); }

AudioClip AudioClips::Find(std::string_view name) {
    std::string error;
    AudioClip clip = Get(name, error);
    if (!clip) Log::Error(error);
    return clip;
}

void AudioClips::Parse(std::string_view text, const std::string& file) { TheManifest().Parse(text, file); }

void AudioClips::Reset() { TheManifest().Reset(); }

void FieldCodec<AudioClip>::Read(AudioClip& out, const nlohmann::json& v, LoadContext& ctx) {
    ReadNamedAsset(out, v, ctx, "an audio clip", AudioClips::Get);
}

nlohmann::json FieldCodec<AudioClip>::Write(const AudioClip& clip) {
    // An empty clip is written as null, since it has no name to look up again.
    if (!clip) return nullptr;
    return clip.name();
}

} // namespace engine
