/*
 * Fills the stacks beside the pot with pooled pastas of the kinds the chosen bags hold. Awake
 * gathers the places, and their order there decides which bag feeds which stack.
 */
#include "minigames/plantnursery/PastaPlacesManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/plantnursery/PastaBagBase.h"
#include "minigames/plantnursery/PastaBase.h"
#include "minigames/plantnursery/PastaPiecePooler.h"
#include "minigames/plantnursery/PastaSpawnspot.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

void PastaPlacesManager::Awake() {
    allSpawnspots.clear();
    for (PastaSpawnspot* spot : GetNode().GetComponentsInChildren<PastaSpawnspot>(true)) {
        allSpawnspots.emplace_back(*spot);
    }
}

// ThreeColors switches on all places; any other pattern leaves on only those marked TwoColors.
void PastaPlacesManager::ToggleSpawnPlaceActivation(CrownPattern pattern) {
    for (const Ref<PastaSpawnspot>& entry : allSpawnspots) {
        if (PastaSpawnspot* spot = entry.Get()) {
            spot->GetNode().SetActive(pattern == CrownPattern::ThreeColors ||
                                      spot->GetCrownPattern() == CrownPattern::TwoColors);
        }
    }
}

// With 2 bags, 3 places and a count of 6, the first two places get up to 6 pastas each and the
// third none.
void PastaPlacesManager::SpawnChosenPasta(const std::vector<PastaBagBase*>& pastaBags, int dropspotCount) {
    PastaPiecePooler* pooler = PastaPiecePooler::Instance();
    for (std::size_t i = 0; i < pastaBags.size() && i < allSpawnspots.size(); ++i) {
        PastaSpawnspot* spot = allSpawnspots[i].Get();
        // A missing bag leaves its own place unfilled and does not shift the later bags.
        if (!pastaBags[i] || !spot || !pooler) {
            continue;
        }
        const std::string name(Enums::Name(pastaBags[i]->typeOf));
        for (int n = 0; n < dropspotCount; ++n) {
            Node* piece = pooler->GetPooledObject(name);
            if (!piece) {
                break;  // the pool is spent: the stack stays short
            }
            PastaBase* pasta = piece->GetComponent<PastaBase>();
            if (!pasta) {
                Log::Error("Cant instantiate object of type PastaBase");
                continue;
            }
            piece->SetActive(true);
            spot->SpawnAPasta(*pasta);
        }
    }
}

}  // namespace Tolvo::Minigames::PlantNursery
