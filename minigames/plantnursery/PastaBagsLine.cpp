/*
 * Gathers the shelf's places in Awake, makes the bags on them in Start and then switches its own
 * node off. The two handlers turn object interaction on.
 */
#include "minigames/plantnursery/PastaBagsLine.h"

#include "app/EventManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/plantnursery/PastaBagBase.h"
#include "minigames/plantnursery/PastaBagSpawnspot.h"

#include <algorithm>

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

void PastaBagsLine::Awake() {
    allSpawnspots.clear();
    for (PastaBagSpawnspot* spot : GetNode().GetComponentsInChildren<PastaBagSpawnspot>(true)) {
        allSpawnspots.emplace_back(*spot);
    }
    allPastaBags.clear();
}

void PastaBagsLine::Start() {
    // The shorter list decides: 5 places and 4 templates give 4 bags.
    const std::size_t count = std::min(allSpawnspots.size(), pastaBagTemplates.size());
    for (std::size_t i = 0; i < count; ++i) {
        PastaBagSpawnspot* spot = allSpawnspots[i].Get();
        Node* copy =
            spot ? SceneBuilder::Instantiate(pastaBagTemplates[i], &spot->GetNode(), GetScene()) : nullptr;
        if (PastaBagBase* bag = copy ? copy->GetComponent<PastaBagBase>() : nullptr) {
            // A bag that could not be made is left out, so an index here need not match the
            // place's index.
            allPastaBags.emplace_back(*bag);
            spot->SpawnABag(*bag);
        }
    }
    GetNode().SetActive(false);
}

void PastaBagsLine::PastasDown() {
    EventManager::SetObjectInteraction(true);
}

void PastaBagsLine::OnPastasMoved() {
    EventManager::SetObjectInteraction(true);
}

}  // namespace Tolvo::Minigames::PlantNursery
