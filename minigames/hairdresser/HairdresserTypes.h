#pragma once
// Registers the hairdresser's components and kinds for its scene.

namespace Tolvo::Minigames::Hairdresser {

void RegisterHairdresserTypes();

}  // namespace Tolvo::Minigames::Hairdresser
