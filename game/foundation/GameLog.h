#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The game's diagnostic lines go through one replaceable sink, so the executable can
// route them to the engine log and tests can read what was written.
class GameLog {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }

    // Replaces the sink and gives back the one it replaced; an empty sink restores stderr.
    static Sink SetSink(Sink sink) { return std::exchange(SinkSlot(), std::move(sink)); }

    // Collects every line written while it lives and restores the previous sink after.
    class Capture {
    public:
        Capture() : previous_(SetSink([this](Level level, std::string_view line) { lines.emplace_back(level, line); })) {}
        ~Capture() { SetSink(std::move(previous_)); }
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        bool Contains(Level level, std::string_view text) const {
            for (const auto& [lineLevel, line] : lines)
                if (lineLevel == level && line.find(text) != std::string::npos) return true;
            return false;
        }
        std::size_t Count(Level level) const {
            std::size_t count = 0;
            for (const auto& entry : lines) count += entry.first == level ? 1 : 0;
            return count;
        }

        std::vector<std::pair<Level, std::string>> lines;

    private:
        Sink previous_;
    };

private:
    static void Write(Level level, std::string_view line) {
        if (const Sink& sink = SinkSlot()) {
            sink(level, line);
            return;
        }
        static constexpr std::string_view kPrefix[] = {"[info] ", "[warning] ", "[error] "};
        std::clog << kPrefix[static_cast<int>(level)] << line << '\n';
    }
    static Sink& SinkSlot() {
        static Sink sink;
        return sink;
    }
};
