/*
 * Makes a hidden crown under the pot for each entry of allCrowns, then shows the one that fits the
 * chosen tree. Awake sizes the pool and Start fills it, so SpawnChosenCrown finds no crown before
 * Start has run. The queries read selectedCrown and answer false, 0, the origin or an empty list
 * while none is chosen.
 */
#include "minigames/plantnursery/CrownPlacesManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/plantnursery/CrownBase.h"

#include <cmath>

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

void CrownPlacesManager::Awake() {
    thisUiRect = Ref<Node>(GetNode());
    allPooledCrowns.assign(allCrowns.size(), {});
    if (Image* image = GetNode().GetComponentInChildren<Image>(true)) {
        potImage = Ref<Image>(*image);
    }
}

void CrownPlacesManager::Start() {
    Node* pot = potTransform.Get();
    for (std::size_t i = 0; i < allCrowns.size(); ++i) {
        Node* copy = pot ? SceneBuilder::Instantiate(allCrowns[i].crownTemplate, pot, GetScene()) : nullptr;
        CrownBase* crown = copy ? copy->GetComponent<CrownBase>() : nullptr;
        if (!crown) {
            Log::Error("Cant instantiate object of type CrownBase");
            continue;
        }
        // Stored at its template's index; a crown that could not be made leaves an empty reference
        // there, which the search skips.
        allPooledCrowns[i] = Ref<CrownBase>(*crown);
        copy->SetActive(false);
    }
}

// The first crown that matches both values is taken; with no match nothing is shown and the
// earlier selection stays.
void CrownPlacesManager::SpawnChosenCrown(CrownShape shape, CrownDifficulty difficulty) {
    for (const Ref<CrownBase>& entry : allPooledCrowns) {
        CrownBase* crown = entry.Get();
        if (!crown || crown->GetCrownShape() != shape || crown->GetCrownDifficulty() != difficulty) {
            continue;
        }
        selectedCrown = entry;
        Node& node = crown->GetNode();
        if (Node* pot = potTransform.Get()) {
            // The pot's y counts by its size, whatever its sign: a crown at y 40 on a pot at y
            // -300 goes to 340.
            node.SetAnchoredPosition({pot->AnchoredPosition().x,
                                      node.AnchoredPosition().y + std::fabs(pot->AnchoredPosition().y)});
        }
        node.SetActive(true);
        if (Image* image = potImage.Get()) {
            image->GetNode().SetActive(true);
            image->SetEnabled(true);
        }
        return;
    }
}

bool CrownPlacesManager::AreAllPlacesWithPasta() const {
    const CrownBase* crown = selectedCrown.Get();
    return crown && crown->AreAllSpotsTaken();
}

int CrownPlacesManager::GetNumberOfCrownspots() const {
    const CrownBase* crown = selectedCrown.Get();
    return crown ? crown->NumberOfCrownSpots() : 0;
}

std::pair<float, float> CrownPlacesManager::GetCrownPosition() const {
    const CrownBase* crown = selectedCrown.Get();
    if (!crown) {
        return {0, 0};
    }
    glm::vec3 at = crown->GetNode().WorldPosition();
    return {at.x, at.y};
}

// The list is copied, so the caller's stays as it is when the crown refreshes its own.
std::vector<PastaType> CrownPlacesManager::GetAllPastasInCrown() const {
    CrownBase* crown = selectedCrown.Get();
    return crown ? crown->GewAllPastaTypes() : std::vector<PastaType>{};
}

}  // namespace Tolvo::Minigames::PlantNursery
