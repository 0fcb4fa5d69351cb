#pragma once
// Vuve's own bed and Vuve as the child carries her. The bed hangs out of
// sight until every animal sleeps, then comes down with a bounce; it takes
// only Vuve, who looks asleep while held over it and, put into it, opens the
// star door. Let go anywhere else, Vuve falls to the floor.

#include "engine/audio/SoundSystem.h"
#include "engine/ui/Image.h"
#include "minigames/kit/Characterspot.h"
#include "minigames/kit/DraggableCharacter.h"

namespace Tolvo::Minigames {
class FallingBehaviour;
}

namespace Tolvo::Minigames::AnimalShop {

class VuveAnimator;

class VuveBed : public Characterspot {
public:
    static void Describe(Engine::Type<VuveBed>& type) {
        DescribeBase(type);
        type.Setting("bedDownPosition", &VuveBed::bedDownPosition)
            .Setting("bedFallingTime", &VuveBed::bedFallingTime)
            .Setting("shadowFadeInTime", &VuveBed::shadowFadeInTime)
            .Setting("BedGoingDown", &VuveBed::BedGoingDown);
    }

    bool IsAbleToPlacePiece(DraggableCharacter& character) override;
    void DraggableHoveringOver(DraggableCharacter& character) override;
    void DraggableExitingHover(DraggableCharacter& character) override;
    /// The bed comes down to its resting place, its shadow growing under it.
    void BedFall();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Node> bedDownPosition;
    float bedFallingTime = 2;  // seconds
    Engine::Ref<Engine::Image> shadow;
    float shadowFadeInTime = 1;  // seconds
    Engine::SoundName BedGoingDown = "[None]";
};

class VuveBase : public DraggableCharacter {
public:
    static void Describe(Engine::Type<VuveBase>& type) { DescribeBase(type); }
    void Start() override;

protected:
    void Awake() override;
    void OnObjectStanding() override;
    void PlaceOnDropSpot() override;
    void PlaceElsewhere() override;

private:
    Engine::Ref<FallingBehaviour> scriptFallingBehaviour;
    Engine::Ref<VuveAnimator> scriptVuveAnimator;
};

}  // namespace Tolvo::Minigames::AnimalShop
