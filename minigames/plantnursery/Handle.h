#pragma once
// The handle on its string: it comes down and bobs to invite a pull; the
// child pulls it down and lets go, and the nursery goes on; then it goes
// back up out of reach.

#include "engine/motion/Tween.h"
#include "engine/scene/Types.h"
#include "engine/ui/PointerEvents.h"

namespace Tolvo::Minigames::PlantNursery {

class Handle : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    static void Describe(Engine::Type<Handle>& type) {
        type.Setting("handleMovementTime", &Handle::handleMovementTime)
            .Setting("handlePullMovement", &Handle::handlePullMovement);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    /// Comes down to its lowered place and bobs there without end.
    void MoveStringDown();
    /// Goes back up after a while, once the tree is on the cart.
    void OnTreeSelected();
    /// The bus's interaction switch: the handle answers a pull only while it is on.
    void OnToggleInteraction(bool isActive) { isHandleActive = isActive; }

    bool IsBeingPulled() const { return isBeingPulled; }
    bool IsHandleActive() const { return isHandleActive; }
    float StartPositionY() const { return handleStartPositionY; }

private:
    void MoveTo(float y, float seconds, std::function<void()> then = {});
    void SlideUp();
    void SlideDown();

    Engine::Ref<Engine::Node> handleUiRect;
    float handleStartPositionY = 0;
    float handleMoveDownPositionY = 0;
    float handleMovementTime = 1;    // seconds
    float handlePullMovement = 100;  // units
    Engine::Tween currentTween;
    bool isBeingPulled = false;
    bool isHandleActive = false;
};

}  // namespace Tolvo::Minigames::PlantNursery
