#pragma once
// A piece on a scrolling shelf that goes onto a drop spot (a boat's part, a
// pet's body, a house's block).

#include "minigames/kit/DropareaPiece.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/ShelfHold.h"

namespace Tolvo::Minigames {

class ShelfPiece : public ShelfHold<DropspotPiece> {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        ShelfHold<DropspotPiece>::DescribeBase(type);
    }

protected:
    ShelfPiece() : ShelfHold<DropspotPiece>(false) {}
    void OnDragStarted(Engine::PointerEventData& data) override;
    void OnPulledOut() override;
};

/// A piece on a scrolling shelf that goes into a drop area (a pet's eyes and
/// nuts). One lying in an area takes presses as on the shelf.
class ShelfAreaPiece : public ShelfHold<DropareaPiece> {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        ShelfHold<DropareaPiece>::DescribeBase(type);
    }

protected:
    ShelfAreaPiece() : ShelfHold<DropareaPiece>(true) {}
    void OnLiftCancelled() override { KeepInAreaAfterCancelledLift(); }
};

}  // namespace Tolvo::Minigames
