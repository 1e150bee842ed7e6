#pragma once

// Registers the lesson roots and the skin-offer check.
void RegisterLessonTypes();
