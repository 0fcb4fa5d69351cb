#include "minigames/boatshop/Devo.h"

#include "engine/core/Random.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

namespace {
AnimationReference RandomOf(const std::vector<AnimationReference>& animations) {
    if (animations.empty()) {
        return {};
    }
    return animations[static_cast<std::size_t>(Random::Range(0, static_cast<int>(animations.size())))];
}
}  // namespace

void Devo::Start() {
    isInteractive = true;
    IdlingAnimation();
}

void Devo::OnPointerClick(PointerEventData&) {
    if (isInteractive) {
        React(RandomOf(touchAnimations), DevoWrong);
    }
}

void Devo::DrawingSelected() {
    React(drawingSelectedAnimation, "[None]");
}

void Devo::CorrectPlacement() {
    React(RandomOf(happyAnimations), DevoHappy);
}

void Devo::WrongPlacement() {
    React(RandomOf(wrongAnimations), DevoWrong);
}

void Devo::LittleWrong() {
    React(RandomOf(littleWrongAnimations), DevoWrong);
}

}  // namespace Tolvo::Minigames::BoatShop
