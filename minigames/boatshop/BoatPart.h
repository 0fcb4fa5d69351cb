#pragma once
// A boat part on a shelf: one shape in one look. The child pulls it up out of
// the shelf and drops it on the plan's holder; on the right holder it stays
// for good, anywhere else it goes back to its slot.

#include "engine/scene/Types.h"
#include "minigames/kit/ShelfPiece.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::BoatShop {

class BoatPart : public ShelfPiece {
public:
    static void Describe(Engine::Type<BoatPart>& type) {
        DescribeBase(type);
        type.Setting("shape", &BoatPart::shape)
            .Setting("variation", &BoatPart::variation)
            .Setting("dragOffsetY", &BoatPart::dragOffsetY);
    }

    void PlaceOnDropSpot() override;
    /// Caches its own rectangle, as large as its picture (the shelf's loader calls it).
    void SetUiRect();

    BoatPartShape Shape() const { return shape; }
    BoatPartVariation Variation() const { return variation; }

protected:
    void Awake() override;
    void OnPulledOut() override;
    void ReturnToSpawnPoint() override;

private:
    /// Whether the part left its shelf in this drag; one only held to
    /// scroll the shelf was never let go anywhere.
    bool isPulledOut = false;
    BoatPartShape shape = BoatPartShape::Shape1;
    BoatPartVariation variation = BoatPartVariation::Variation1;
    float dragOffsetY = 150;  // canvas units the part rides above the finger
};

}  // namespace Tolvo::Minigames::BoatShop
