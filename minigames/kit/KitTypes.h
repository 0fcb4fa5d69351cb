#pragma once
// Registers the kit's components, which every shop scene places.

namespace Tolvo::Minigames {

void RegisterKitTypes();

}  // namespace Tolvo::Minigames
