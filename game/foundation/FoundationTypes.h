#pragma once

// Registers every component type of the game's foundation with the content registry, so
// scenes and templates can name them. Call once at start (the app) or per test fixture.
void RegisterFoundationTypes();
