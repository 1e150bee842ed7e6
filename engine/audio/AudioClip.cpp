#include "engine/audio/AudioClip.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

#include <cmath>
#include <map>

namespace engine {

namespace {

const std::string kEmpty;
constexpr const char* kManifest = "audio/manifest.json";

struct Manifest {
    bool loaded = false;
    std::string error;
    std::map<std::string, std::shared_ptr<const AudioClipData>, std::less<>> byName;
};

Manifest& TheManifest() {
    static Manifest manifest;
    return manifest;
}

Manifest ParseManifest(std::string_view text, const std::string& file) {
    nlohmann::json doc = ParseContentJson(text, file);
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("clips") || !doc["clips"].is_array())
        throw ContentError(file + ": an audio manifest is {\"clips\": [clip, ...]}");
    Manifest manifest;
    LoadContext ctx(file);
    for (const nlohmann::json& entry : doc["clips"]) {
        ctx.objectPath.clear();
        ctx.field.clear();
        if (!entry.is_object()) ctx.Fail("each clip is an object");
        if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty())
            ctx.Fail("a clip needs a \"name\"");
        auto clip = std::make_shared<AudioClipData>();
        clip->name = entry["name"].get<std::string>();
        ctx.objectPath = clip->name;
        if (!entry.contains("length")) ctx.Fail("a clip needs a \"length\" in seconds");
        for (const auto& [key, value] : entry.items()) {
            ctx.field = key;
            if (key == "name") continue;
            if (key == "length") {
                FieldCodec<double>::Read(clip->length, value, ctx);
                if (clip->length <= 0.0) ctx.Fail("the length must be above 0 seconds");
            } else if (key == "file") {
                FieldCodec<std::string>::Read(clip->file, value, ctx);
                std::string error;
                if (!ContentRoot::Resolve(clip->file, error)) ctx.Fail("bad path: " + error);
            } else {
                ctx.Fail("unknown key (a clip has name, length and file)");
            }
        }
        ctx.field.clear();
        if (!manifest.byName.emplace(clip->name, clip).second) ctx.Fail("the name is used twice");
    }
    manifest.loaded = true;
    return manifest;
}

Manifest& LoadedManifest() {
    Manifest& manifest = TheManifest();
    if (manifest.loaded) return manifest;
    std::string error;
    if (auto text = ContentRoot::ReadText(kManifest, error)) {
        try {
            manifest = ParseManifest(*text, kManifest);
            return manifest;
        } catch (const ContentError& e) {
            error = e.what();
        }
    }
    manifest.loaded = true;
    manifest.error = error;
    return manifest;
}

} // namespace

const std::string& AudioClip::name() const { return data_ ? data_->name : kEmpty; }
const std::string& AudioClip::file() const { return data_ ? data_->file : kEmpty; }

AudioClip AudioClips::Get(std::string_view name, std::string& error) {
    Manifest& manifest = LoadedManifest();
    if (!manifest.error.empty()) {
        error = manifest.error;
        return {};
    }
    auto it = manifest.byName.find(name);
    if (it == manifest.byName.end()) {
        error = "no audio clip named \"" + std::string(name) + "\" in " + kManifest;
        return {};
    }
    return AudioClip(it->second);
}

AudioClip AudioClips::Find(std::string_view name) {
    std::string error;
    AudioClip clip = Get(name, error);
    if (!clip) Log::Error(error);
    return clip;
}

void AudioClips::Parse(std::string_view text, const std::string& file) { TheManifest() = ParseManifest(text, file); }

void AudioClips::Reset() { TheManifest() = Manifest{}; }

void FieldCodec<AudioClip>::Read(AudioClip& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) {
        out = AudioClip();
        return;
    }
    if (!v.is_string()) ctx.Fail("expected an audio clip name");
    std::string error;
    out = AudioClips::Get(v.get<std::string>(), error);
    if (!out) ctx.Fail(error);
}

nlohmann::json FieldCodec<AudioClip>::Write(const AudioClip& clip) {
    if (!clip) return nullptr;
    return clip.name();
}

} // namespace engine
