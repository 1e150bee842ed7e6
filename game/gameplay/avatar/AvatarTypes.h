#pragma once

// Registers the avatar's component types with the content loader.
void RegisterAvatarTypes();
