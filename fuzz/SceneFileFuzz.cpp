// Loading a scene file from any text: it never crashes; a refused file says why, and a
// loaded one comes to life and runs a frame.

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
    fuzzing::WriteInput("scenes/Fuzz.json", text);
    engine::World world;
    world.SetSceneLoader(engine::LoadSceneFile);
    if (!world.LoadSceneNow("Fuzz")) {
        if (world.lastSceneError().empty()) fuzzing::Fail("a refused scene must say why", text);
        return 0;
    }
    world.StepFrames(1);
    return 0;
}
