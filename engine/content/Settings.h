#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// content/settings.json: authored values the code leaves open (the start scene, speeds,
// keys and ad unit ids, capping values). Read once; a missing or bad file reads as empty
// and is logged once.
class Settings {
public:
    static const nlohmann::json& Root();
    // The value at a "/"-separated path ("ads/interstitialUnit"), or none.
    static const nlohmann::json* Find(std::string_view path);
    static std::string GetString(std::string_view path, std::string_view fallback = {});
    static double GetNumber(std::string_view path, double fallback);
    static int GetInt(std::string_view path, int fallback);
    static bool GetBool(std::string_view path, bool fallback);
    // Reads the file again (tests that change the content root).
    static void Reload();
};

} // namespace engine
