/*
 * Declares a component whose pointer handlers set a held flag, a timer and a starting scale, from
 * which LateUpdate works out the node's scale.
 */
#pragma once
// A thing to press: it dips while a finger holds it and calls its click
// event when the finger lets go on it.

#include "engine/scene/SceneEvent.h"
#include "engine/scene/Types.h"
#include "engine/ui/PointerEvents.h"

namespace Tolvo::Engine {

// The event system finds handlers by casting components to these handler bases, so dropping one of
// them stops that kind of event from arriving.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerExitHandler {
public:
    static void Describe(Type<Button>& type) {
        type.Setting("interactable", &Button::interactable)
            .Setting("onClick", &Button::onClick)
            .Setting("pressedScale", &Button::pressedScale)
            .Setting("disabledAlpha", &Button::disabledAlpha);
    }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    SceneEvent& OnClick() { return onClick; }

private:
    void Press(bool down);
    void ShowInteractable();

    bool interactable = true;
    SceneEvent onClick;
    // A factor on the resting scale, not a scale of its own: a node resting at 2 dips to 1.84.
    float pressedScale = 0.92f;
    float disabledAlpha = 0.5f;
    bool pressed = false;
    glm::vec3 restingScale{1};
    // Seconds since the last press or release. It starts beyond both animation lengths, so a new
    // button stays still.
    float pressTime = 1;
    // Factor of the resting scale at which the running animation began.
    float scaleFrom = 1;
};

}  // namespace Tolvo::Engine
