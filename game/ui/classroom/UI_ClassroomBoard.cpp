/*
 * Writes the lesson under the saved progress pointer onto two world texts; the number shown is the
 * id plus one, so id 4 reads "LESSON 5".
 */
#include "game/ui/classroom/UI_ClassroomBoard.h"

#include "engine/render/RenderComponents.h"
#include "game/data/LessonModels.h"

#include <string>

void UI_ClassroomBoard::Show() {
    const LessonConfig* lesson = LessonModels::GetConfig(LessonModels::GetData().CurrentLessonId);
    if (!lesson) return;
    if (engine::WorldText* t = TxtLesson.Get()) t->text = "LESSON " + std::to_string(lesson->Id + 1);
    if (engine::WorldText* t = TxtLessonTitle.Get()) t->text = std::string(lesson->Title);
}
