/*
 * Collects the crown's pasta places on waking and answers from that list whether they are full and
 * which pasta each one reports.
 */
#include "minigames/plantnursery/CrownBase.h"

#include "engine/scene/Node.h"
#include "minigames/plantnursery/PastaCrownspot.h"

#include <algorithm>

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

void CrownBase::Awake() {
    allDropspots.clear();
    for (PastaCrownspot* spot : GetNode().GetComponentsInChildren<PastaCrownspot>(false)) {
        allDropspots.emplace_back(*spot);
    }
    numberOfCrownSpots = static_cast<int>(allDropspots.size());
    // Same length as allDropspots, so index i means the same place in both lists.
    allPastas.assign(allDropspots.size(), PastaType::Pasta1A);
}

// A lost place counts as not taken, while a crown with no places counts as full.
bool CrownBase::AreAllSpotsTaken() const {
    return std::all_of(allDropspots.begin(), allDropspots.end(),
                       [](const Ref<PastaCrownspot>& spot) { return spot && spot->IsPiecePlaced(); });
}

const std::vector<PastaType>& CrownBase::GewAllPastaTypes() {
    for (std::size_t i = 0; i < allDropspots.size(); ++i) {
        if (PastaCrownspot* spot = allDropspots[i].Get()) {
            allPastas[i] = spot->TypeOfPasta();
        }
    }
    return allPastas;
}

}  // namespace Tolvo::Minigames::PlantNursery
