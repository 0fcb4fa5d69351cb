#pragma once
// Registers the app's components and enumerations by name for scene files.

namespace Tolvo {

void RegisterAppTypes();

}  // namespace Tolvo
