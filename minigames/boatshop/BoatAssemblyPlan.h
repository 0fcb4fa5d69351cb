#pragma once
// One boat model's plan on the slipway: the boat's pale silhouette with a
// holder for every part, shown one at a time in the order the child builds
// the boat.

#include "engine/render/Sprite.h"
#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::BoatShop {

class BoatPartHolderspot;

class BoatAssemblyPlan : public Engine::Component {
public:
    static void Describe(Engine::Type<BoatAssemblyPlan>& type) {
        type.Setting("boatType", &BoatAssemblyPlan::boatType)
            .Setting("boatAssemblyOrder", &BoatAssemblyPlan::boatAssemblyOrder);
    }

    /// Takes the plan's holders in building order and its silhouette.
    void Awake() override;

    /// Makes the holder of the current step active and answers it.
    BoatPartHolderspot* ActivateNextHolderspot();
    /// Holder k (in building order) wants look k and shows outline k.
    void SetupHolderspotSprites(const std::vector<BoatPartVariation>& partVariations,
                                const std::vector<Engine::SpriteRef>& variationSprites);
    void RemoveSilhouetteImage();
    /// Moves to the next step and answers its index.
    int NextShapeIndex() { return ++currentShapeIndex; }

    BoatType BoatTypeOf() const { return boatType; }
    const std::vector<BoatPartShape>& BoatAssemblyOrder() const { return boatAssemblyOrder; }
    int CurrentShapeIndex() const { return currentShapeIndex; }
    int HolderCount() const { return static_cast<int>(allPartsHolderspots.size()); }
    BoatPartHolderspot* Holder(int index) const;

private:
    BoatType boatType = BoatType::Type1;
    std::vector<BoatPartShape> boatAssemblyOrder;
    int currentShapeIndex = -1;
    std::vector<Engine::Ref<BoatPartHolderspot>> allPartsHolderspots;
    Engine::Ref<Engine::Image> silhouetteImage;
};

}  // namespace Tolvo::Minigames::BoatShop
