#pragma once
// What the nursery's pieces (a young tree, a bag of pasta, a pasta) share: a
// piece can be taken back off the place it lies on and sent home, and while
// a tree or a bag is dragged ReredIro watches it.

#include "minigames/kit/DropspotPiece.h"

namespace Tolvo::Minigames::PlantNursery {

class NurseryPiece : public DropspotPiece {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        DropspotPiece::DescribeBase(type);
    }

protected:
    /// The place the piece lies on lets it go, and it goes home, touchable
    /// again where its touching may change.
    void RemoveFromSelection();
    /// The kit's probe, then ReredIro looks at the piece.
    void DragWatched(Engine::PointerEventData& data);
    /// The kit's drop, then ReredIro stops watching.
    void DragWatchedEnded(Engine::PointerEventData& data);
};

}  // namespace Tolvo::Minigames::PlantNursery
