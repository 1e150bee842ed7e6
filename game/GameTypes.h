#pragma once

// Registers every component type the game's content may name: the engine's, then the
// game's, in the order their fields need (the sound service reads the audio manifest).
// The executable and the content fuzz targets share it, so both read the same files.
void RegisterGameTypes();
