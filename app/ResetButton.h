#pragma once
// The hold-to-reset button for grown-ups: while a finger holds it, its ring
// fills, it grows and its arrow turns; let go, everything runs back five
// times faster. Once the ring is full, every save is wiped and the town opens.

#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace Tolvo {

class ResetButton : public Engine::Component,
                    public Engine::PointerDownHandler,
                    public Engine::PointerUpHandler {
public:
    static void Describe(Engine::Type<ResetButton>& type) {
        type.Setting("backgroundImage", &ResetButton::backgroundImage)
            .Setting("overlayImage", &ResetButton::overlayImage)
            .Setting("arrowImage", &ResetButton::arrowImage)
            .Setting("overlayFillAmount", &ResetButton::overlayFillAmount)
            .Setting("reverseSpeedCoef", &ResetButton::reverseSpeedCoef)
            .Setting("backgroundImageScaleAmount", &ResetButton::backgroundImageScaleAmount)
            .Setting("arrowImageZRotation", &ResetButton::arrowImageZRotation);
    }

    void Update() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    bool IsHoldingButton() const { return isHoldingButton; }
    bool IsExiting() const { return isExiting; }

private:
    /// Moves the fill, the growth and the turn by one frame's step, forwards
    /// (1) or back (minus the reverse speed).
    void Step(float direction);

    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> overlayImage;
    Engine::Ref<Engine::Image> arrowImage;
    bool isHoldingButton = false;
    bool isExiting = false;
    float overlayFillAmount = 0.01f;            // fill per frame
    int reverseSpeedCoef = 5;                   // times faster back
    float backgroundImageScaleAmount = 0.003f;  // scale per frame
    float arrowImageZRotation = 10;             // degrees per frame
};

}  // namespace Tolvo
