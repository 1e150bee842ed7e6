#pragma once

#include "game/gameplay/lessons/LessonStart.h"

// The root of the prison-escape lesson; its goal is the prison-escape finish item.
class Lesson_PrisonEscape : public LessonStart {};
