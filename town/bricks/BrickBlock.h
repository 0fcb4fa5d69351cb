#pragma once
// A toy brick of the brick corner that the child carries about: let go on the
// outline of its own shape it is praised and bounces; on another shape it
// gets a puzzled note.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Layers.h"
#include "town/bricks/Blockarea.h"
#include "town/stickers/StickerObject.h"

namespace Tolvo::Map {

class BrickBlock : public StickerObject {
public:
    static void Describe(Engine::Type<BrickBlock>& type) {
        DescribeBase(type);
        type.Setting("shapeOf", &BrickBlock::shapeOf)
            .Setting("PlacedBlockRight", &BrickBlock::PlacedBlockRight)
            .Setting("PlacedBlockWrong", &BrickBlock::PlacedBlockWrong);
    }

    void Awake() override;
    BlockShape GetShape() const { return shapeOf; }

protected:
    void OnDragEnded(Engine::PointerEventData& eventData) override;

private:
    static constexpr float rightSoundDelay = 0.6f;  // seconds
    static constexpr float bounceDelay = 0.7f;      // seconds
    static constexpr float bounceSeconds = 2;
    static constexpr int bounceVibrato = 6;
    static constexpr float bounceElasticity = 2;

    BlockShape shapeOf = BlockShape::Round;
    Engine::LayerMask dropareaLayerMask;
    Engine::Ref<Blockarea> dropareaHit;
    Engine::Tween punchTween;
    Engine::SoundName PlacedBlockRight = "[None]";
    Engine::SoundName PlacedBlockWrong = "[None]";
};

}  // namespace Tolvo::Map
