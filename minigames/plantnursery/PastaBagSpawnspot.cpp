/*
 * Remembers the bag made for this shelf place and makes the place its spawn spot.
 */
#include "minigames/plantnursery/PastaBagSpawnspot.h"

#include "minigames/plantnursery/PastaBagBase.h"

namespace Tolvo::Minigames::PlantNursery {

void PastaBagSpawnspot::SpawnABag(PastaBagBase& bag) {
    spawnedBag = Engine::Ref<PastaBagBase>(bag);
    bag.SetSpawnSpot(*this);
}

}  // namespace Tolvo::Minigames::PlantNursery
