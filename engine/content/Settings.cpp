/*
 * Reads settings.json on first use and answers look-ups by slash-separated path. The typed getters
 * go through Find, which starts at Root, and give the fallback when the path is absent or the
 * value has another JSON type. References and pointers into the document hold until Reload drops
 * it.
 */
#include "engine/content/Settings.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/LoadContext.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

#include <optional>

namespace engine {

namespace {
std::optional<nlohmann::json>& Cached() {
    static std::optional<nlohmann::json> settings;
    return settings;
}
} // namespace

const nlohmann::json& Settings::Root() {
    auto& cached = Cached();
    if (!cached) {
        std::string error;
        // Set before reading, so a missing or refused file leaves an empty object and is logged
        // once, not at each look-up.
        cached = nlohmann::json::object();
        if (auto text = ContentRoot::ReadText("settings.json", error)) {
            try {
                nlohmann::json parsed = ParseContentJson(*text, "settings.json");
                if (parsed.is_object()) cached = std::move(parsed);
                else Log::Error("settings.json: the top level must be an object");
            } catch (const ContentError& e) {
                Log::Error(e.what());
            }
        } else {
            Log::Error("settings: " + error);
        }
    }
    return *cached;
}

void Settings::Reload() { Cached().reset(); }

const nlohmann::json* Settings::Find(std::string_view path) {
    const nlohmann::json* node = &Root();
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        // For "audio/volume" the first pass takes "audio" and the second "volume". An empty path
        // gives the root; arrays cannot be entered.
        std::string key(path.substr(0, slash));
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) {
    const nlohmann::json* v = Find(path);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

double Settings::GetNumber(std::string_view path, double fallback) {
    const nlohmann::json* v = Find(path);
    return v && v->is_number() ? v->get<double>() : fallback;
}

int Settings::GetInt(std::string_view path, int fallback) {
    const nlohmann::json* v = Find(path);
    // A number written as 3.0 is not an integer and gives the fallback.
    if (!v || !v->is_number_integer()) return fallback;
    // Large unsigned values are refused before the signed conversion, where 18446744073709551615
    // would turn into -1 and pass the range check.
    if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return fallback;
    auto i = v->get<std::int64_t>();
    return i < INT32_MIN || i > INT32_MAX ? fallback : static_cast<int>(i);
}

bool Settings::GetBool(std::string_view path, bool fallback) {
    const nlohmann::json* v = Find(path);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

} // namespace engine
