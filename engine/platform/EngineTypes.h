#pragma once
// Registers the engine's own components and enumerations by name, so that
// scene files can use them.

namespace Tolvo::Engine {

void RegisterEngineTypes();

}  // namespace Tolvo::Engine
