/*
 * Turns lives lost into grade points, and points into a letter: 3 lost gives 3 points, shown as C.
 * Negative counts fall to the default and score 0.
 */
#include "game/data/LessonUtils.h"

#include <array>

int LessonUtils::CalPoint(int numberDie) {
    switch (numberDie) {
    case 0:
    case 1: return 5;
    case 2: return 4;
    case 3: return 3;
    case 4: return 2;
    case 5: return 1;
    default: return 0;
    }
}

std::string LessonUtils::ConvertPointToString(int point) {
    static constexpr std::array<const char*, 6> kLetters{"F", "E", "D", "C", "B", "A"};
    if (point < 0 || point >= static_cast<int>(kLetters.size())) return "";
    return kLetters[static_cast<std::size_t>(point)];
}
