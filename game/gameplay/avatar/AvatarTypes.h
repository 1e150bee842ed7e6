#pragma once

// Registers the avatar's component types with the content loader and makes the game's input
// hooks those of every walking character.
void RegisterAvatarTypes();
