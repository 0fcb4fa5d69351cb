#include "app/ObjectPooler.h"

namespace Tolvo {

void ObjectPooler::Awake() {
    // A second pool goes with its object at the end of the frame; the first
    // stays the scene's pool.
    ClaimInstanceQuietly(*this);
    std::vector<Entry> entries;
    for (const PooledObject& entry : objects) {
        entries.push_back({entry.name, entry.thisObject, entry.pooledAmount, entry.isAlowedToGrow});
    }
    MakePools(std::move(entries));
}

void ObjectPooler::OnDestroy() {
    ReleaseInstance(*this);
}

}  // namespace Tolvo
