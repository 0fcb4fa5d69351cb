/*
 * Decides, when a carried block is let go, whether an outline lies under it, and plays a sound by
 * whether the two shapes match. A match also bounces the block after a short wait. The same tween
 * handle holds first the wait and then the bounce, so killing it stops whichever is running.
 */
#include "town/bricks/BrickBlock.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"
#include "town/characters/CharacterBase.h"

namespace Tolvo::Map {

using namespace Engine;

void BrickBlock::Awake() {
    StickerObject::Awake();
    dropareaLayerMask = LayerMask::GetMask("Droparea");
}

void BrickBlock::OnDragEnded(PointerEventData& eventData) {
    StickerObject::OnDragEnded(eventData);
    glm::vec3 at = GetNode().WorldPosition();
    Collider* hit = Physics2D::OverlapPoint({at.x, at.y + dragOffsetY}, dropareaLayerMask);
    Blockarea* area = hit ? hit->GetNode().GetComponent<Blockarea>() : nullptr;
    dropareaHit = area ? Ref<Blockarea>(*area) : Ref<Blockarea>();
    if (!area) {
        return;
    }
    skippingPlacementSound = true;
    if (area->GetShape() != shapeOf) {
        SoundSystem::Main().Play(PlacedBlockWrong.name);
        return;
    }
    SoundSystem::Main().Play(PlacedBlockRight.name, "", rightSoundDelay);
    punchTween.Kill();
    punchTween = Tweens::Delay(GetNode(), bounceDelay, [this] {
        // The bounce of the let-go ends first, so that the praise bounce
        // springs about the block's own size and leaves it there.
        punchScaleTween.Kill();
        Node* parent = GetNode().Parent();
        // Undoes the parent's scale so that the block keeps its own size in the world: with a size
        // of 1 under a parent scaled by 2, the local scale becomes 0.5. No parent, or a scale of
        // zero, counts as 1 and avoids a division by zero.
        float parentX = parent && parent->LocalScale().x != 0 ? parent->LocalScale().x : 1;
        GetNode().SetLocalScale(originalScaleValue / parentX);
        punchTween =
            Tweens::PunchScale(GetNode(), {0, 0.3f, 0}, bounceSeconds, bounceVibrato, bounceElasticity);
    });
}

}  // namespace Tolvo::Map
