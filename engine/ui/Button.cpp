#include "engine/ui/Button.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace Tolvo::Engine {

void Button::Awake() {
    restingScale = GetNode().LocalScale();
    ShowInteractable();
}

void Button::OnDisable() {
    if (pressed) {
        pressed = false;
        GetNode().SetLocalScale(restingScale);
    }
}

void Button::SetInteractable(bool on) {
    interactable = on;
    ShowInteractable();
}

void Button::ShowInteractable() {
    if (auto* graphic = GetNode().GetComponent<Graphic>()) {
        Color c = graphic->GetColor();
        c.a = interactable ? 1.0f : disabledAlpha;
        graphic->SetColor(c);
    }
}

void Button::Press(bool down) {
    if (down == pressed) {
        return;
    }
    pressed = down;
    Tweens::Scale(GetNode(), down ? restingScale * pressedScale : restingScale, down ? 0.08f : 0.15f)
        .SetEase(down ? Ease::OutQuad : Ease::OutBack);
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
