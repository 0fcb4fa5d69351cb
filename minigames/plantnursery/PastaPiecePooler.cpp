/*
 * Turns the list from the settings into pools keyed by the enum's name, the key PastaPlacesManager
 * asks with.
 */
#include "minigames/plantnursery/PastaPiecePooler.h"

namespace Tolvo::Minigames::PlantNursery {

void PastaPiecePooler::Awake() {
    // A pooler that fails to claim the instance makes no pools.
    if (!ClaimInstanceQuietly(*this)) {
        return;
    }
    std::vector<Entry> entries;
    for (const PooledObject& entry : objects) {
        entries.push_back({std::string(Engine::Enums::Name(entry.name)), entry.thisObject, entry.pooledAmount,
                           entry.isAlowedToGrow});
    }
    MakePools(std::move(entries));
}

void PastaPiecePooler::OnDestroy() {
    ReleaseInstance(*this);
}

}  // namespace Tolvo::Minigames::PlantNursery
