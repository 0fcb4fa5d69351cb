#pragma once
// The invitation of a shop: a holder or a button grows and shrinks back, for
// ever until it is stopped, or once for a card's turn in a pulse of many.

#include "engine/motion/Tween.h"
#include "engine/scene/Types.h"

namespace Tolvo::Minigames {

class PulsingImage : public Engine::Component {
public:
    static void Describe(Engine::Type<PulsingImage>& type) {
        type.Setting("scaleUpValue", &PulsingImage::scaleUpValue)
            .Setting("scaleTime", &PulsingImage::scaleTime)
            .Setting("target", &PulsingImage::target)
            .Setting("pulseOnStart", &PulsingImage::pulseOnStart)
            .Handler("ScaleImage", &PulsingImage::ScaleImage)
            .Handler("StopScaling", &PulsingImage::StopScaling);
    }

    void Start() override;
    void OnDisable() override;

    /// Grows and shrinks back, over and over.
    void ScaleImage();
    /// Grows and shrinks back once; answers how long that takes in seconds.
    float PulseOnce();
    /// Grows and stays grown: a card the child holds.
    void GrowAndStay();
    /// Stops the pulse and shrinks back to rest.
    void StopScaling();
    void SetScaleTime(float seconds) { scaleTime = seconds; }
    float ScaleTime() const { return scaleTime; }
    bool IsPulsing() const { return isPulsing; }

private:
    Engine::Node& Target() const;
    void Grow(bool isRepeating);

    Engine::Ref<Engine::Node> target;
    float scaleUpValue = 1.1f;
    float scaleTime = 1;  // seconds, each half of a pulse
    bool pulseOnStart = false;
    bool isPulsing = false;
    Engine::Tween currentScaleTween;
};

}  // namespace Tolvo::Minigames
