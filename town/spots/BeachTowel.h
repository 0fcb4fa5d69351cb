#pragma once
// A towel on the beach: a character dragged over it leans back to sunbathe,
// and one let go there lies on it until it is lifted or pushed off.

#include "town/objects/Dropspot.h"

namespace Tolvo::Map {

class BeachTowel : public Dropspot {
public:
    static void Describe(Engine::Type<BeachTowel>& type) {
        DescribeBase(type);
        type.Setting("towelRotation", &BeachTowel::towelRotation);
    }

    bool IsAbleToPlacePiece(DropspotPiece& draggedPiece) override;
    void DraggableHoveringOver(DropspotPiece& draggedPiece) override;
    void DraggableExitingHover(DropspotPiece& draggedPiece) override;
    bool TryPlacingPiece(DropspotPiece& draggedPiece) override;
    void KickOutOccupant() override;
    /// Stands a character upright again; anything else is reported.
    void ResetRotation(DropspotPiece& piece);

    SpotKind Kind() const override { return SpotKind::BeachTowel; }
    /// A character lies beside the towel rather than on it, so that the
    /// towel's own turn does not add to its lean.
    Engine::Node& CharacterParent() override;
    float CharacterZRotation() const override { return towelRotation; }
    float TowelRotation() const { return towelRotation; }

private:
    float towelRotation = 45;  // degrees, the lean of a character lying here
};

}  // namespace Tolvo::Map
