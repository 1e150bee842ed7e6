#pragma once

namespace engine {

// Registers the sight detector ("Zorvath.Framework.SightDetectSystem") with its authored fields.
void RegisterSightTypes();

} // namespace engine
