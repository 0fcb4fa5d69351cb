#pragma once
// The drop place of one of the town's nine post boxes: it takes the parcels
// whose label shows its number, both of them in turn, and no other.

#include "save/SavedEnumerations.h"
#include "town/objects/Dropspot.h"

namespace Tolvo::Map {

class PostBoxspot : public Dropspot {
public:
    static void Describe(Engine::Type<PostBoxspot>& type) {
        DescribeBase(type);
        type.Setting("postBox", &PostBoxspot::postBox);
    }

    bool IsAbleToPlacePiece(DropspotPiece& draggedPiece) override;
    void PlacingPiece(DropspotPiece& draggedPiece) override;
    void RemovePiece(DropspotPiece& pieceToRemove) override;

    PostBoxes Box() const { return postBox; }

private:
    PostBoxes postBox = PostBoxes::PostBox1;
};

}  // namespace Tolvo::Map
