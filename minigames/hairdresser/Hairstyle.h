#pragma once
// A card at the hairdresser that the child drags onto the holder to choose a
// hairstyle: it pulses to invite a choice, grows while held and is locked
// once a card is chosen. The pattern cards and the free card derive from it.

#include "minigames/hairdresser/HairdresserEnums.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/PulsingImage.h"

namespace Tolvo::Minigames::Hairdresser {

class HairstylesManager;

class Hairstyle : public DropspotPiece {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        DropspotPiece::DescribeBase(type);
        type.Setting("scaleTime", &Hairstyle::scaleTime);
    }

    void HairstyleSelected();
    void ToggleInteraction(bool isActive);
    /// Grows the card; shrinks it back afterwards when asked. Answers the
    /// seconds of a whole pulse.
    float ScaleImage(bool isScalingDown);
    void ScaleDown();
    HairstylePattern GetPatternType() const { return hairstylePatternType; }
    HairstylesManager* Manager() const;
    /// The card's pulse, which the cards' round of pulses takes in turn.
    Engine::Ref<PulsingImage> Pulse() const { return pulse; }

protected:
    void Awake() override;
    void PlaceOnDropSpot() override;

    HairstylePattern hairstylePatternType = HairstylePattern::First;
    Engine::Ref<HairstylesManager> scriptHairstylesManager;
    Engine::Ref<PulsingImage> pulse;
    float scaleTime = 1;  // seconds, each half of a pulse
};

}  // namespace Tolvo::Minigames::Hairdresser
