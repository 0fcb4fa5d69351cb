#pragma once
// The holder on the drawing table that takes the chosen boat blueprint: it
// pulses until a card is placed, and takes any card but nothing else.

#include "engine/scene/Types.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/PulsingImage.h"

namespace Tolvo::Minigames::BoatShop {

class BoatBlueprintHolderspot : public Dropspot {
public:
    static void Describe(Engine::Type<BoatBlueprintHolderspot>& type) {
        DescribeBase(type);
        type.Setting("pulse", &BoatBlueprintHolderspot::pulse);
    }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    /// The holder's endless pulse.
    void ScaleImage();
    bool IsPulsing() const { return pulse && pulse->IsPulsing(); }

protected:
    void PlacingPiece(DropspotPiece& piece) override;

private:
    /// The pulse of the holder's picture (its scale time and grown scale are its own).
    Engine::Ref<PulsingImage> pulse;
};

}  // namespace Tolvo::Minigames::BoatShop
