#pragma once
// Slides a shelf's row of pieces in from the left each time the shelf is
// shown, longer for a longer row, and tells the scene while it slides.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace Tolvo::Minigames {

class AnimateScrollContent : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimateScrollContent>& type) {
        type.Setting("scrollOutCoeficient", &AnimateScrollContent::scrollOutCoeficient)
            .Handler("MoveBack", &AnimateScrollContent::MoveBack)
            .Handler("Stop", &AnimateScrollContent::Stop);
    }

    void Awake() override;
    void OnEnable() override;
    void MoveBack();
    void Stop();
    float ScrollTime() const { return scrollTime; }

private:
    /// Seconds of the slide for a row with its margin of `width` units.
    float ScrollTimeFor(float width) const;

    Engine::Ref<Engine::Node> scriptContentFitter;
    float contentWidthSize = 0;
    float scrollTime = 0;             // seconds
    float scrollOutCoeficient = 500;  // canvas units
};

}  // namespace Tolvo::Minigames
