#pragma once
// Registers the physics components and their enumerations by name, so that
// scene files can use them.

namespace Tolvo::Engine {

void RegisterPhysicsTypes();

}  // namespace Tolvo::Engine
