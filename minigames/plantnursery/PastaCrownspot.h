#pragma once
// A place on the crown: it takes any pasta, and remembers the kind last hung
// there for the saved tree.

#include "minigames/kit/Dropspot.h"
#include "minigames/kit/DropspotPiece.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::PlantNursery {

class PastaCrownspot : public Dropspot {
public:
    static void Describe(Engine::Type<PastaCrownspot>& type) { DescribeBase(type); }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void RemovePiece(DropspotPiece* piece) override;
    PastaType TypeOfPasta() const { return typeOfPasta; }

protected:
    void PlacingPiece(DropspotPiece& piece) override;

private:
    PastaType typeOfPasta = PastaType::Pasta1A;
};

}  // namespace Tolvo::Minigames::PlantNursery
