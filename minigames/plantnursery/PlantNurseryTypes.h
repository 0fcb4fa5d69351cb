#pragma once

namespace Tolvo::Minigames::PlantNursery {

/// Registers the nursery's components and kinds for its scene.
void RegisterPlantNurseryTypes();

}  // namespace Tolvo::Minigames::PlantNursery
