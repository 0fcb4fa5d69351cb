/*
 * Runs the pulsing cross of a cart place and the kind check its subclasses share; with no cross
 * image set, ShowCross does nothing and IsCrossShown is false.
 */
#include "minigames/plantnursery/Cartspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

void Cartspot::ShowCross() {
    Image* image = cross.Get();
    if (!image) {
        return;
    }
    Node& node = image->GetNode();
    node.SetActive(true);
    image->SetEnabled(true);
    // A call while the cross already pulses ends the old tween before the scale is reset, so the
    // new pulse starts from 1 and not from a half-grown size.
    crossTween.Kill();
    node.SetLocalScale({1, 1, 1});
    crossTween = Tweens::Scale(node, scaleUpValue, scaleTime).SetLoops(-1, true);
}

bool Cartspot::IsCrossShown() const {
    const Image* image = cross.Get();
    return image && image->GetNode().ActiveInHierarchy() && image->Enabled();
}

bool Cartspot::IsRightKind(bool isRightKind) const {
    if (!isRightKind) {
        Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
    }
    return isRightKind;
}

void Cartspot::StopCross() {
    crossTween.Kill();
    if (Image* image = cross.Get()) {
        image->GetNode().SetLocalScale({1, 1, 1});
        image->GetNode().SetActive(false);
    }
}

}  // namespace Tolvo::Minigames::PlantNursery
