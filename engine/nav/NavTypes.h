#pragma once

namespace engine {

// Registers the navigation agent with its authored fields.
void RegisterNavTypes();

} // namespace engine
