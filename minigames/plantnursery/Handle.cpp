/*
 * Moves the handle with one tween at a time, each new move killing the last. MoveStringDown lowers
 * it, then SlideUp and SlideDown start each other on completion, so it bobs until another move
 * replaces the tween. A press pulls it past the lowered place, and the release reports to
 * PlantNurseryManager and sends it home.
 */
#include "minigames/plantnursery/Handle.h"

#include "app/EventManager.h"
#include "engine/scene/Node.h"
#include "minigames/plantnursery/PlantNurseryManager.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

namespace {
constexpr float bobShare = 0.25f;      // of the pull
constexpr float pullTime = 0.5f;       // seconds
constexpr float comingDownTimes = 2;   // movement times
constexpr float upAfterTreeDelay = 3;  // seconds
constexpr float upAfterTreeTime = 1;   // seconds
}  // namespace

void Handle::Awake() {
    handleUiRect = Ref<Node>(GetNode());
    // Read before any move, since this y is the home that OnPointerUp and OnTreeSelected return
    // to.
    handleStartPositionY = GetNode().AnchoredPosition().y;
    if (PlantNurseryManager* manager = PlantNurseryManager::Instance()) {
        handleMoveDownPositionY = manager->HandleDownPositionY();
    }
}

void Handle::OnEnable() {
    EventManager::ObjectInteraction.Add(*this, &Handle::OnToggleInteraction);
}

void Handle::OnDisable() {
    EventManager::ObjectInteraction.Remove(*this, &Handle::OnToggleInteraction);
}

void Handle::MoveTo(float y, float seconds, std::function<void()> then) {
    currentTween.Kill();
    Node* node = handleUiRect.Get();
    if (!node) {
        return;
    }
    currentTween = Tweens::AnchorPosY(*node, y, seconds).SetSnapping(true);
    if (then) {
        currentTween.OnComplete(std::move(then));
    }
}

void Handle::MoveStringDown() {
    MoveTo(handleMoveDownPositionY, comingDownTimes * handleMovementTime, [this] { SlideUp(); });
}

void Handle::SlideUp() {
    // With a pull of 100 the bob swings between 25 over and 25 under the lowered y.
    MoveTo(handleMoveDownPositionY + bobShare * handlePullMovement, handleMovementTime,
           [this] { SlideDown(); });
}

void Handle::SlideDown() {
    MoveTo(handleMoveDownPositionY - bobShare * handlePullMovement, handleMovementTime,
           [this] { SlideUp(); });
}

void Handle::OnPointerDown(PointerEventData&) {
    if (isBeingPulled || !isHandleActive) {
        return;
    }
    isBeingPulled = true;
    MoveTo(handleMoveDownPositionY - handlePullMovement, pullTime);
}

void Handle::OnPointerUp(PointerEventData&) {
    // A release counts only after an accepted press, so one pull reports once.
    if (!isBeingPulled) {
        return;
    }
    if (PlantNurseryManager* manager = PlantNurseryManager::Instance()) {
        manager->OnHandlePressed();
    }
    MoveTo(handleStartPositionY, handleMovementTime);
    isBeingPulled = false;
    // Cleared after the manager's call, so it holds even if that call switches interaction on; the
    // next pull needs a later switch-on.
    isHandleActive = false;
}

void Handle::OnTreeSelected() {
    currentTween.Kill();
    Node* node = handleUiRect.Get();
    if (!node) {
        return;
    }
    // Built here because MoveTo has no delay; 3 seconds of waiting and 1 of moving bring the
    // handle home after 4.
    currentTween = Tweens::AnchorPosY(*node, handleStartPositionY, upAfterTreeTime)
                       .SetDelay(upAfterTreeDelay)
                       .SetSnapping(true);
}

}  // namespace Tolvo::Minigames::PlantNursery
