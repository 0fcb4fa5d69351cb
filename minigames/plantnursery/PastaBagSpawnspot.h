#pragma once
// A bag's place on the bag shelf.

#include "minigames/kit/Spawnspot.h"
#include "minigames/plantnursery/PastaBagBase.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::PlantNursery {

class PastaBagSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<PastaBagSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("pastaType", &PastaBagSpawnspot::pastaType);
    }

    /// The bag made here comes to rest on this place.
    void SpawnABag(PastaBagBase& bag);
    PastaBagBase* SpawnedBag() const { return spawnedBag.Get(); }

private:
    PastaType pastaType = PastaType::Pasta1A;  // names the shelf's layout only
    Engine::Ref<PastaBagBase> spawnedBag;
};

}  // namespace Tolvo::Minigames::PlantNursery
