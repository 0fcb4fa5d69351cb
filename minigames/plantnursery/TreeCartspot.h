#pragma once
// The place on ReredIro's tree cart: it takes any young tree the child
// brings, and the tree stays there for good.

#include "minigames/plantnursery/Cartspot.h"

namespace Tolvo::Minigames::PlantNursery {

class TreeCartspot : public Cartspot {
public:
    static void Describe(Engine::Type<TreeCartspot>& type) { DescribeBase(type); }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;

protected:
    void PlacingPiece(DropspotPiece& piece) override;
};

}  // namespace Tolvo::Minigames::PlantNursery
