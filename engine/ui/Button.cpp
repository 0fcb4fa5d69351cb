/*
 * Shows a button's state through its node: alpha for whether it can be used, scale for whether it
 * is held. Pointer handlers go through Press, which only notes the new state and the starting
 * scale; LateUpdate then moves the scale frame by frame. Awake must run before these, as it stores
 * the resting scale that they all multiply or divide by.
 */
#include "engine/ui/Button.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

#include <cmath>
#include "engine/ui/Graphic.h"

namespace Tolvo::Engine {

void Button::Awake() {
    restingScale = GetNode().LocalScale();
    ShowInteractable();
}

void Button::OnDisable() {
    pressed = false;
    // 1 is longer than either animation, so LateUpdate has nothing left to play.
    pressTime = 1;
    GetNode().SetLocalScale(restingScale);
}

void Button::SetInteractable(bool on) {
    interactable = on;
    ShowInteractable();
}

void Button::ShowInteractable() {
    if (auto* graphic = GetNode().GetComponent<Graphic>()) {
        Color c = graphic->GetColor();
        // Overwrites the picture's own alpha, whatever it was before.
        c.a = interactable ? 1.0f : disabledAlpha;
        graphic->SetColor(c);
    }
}

void Button::Press(bool down) {
    // A finger that slides off sends an exit and later perhaps an up; the second call must not
    // restart the spring.
    if (down == pressed) {
        return;
    }
    pressed = down;
    pressTime = 0;
    // Starting from the present scale avoids a jump when a press interrupts the spring. The lower
    // bound prevents a division by zero.
    scaleFrom = GetNode().LocalScale().x / std::max(0.0001f, restingScale.x);
}

void Button::LateUpdate() {
    // The dip while held, and a small spring back when let go.
    constexpr float downSeconds = 0.08f;
    constexpr float upSeconds = 0.18f;
    float seconds = pressed ? downSeconds : upSeconds;
    if (pressTime >= seconds) {
        return;
    }
    pressTime += Clock::DeltaTime();
    float t = std::min(1.0f, pressTime / seconds);
    float target = pressed ? pressedScale : 1.0f;
    // The release curve starts at 0, passes its goal and settles at 1: at t = 0.5 it is 1 - 0.3375
    // + 0.425 = 1.0875.
    float eased =
        pressed ? 1 - (1 - t) * (1 - t) : 1 + 2.7f * std::pow(t - 1, 3.0f) + 1.7f * std::pow(t - 1, 2.0f);
    float factor = scaleFrom + (target - scaleFrom) * eased;
    GetNode().SetLocalScale(restingScale * factor);
}

void Button::OnPointerDown(PointerEventData&) {
    if (interactable) {
        Press(true);
    }
}

void Button::OnPointerUp(PointerEventData&) {
    Press(false);
}

void Button::OnPointerExit(PointerEventData&) {
    Press(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (interactable) {
        onClick.Invoke();
    }
}

}  // namespace Tolvo::Engine
