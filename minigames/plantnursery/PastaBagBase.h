#pragma once
// A bag of pasta on the nursery's second shelf: the child loads it onto
// ReredIro's pasta cart, and its pasta then hangs on the crown.

#include "minigames/plantnursery/NurseryPiece.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::PlantNursery {

class PastaBagBase : public NurseryPiece {
public:
    static void Describe(Engine::Type<PastaBagBase>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &PastaBagBase::typeOf)
            .Handler("PastaBagRemovedFromSelection", &PastaBagBase::PastaBagRemovedFromSelection);
    }

    void PastaBagSelected();
    void PastaBagRemovedFromSelection() { RemoveFromSelection(); }

    PastaType typeOf = PastaType::Pasta1A;

protected:
    void OnDragging(Engine::PointerEventData& data) override { DragWatched(data); }
    void OnDragEnded(Engine::PointerEventData& data) override { DragWatchedEnded(data); }
};

}  // namespace Tolvo::Minigames::PlantNursery
