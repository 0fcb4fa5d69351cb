#pragma once
// A hair dryer of the salon garden: it hums and blows each time a character
// is let go under it. It never counts as taken.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "town/objects/Dropspot.h"

namespace Tolvo::Map {

class Hairdryer : public Dropspot {
public:
    static void Describe(Engine::Type<Hairdryer>& type) {
        DescribeBase(type);
        type.Setting("TurnOn", &Hairdryer::TurnOn);
    }

    void Awake() override;
    bool IsAbleToPlacePiece(DropspotPiece& draggedPiece) override;
    void PlacingPiece(DropspotPiece& draggedPiece) override;
    void RemovePiece(DropspotPiece&) override {}
    SpotKind Kind() const override { return SpotKind::Hairdryer; }

    void Activate();

private:
    Engine::SoundName TurnOn = "[None]";
    Engine::Ref<Engine::StateMachine> hairdryerAnimator;
};

}  // namespace Tolvo::Map
