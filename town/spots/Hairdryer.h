#pragma once
// A hair dryer beside the hairdresser: a character dropped under it starts
// it humming, every time, and can be dropped there as often as the child
// likes; the dryer never counts as taken.

#include "engine/motion/StateMachine.h"
#include "town/objects/Dropspot.h"

namespace Tolvo::Map {

class Hairdryer : public Dropspot {
public:
    static void Describe(Engine::Type<Hairdryer>& type) {
        DescribeBase(type);
        type.Setting("TurnOn", &Hairdryer::TurnOn).Handler("Activate", &Hairdryer::Activate);
    }

    void Awake() override;
    /// Takes any character.
    bool IsAbleToPlacePiece(DropspotPiece& draggedPiece) override;
    /// Starts the dryer and does not keep the character.
    void PlacingPiece(DropspotPiece& draggedPiece) override;
    void RemovePiece(DropspotPiece&) override {}
    SpotKind Kind() const override { return SpotKind::Hairdryer; }
    /// The dryer's animation and hum.
    void Activate();

private:
    Engine::SoundName TurnOn = "[None]";
    Engine::Ref<Engine::StateMachine> hairdryerAnimator;
};

}  // namespace Tolvo::Map
