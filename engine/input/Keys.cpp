/*
 * Translates keys and mouse buttons to and from their names. Each table is indexed by the enum's
 * value, so a name's position is its meaning in both directions.
 */
#include "engine/input/Keys.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
// The order must follow the Key enum. Too many names won't compile, but too few leave empty
// entries at the end, which an empty name would then match.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Enter", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "LeftArrow", "RightArrow",
    "UpArrow", "DownArrow", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

constexpr std::array<std::string_view, static_cast<std::size_t>(MouseButton::Count)> kButtonNames = {"left", "right",
                                                                                                     "middle"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative char values other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Whole names are compared, so "f1" finds F1 and not F10.
template <class E, std::size_t N>
std::optional<E> FindName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (SameIgnoringCase(names[i], name)) return static_cast<E>(i);
    return std::nullopt;
}
} // namespace

std::optional<Key> KeyFromName(std::string_view name) { return FindName<Key>(kKeyNames, name); }

std::string_view KeyName(Key key) {
    auto i = static_cast<std::size_t>(key);
    // Key::Count and anything above it give "?", which KeyFromName doesn't turn back into a key.
    return i < kKeyNames.size() ? kKeyNames[i] : std::string_view("?");
}

std::optional<MouseButton> MouseButtonFromName(std::string_view name) {
    return FindName<MouseButton>(kButtonNames, name);
}

} // namespace engine
