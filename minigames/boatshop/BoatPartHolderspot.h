#pragma once
// A place on a boat's plan for one part: it shows the outline of the look it
// wants and pulses until that very part is on it. A part of another shape, or
// of the right shape in another look, is refused and counts as wrong.

#include "engine/render/Sprite.h"
#include "engine/scene/Types.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/PulsingImage.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::BoatShop {

class BoatPartHolderspot : public Dropspot {
public:
    static void Describe(Engine::Type<BoatPartHolderspot>& type) {
        DescribeBase(type);
        type.Setting("thisPartType", &BoatPartHolderspot::thisPartType)
            .Setting("pulse", &BoatPartHolderspot::pulse);
    }

    /// Its pulse begins when it is first shown.
    void Start() override;
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void SetVariationAndImage(BoatPartVariation variation, const Engine::SpriteRef& newSprite);

    BoatPartShape ThisPartType() const { return thisPartType; }
    BoatPartVariation PartVariation() const { return partVariation; }
    bool IsPulsing() const { return pulse && pulse->IsPulsing(); }

protected:
    void PlacingPiece(DropspotPiece& piece) override;

private:
    BoatPartShape thisPartType = BoatPartShape::Shape1;
    BoatPartVariation partVariation = BoatPartVariation::Variation1;
    /// The pulse of the place's picture (its scale time and grown scale are its own).
    Engine::Ref<PulsingImage> pulse;
};

}  // namespace Tolvo::Minigames::BoatShop
