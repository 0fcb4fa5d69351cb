#pragma once
// A place on one of ReredIro's carts: while it is empty a cross pulses on it
// to show the child where the tree or a bag goes; a piece put there stops the
// pulse and hides the cross.

#include "engine/motion/Tween.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/DropspotPiece.h"

namespace Tolvo::Minigames::PlantNursery {

class Cartspot : public Dropspot {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        Dropspot::DescribeBase(type);
        type.Setting("cross", &Cartspot::cross)
            .Setting("scaleUpValue", &Cartspot::scaleUpValue)
            .Setting("scaleTime", &Cartspot::scaleTime);
    }

    /// The cross shows and pulses without end.
    void ShowCross();
    bool IsCrossShown() const;

protected:
    /// Refuses a piece of another kind with the error every cart place logs.
    bool IsRightKind(bool isRightKind) const;
    void StopCross();

    Engine::Ref<Engine::Image> cross;
    Engine::Tween crossTween;
    float scaleUpValue = 1.2f;
    float scaleTime = 1;  // seconds
};

}  // namespace Tolvo::Minigames::PlantNursery
