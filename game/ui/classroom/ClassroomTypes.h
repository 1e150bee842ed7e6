#pragma once

// Registers the classroom, the hero replay map, the wiki, the level map and the leaderboard
// with the content loader.
void RegisterClassroomTypes();
