/*
 * Scales a node up and back to rest by chaining tweens, each half lasting scaleTime seconds.
 * Starting a pulse or a resize first kills the tween held in currentScaleTween, so two scales do
 * not fight over the node, and isPulsing decides whether a finished repeating pulse begins again.
 */
#include "minigames/kit/PulsingImage.h"

#include "engine/scene/Node.h"

namespace Tolvo::Minigames {

using namespace Engine;

namespace {
constexpr float restingScale = 1;
}  // namespace

void PulsingImage::Start() {
    if (pulseOnStart) {
        ScaleImage();
    }
}

void PulsingImage::OnDisable() {
    isPulsing = false;
    currentScaleTween.Kill();
}

Node& PulsingImage::Target() const {
    Node* node = target.Get();
    return node ? *node : GetNode();
}

void PulsingImage::ScaleImage() {
    isPulsing = true;
    Grow(true);
}

float PulsingImage::PulseOnce() {
    Grow(false);
    return 2 * scaleTime;
}

void PulsingImage::Grow(bool isRepeating) {
    currentScaleTween.Kill();
    // The shrinking tween takes over the same handle when the growth completes, so a kill reaches
    // whichever half is running.
    currentScaleTween = Tweens::Scale(Target(), scaleUpValue, scaleTime).OnComplete([this, isRepeating] {
        currentScaleTween = Tweens::Scale(Target(), restingScale, scaleTime).OnComplete([this, isRepeating] {
            if (isRepeating && isPulsing) {
                Grow(true);
            }
        });
    });
}

void PulsingImage::GrowAndStay() {
    isPulsing = false;
    currentScaleTween.Kill();
    currentScaleTween = Tweens::Scale(Target(), scaleUpValue, scaleTime);
}

void PulsingImage::StopScaling() {
    isPulsing = false;
    currentScaleTween.Kill();
    currentScaleTween = Tweens::Scale(Target(), restingScale, scaleTime);
}

}  // namespace Tolvo::Minigames
