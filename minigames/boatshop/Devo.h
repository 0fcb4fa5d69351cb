#pragma once
// Devo the penguin, who runs the boat shop: she salutes the chosen blueprint,
// cheers each right part, is puzzled by a wrong one, wobbles at a part let go
// over nothing, and answers a tap while touching is allowed.

#include "engine/audio/SoundSystem.h"
#include "engine/scene/Types.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/kit/MascotAnimator.h"

#include <vector>

namespace Tolvo::Minigames::BoatShop {

class Devo : public MascotAnimator, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<Devo>& type) {
        DescribeBase(type);
        type.Setting("drawingSelectedAnimation", &Devo::drawingSelectedAnimation)
            .Setting("touchAnimations", &Devo::touchAnimations)
            .Setting("happyAnimations", &Devo::happyAnimations)
            .Setting("wrongAnimations", &Devo::wrongAnimations)
            .Setting("littleWrongAnimations", &Devo::littleWrongAnimations)
            .Setting("DevoHappy", &Devo::DevoHappy)
            .Setting("DevoWrong", &Devo::DevoWrong);
    }

    void Start() override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    void DrawingSelected();
    void CorrectPlacement();
    void WrongPlacement();
    void LittleWrong();

private:
    std::vector<AnimationReference> touchAnimations;
    AnimationReference drawingSelectedAnimation;
    std::vector<AnimationReference> happyAnimations;
    std::vector<AnimationReference> wrongAnimations;
    std::vector<AnimationReference> littleWrongAnimations;
    Engine::SoundName DevoHappy = "[None]";
    Engine::SoundName DevoWrong = "[None]";
};

}  // namespace Tolvo::Minigames::BoatShop
