#pragma once
// A boat blueprint card: the drawing of one boat model. The child drags it
// onto the holder to choose that boat; once there it stays for good.

#include "engine/scene/Types.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/PulsingImage.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::BoatShop {

class BoatBlueprintBase : public DropspotPiece {
public:
    static void Describe(Engine::Type<BoatBlueprintBase>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &BoatBlueprintBase::typeOfBoat)
            .Setting("scaleTime", &BoatBlueprintBase::scaleTime);
    }

    /// Told by the holder: the card is chosen and can no longer be moved.
    void BlueprintSelected();
    /// Grows the card to 1.1; when scaling down, it shrinks back once grown (a
    /// pulse), else it stays large. Answers how long a whole pulse takes.
    float ScaleImage(bool isScalingDown);
    /// Shrinks the card back to its rest size.
    void ScaleDown();
    BoatType typeOf() const { return typeOfBoat; }
    PulsingImage* Pulse() const { return pulse.Get(); }

protected:
    void Awake() override;

private:
    BoatType typeOfBoat = BoatType::Type1;
    float scaleTime = 1;  // seconds, each half of a pulse
    /// The card's grow and shrink (it keeps the running tween).
    Engine::Ref<PulsingImage> pulse;
};

}  // namespace Tolvo::Minigames::BoatShop
