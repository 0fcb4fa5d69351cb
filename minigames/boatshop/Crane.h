#pragma once
// The shop's crane: when a blueprint is chosen it swings over and lowers the
// boat's plan onto the slipway; the end of its move lets the building begin.

#include "app/animation/StateAnimator.h"
#include "engine/scene/Types.h"

namespace Tolvo::Minigames::BoatShop {

class Crane : public StateAnimator {
public:
    static void Describe(Engine::Type<Crane>& type) {
        DescribeBase(type);
        type.Handler("OnCraneMoved", &Crane::OnCraneMoved);
    }

    void MoveCrane();
    /// The end of the crane's move, from its clip.
    void OnCraneMoved();
};

}  // namespace Tolvo::Minigames::BoatShop
