// Loading a template file from any text: it never crashes; a template that loads (its
// trial build passed) also instantiates, comes to life and runs a frame.

#include "FuzzContent.h"

#include "engine/content/SceneFile.h"
#include "engine/core/World.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::PrepareContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzing::WriteInput("resources/fuzz/Input.json", text);
    engine::Resources::ClearCache();
    engine::World world;
    const engine::Template* loaded = engine::Resources::Load("fuzz/Input");
    if (!loaded) return 0;
    if (!engine::Instantiate(*loaded)) fuzzing::Fail("a template that loaded does not instantiate", text);
    world.StepFrames(1);
    return 0;
}
