/*
 * Answers shop events and taps through React with an animation and a sound name. Only the tap
 * handler checks isInteractive here; the other calls reach React whatever the flag holds.
 */
#include "minigames/boatshop/Devo.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void Devo::Start() {
    isInteractive = true;
    IdlingAnimation();
}

void Devo::OnPointerClick(PointerEventData&) {
    if (isInteractive) {
        React(Drawn(touchAnimations), DevoWrong);
    }
}

void Devo::DrawingSelected() {
    React(drawingSelectedAnimation, "[None]");
}

void Devo::CorrectPlacement() {
    React(Drawn(happyAnimations), DevoHappy);
}

void Devo::WrongPlacement() {
    React(Drawn(wrongAnimations), DevoWrong);
}

void Devo::LittleWrong() {
    React(Drawn(littleWrongAnimations), DevoWrong);
}

}  // namespace Tolvo::Minigames::BoatShop
