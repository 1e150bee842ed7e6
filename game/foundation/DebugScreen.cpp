/*
 * Shows log lines over the game through one helper component, created on first use. Log makes sure
 * the helper exists and hands it the line, AddLog stamps and stores it, and OnGui draws what is
 * stored. Log and Clear share the static handle and return before touching it while the overlay is
 * off.
 */
#include "game/foundation/DebugScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void DebugScreen::Log(std::string_view text, glm::vec4 color) {
    if (_isNoDebug) return;
    EnsureHelperExists();
    // Without a current world no helper was made, and the line is dropped.
    if (DebugScreenHelper* helper = _helper.Get()) helper->AddLog(std::string(text), color);
}

void DebugScreen::Clear() {
    if (_isNoDebug) return;
    if (DebugScreenHelper* helper = _helper.Get()) helper->logs.clear();
}

void DebugScreen::EnsureHelperExists() {
    if (_helper) return;
    engine::World* world = engine::World::Current();
    if (!world) return;
    _helper = &world->CreateObject("DebugScreenHelper").AddComponent<DebugScreenHelper>();
}

// Keeps the object, and with it the stored lines, through scene changes.
void DebugScreen::DebugScreenHelper::OnCreate() { world().KeepAcrossScenes(gameObject()); }

void DebugScreen::DebugScreenHelper::AddLog(std::string text, glm::vec4 color) {
    logs.push_back({std::move(text), color, engine::Time::time()});
    // Each call adds one line, so removing one is enough: the 16th pushes out the first.
    if (static_cast<int>(logs.size()) > MaxLogs) logs.erase(logs.begin());
}

// 3661.5 gives "01:01:01", negative time counts as zero, and 59.9999 rounds to 60000 ms and so
// shows as "00:01:00".
std::string DebugScreen::DebugScreenHelper::FormatTime(float t) {
    long long seconds = std::llround(std::max(0.0, static_cast<double>(t)) * 1000.0) / 1000;  // whole milliseconds first
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}

void DebugScreen::DebugScreenHelper::InitializeStyles(glm::vec2 screenSize) {
    boxStyle.background = {0.1f, 0.1f, 0.1f, 0.75f};
    boxStyle.padding = {10.0f, 10.0f, 10.0f, 10.0f};
    // A height of 1080 gives 18; below 720 the size stays at 12.
    textStyle.fontSize = std::max(12, static_cast<int>(screenSize.y) / 60);
    textStyle.wordWrap = true;
    textStyle.textColor = white;
    stylesInitialized = true;
}

void DebugScreen::DebugScreenHelper::OnGui(engine::Gui& gui) {
    if (logs.empty()) return;
    glm::vec2 screen = gui.screenSize();
    if (!stylesInitialized) InitializeStyles(screen);
    float width = std::max(300.0f, 0.35f * screen.x);
    float height = std::max(150.0f, 0.35f * screen.y);
    gui.BeginArea({10.0f, 10.0f, width, height}, boxStyle);
    // The 20 taken off each way matches the box padding, 10 on both sides.
    scrollPosition = gui.BeginScrollView(scrollPosition, {width - 20.0f, height - 20.0f});
    for (const LogEntry& line : logs) {
        // One style serves all lines, so its colour is set before each label.
        textStyle.textColor = line.color;
        gui.Label("[" + FormatTime(line.timestamp) + "] " + line.text, textStyle);
    }
    gui.EndScrollView();
    gui.EndArea();
}
