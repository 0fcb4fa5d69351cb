#pragma once
// The place where the child puts the chosen card: it pulses until a card
// lands on it and then rests.

#include "minigames/kit/Dropspot.h"
#include "minigames/kit/PulsingImage.h"

namespace Tolvo::Minigames::Hairdresser {

class HairstyleHolderspot : public Dropspot {
public:
    static void Describe(Engine::Type<HairstyleHolderspot>& type) { DescribeBase(type); }

    /// Takes any card.
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    /// The endless pulse: grows, then shrinks back, then grows again.
    void ScaleImage();
    void ScaleDown();
    bool IsPulsing() const { return pulse && pulse->IsPulsing(); }

protected:
    void Awake() override;
    void PlacingPiece(DropspotPiece& piece) override;

private:
    Engine::Ref<PulsingImage> pulse;
};

}  // namespace Tolvo::Minigames::Hairdresser
