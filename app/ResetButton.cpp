/*
 * Turns a held button into a reset, one step per frame. The pointer handlers set the holding flag
 * and toggle the menu's buttons, and Update reads that flag to run the overlay's fill up or down.
 * The fill is the progress value that decides when the reset fires.
 */
#include "app/ResetButton.h"

#include "app/MainMenuManager.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Tolvo {

using namespace Engine;

void ResetButton::Update() {
    Image* overlay = overlayImage.Get();
    if (isExiting || !overlay) {
        return;
    }
    if (isHoldingButton) {
        // Steps count frames, not seconds: at 0.01 a frame a full hold takes about 100 frames, and
        // running back at 5 times that takes about 20.
        if (overlay->FillAmount() < 1) {
            Step(1);
        }
        if (overlay->FillAmount() >= 1) {
            // Set before the call so that later frames return at the top and ResetGame runs once.
            isExiting = true;
            if (MainMenuManager* menu = MainMenuManager::Instance()) {
                menu->ResetGame();
            }
        }
    } else if (overlay->FillAmount() > 0) {
        Step(-static_cast<float>(reverseSpeedCoef));
    }
}

void ResetButton::Step(float direction) {
    // Update has already returned if the overlay is missing, so it is not checked again here.
    Image& overlay = *overlayImage.Get();
    overlay.SetFillAmount(std::clamp(overlay.FillAmount() + overlayFillAmount * direction, 0.0f, 1.0f));
    if (Image* background = backgroundImage.Get()) {
        Node& node = background->GetNode();
        glm::vec3 scale = node.LocalScale();
        float grow = backgroundImageScaleAmount * direction;
        node.SetLocalScale({scale.x + grow, scale.y + grow, scale.z});
    }
    if (Image* arrow = arrowImage.Get()) {
        Node& node = arrow->GetNode();
        glm::vec3 angles = node.LocalEulerAngles();
        angles.z += arrowImageZRotation * direction;
        node.SetLocalEulerAngles(angles);
    }
}

void ResetButton::OnPointerDown(PointerEventData&) {
    isHoldingButton = true;
    if (MainMenuManager* menu = MainMenuManager::Instance()) {
        menu->ToggleButtonsActive(false);
    }
}

void ResetButton::OnPointerUp(PointerEventData&) {
    isHoldingButton = false;
    if (MainMenuManager* menu = MainMenuManager::Instance()) {
        menu->ToggleButtonsActive(true);
    }
}

}  // namespace Tolvo
