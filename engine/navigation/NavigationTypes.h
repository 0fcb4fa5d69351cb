#pragma once
// Registers the path-finding components by name, so that scene files can use
// them.

namespace Tolvo::Engine {

void RegisterNavigationTypes();

}  // namespace Tolvo::Engine
