#pragma once
// The stacks of pasta beside the pot: one for each bag the child loaded,
// each holding as many pieces as the crown has places.

#include "engine/scene/Types.h"
#include "minigames/plantnursery/PlantNurseryEnums.h"

#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class PastaBagBase;
class PastaSpawnspot;

class PastaPlacesManager : public Engine::Component {
public:
    static void Describe(Engine::Type<PastaPlacesManager>& type) { (void)type; }

    void Awake() override;
    /// The third stack shows only for a tree of three colours.
    void ToggleSpawnPlaceActivation(CrownPattern pattern);
    /// Stack i gets dropspotCount pieces of bag i's pasta; a spent pool
    /// leaves the stack short.
    void SpawnChosenPasta(const std::vector<PastaBagBase*>& pastaBags, int dropspotCount);
    const std::vector<Engine::Ref<PastaSpawnspot>>& AllSpawnspots() const { return allSpawnspots; }

private:
    std::vector<Engine::Ref<PastaSpawnspot>> allSpawnspots;
};

}  // namespace Tolvo::Minigames::PlantNursery
