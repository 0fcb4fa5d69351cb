#pragma once
// A place on ReredIro's pasta cart: it takes any bag of pasta. A bag on it
// may still be moved to another place or back to the shelf until the cart
// is full.

#include "minigames/plantnursery/Cartspot.h"

namespace Tolvo::Minigames::PlantNursery {

class PastaBagBase;

class PastaBagCartspot : public Cartspot {
public:
    static void Describe(Engine::Type<PastaBagCartspot>& type) { DescribeBase(type); }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    /// The bag lying here; none logs.
    PastaBagBase* GetPlacedBag() const;

protected:
    void PlacingPiece(DropspotPiece& piece) override;
};

}  // namespace Tolvo::Minigames::PlantNursery
