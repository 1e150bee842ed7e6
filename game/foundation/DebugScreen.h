#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Gui.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

// The on-screen debug log: coloured, time-stamped lines in a translucent box in the top left
// corner, drawn by the immediate-mode pass. The overlay is off as built, so every call
// returns at once and nothing is ever created; tests switch it on.
class DebugScreen {
public:
    static constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 cyan{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};

    struct LogEntry {
        std::string text;
        glm::vec4 color{1.0f};
        float timestamp = 0.0f;  // seconds of game time since the run began
    };

    class DebugScreenHelper : public engine::Component, public engine::GuiHandler {
    public:
        static constexpr int MaxLogs = 15;

        std::vector<LogEntry> logs;  // oldest first
        glm::vec2 scrollPosition{0.0f};

        // Keeps the newest MaxLogs lines.
        void AddLog(std::string text, glm::vec4 color);
        void InitializeStyles(glm::vec2 screenSize);
        // "hh:mm:ss" of a span of t seconds; whole days are dropped.
        static std::string FormatTime(float t);

        void OnCreate() override;
        void OnGui(engine::Gui& gui) override;

    private:
        engine::GuiStyle boxStyle;
        engine::GuiStyle textStyle;
        bool stylesInitialized = false;
    };

    static void Log(std::string_view text, glm::vec4 color);
    static void Log(std::string_view text) { Log(text, white); }
    static void Clear();
    static void EnsureHelperExists();

    // The drawing component while the overlay is on and has logged, else none.
    static DebugScreenHelper* Helper() { return _helper.Get(); }
    // Tests only: the game never switches the overlay on.
    static void SetOverlayOn(bool on) { _isNoDebug = !on; }

private:
    static inline engine::Ref<DebugScreenHelper> _helper;
    static inline bool _isNoDebug = true;
};
