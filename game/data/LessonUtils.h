#pragma once

#include <string>

// Grades: 0 to 5 points from the lives lost in a level, shown as a letter F to A.
class LessonUtils {
public:
    static int CalPoint(int numberDie);
    // "" for a value outside 0 to 5.
    static std::string ConvertPointToString(int point);
};
