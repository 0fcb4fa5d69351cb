/*
 * Keeps the part holders of one boat in building order and steps through them. Awake sorts them
 * once, and from then on a holder is known by its index in the sorted list, so the looks and
 * sprites given to SetupHolderspotSprites must follow that same order. The current index begins at
 * -1, so NextShapeIndex has to run before ActivateNextHolderspot can find a holder.
 */
#include "minigames/boatshop/BoatAssemblyPlan.h"

#include "engine/scene/Node.h"
#include "minigames/boatshop/BoatPartHolderspot.h"

#include <algorithm>

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void BoatAssemblyPlan::Awake() {
    std::vector<BoatPartHolderspot*> holders = GetNode().GetComponentsInChildren<BoatPartHolderspot>(true);
    // The step of a shape is its first place in the order; a shape the order
    // lacks comes first. Holders of one step keep their order in the plan.
    auto stepOf = [this](const BoatPartHolderspot* holder) {
        // With the order A, B, A, both holders for A get step 0 and stand together ahead of B's,
        // which gets step 1.
        auto found = std::find(boatAssemblyOrder.begin(), boatAssemblyOrder.end(), holder->ThisPartType());
        return found == boatAssemblyOrder.end() ? -1 : static_cast<int>(found - boatAssemblyOrder.begin());
    };
    std::stable_sort(
        holders.begin(), holders.end(),
        [&](const BoatPartHolderspot* a, const BoatPartHolderspot* b) { return stepOf(a) < stepOf(b); });
    allPartsHolderspots.clear();
    for (BoatPartHolderspot* holder : holders) {
        allPartsHolderspots.emplace_back(*holder);
    }
    silhouetteImage = Ref<Image>(GetNode().GetComponent<Image>());
}

BoatPartHolderspot* BoatAssemblyPlan::Holder(int index) const {
    // Covers the index -1 from before the first step as well as the index one past the last
    // holder, so callers can read null as "no step here".
    if (index < 0 || index >= HolderCount()) {
        return nullptr;
    }
    return allPartsHolderspots[static_cast<std::size_t>(index)].Get();
}

BoatPartHolderspot* BoatAssemblyPlan::ActivateNextHolderspot() {
    BoatPartHolderspot* holder = Holder(currentShapeIndex);
    if (holder) {
        holder->GetNode().SetActive(true);
    }
    return holder;
}

void BoatAssemblyPlan::SetupHolderspotSprites(const std::vector<BoatPartVariation>& partVariations,
                                              const std::vector<SpriteRef>& variationSprites) {
    // Stops at the shortest list: 5 looks, 4 sprites and 6 holders set up holders 0 to 3 and leave
    // the other two as they were.
    const std::size_t steps =
        std::min({partVariations.size(), variationSprites.size(), allPartsHolderspots.size()});
    for (std::size_t k = 0; k < steps; ++k) {
        if (BoatPartHolderspot* holder = allPartsHolderspots[k].Get()) {
            holder->SetVariationAndImage(partVariations[k], variationSprites[k]);
        }
    }
}

void BoatAssemblyPlan::RemoveSilhouetteImage() {
    if (Image* silhouette = silhouetteImage.Get()) {
        silhouette->SetEnabled(false);
    }
}

}  // namespace Tolvo::Minigames::BoatShop
