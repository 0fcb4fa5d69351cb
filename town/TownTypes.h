#pragma once
// Registers the town's components and enumerations by name for scene files.

namespace Tolvo::Map {

void RegisterTownTypes();

}  // namespace Tolvo::Map
