#pragma once

#include "game/gameplay/lessons/LessonStart.h"

// The root of a lesson with a plain start and a finish item.
class Lesson_Position : public LessonStart {};
