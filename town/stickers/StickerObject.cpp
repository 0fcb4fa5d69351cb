/*
 * Restores a sticker's saved place, hangs it on a character found under its lower edge, and lets
 * go of that character when a drag starts. Only the world position is saved here, not the
 * character, so after loading the same search at that position finds the bearer again. The
 * variants add an animation and a sound to dragging or pressing.
 */
#include "town/stickers/StickerObject.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"
#include "save/DataManager.h"
#include "town/characters/CharacterBase.h"

namespace Tolvo::Map {

using namespace Engine;

void StickerObject::Awake() {
    MovableObject::Awake();
    glm::vec2 loaded = LoadPosition();
    GetNode().SetWorldPosition({loaded, 0});
    movableLayerMask = LayerMask::GetMask("Movable");
}

void StickerObject::Start() {
    dragOffsetY = stickerObjectOffsetY;
    // The first search waits for the end of the frame, which gives the other objects' own start-up
    // in this frame time to finish before a character is looked for.
    Routines::Start(*this, "StickAtEndOfFrame", StickAtEndOfFrame());
    isInWater = IsWaterHit();
    if (isInWater) {
        MoveDown();
    }
}

Routine StickerObject::StickAtEndOfFrame() {
    WaitEndOfFrame endOfFrame;
    co_await endOfFrame;
    SetInFrontOnCharacter(true);
}

glm::vec2 StickerObject::LoadPosition() const {
    return DataManager::LoadMovableObjectPosition(GetNode().Name(), GetNode().WorldPosition());
}

void StickerObject::SavePosition() {
    DataManager::SaveMovableObjectPosition(GetNode().WorldPosition(), GetNode().Name());
}

void StickerObject::SetAndSavePosition(glm::vec2 newPosition) {
    GetNode().SetWorldPosition({newPosition, 0});
    SavePosition();
}

void StickerObject::SetInFrontOnCharacter(bool setAtLoadTime) {
    if (!isInFrontOfCharacters) {
        return;
    }
    SpriteRenderer* sprite = thisSpriteRenderer.Get();
    if (!sprite) {
        return;
    }
    auto [lo, hi] = sprite->WorldBounds();
    // The probe is the middle of the sprite's bottom edge: bounds from (2, 1) to (4, 5) give (3,
    // 1). What counts is therefore where the sticker's foot rests, not its centre.
    glm::vec2 probe{(lo.x + hi.x) / 2, lo.y};
    for (Collider* hit : Physics2D::OverlapPointAll(probe, movableLayerMask)) {
        if (hit->IsTrigger()) {
            continue;  // the filter leaves triggers out
        }
        auto* character = hit->GetNode().GetComponent<CharacterBase>();
        if (!character) {
            continue;
        }
        // The first character among the hits wins and the search ends there, so a sticker hangs on
        // one character at most. Without a hit, the parent and the remembered character stay as
        // they were.
        overlapingCharacter = Ref<CharacterBase>(*character);
        GetNode().SetParent(&character->GetNode(), true);
        character->AddObjectToParent(*this, setAtLoadTime);
        if ((interaction == StickerInteraction::Shit && dynamic_cast<TolvoBase*>(character)) ||
            (interaction == StickerInteraction::Bone && character->IsPet())) {
            skippingPlacementSound = true;
        }
        return;
    }
}

void StickerObject::OnDragStarted(PointerEventData&) {
    CharacterBase* character = overlapingCharacter.Get();
    if (!character) {
        return;
    }
    // The parent changes before the scale is worked out below, because that division needs the
    // scale of the node the sticker hangs from now.
    SetParent();
    character->RemoveAsParentedObject(*this);
    overlapingCharacter.Reset();
    punchScaleTween.Kill();
    Node* parent = GetNode().Parent();
    // Dividing by the parent's x scale keeps the 1.1 enlargement the same on screen: an original
    // scale of 1 under a parent scaled 2 is tweened to 0.55. A missing parent or a zero scale
    // counts as 1, which avoids dividing by zero.
    float parentX = parent && parent->LocalScale().x != 0 ? parent->LocalScale().x : 1;
    punchScaleTween = Tweens::Scale(GetNode(), originalScaleValue * 1.1f / parentX, 0.3f);
}

void StickerObject::OnDragEnded(PointerEventData&) {
    SavePosition();
    SetInFrontOnCharacter(false);
}

void StickerObject::MoveToStoryPosition(glm::vec3 storyPosition) {
    MovableObject::MoveToStoryPosition(storyPosition);
    // The old bearer is forgotten first, since the search below sets a new one only if it finds a
    // character at the story position.
    overlapingCharacter.Reset();
    SetInFrontOnCharacter(true);
    SavePosition();
}

void DragAnimation::Awake() {
    StickerObject::Awake();
    thisAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
}

void DragAnimation::OnDragStarted(PointerEventData&) {
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool("isActive", true);
    }
    SoundSystem::Main().Play(Working);
}

void DragAnimation::OnDragEnded(PointerEventData&) {
    SavePosition();
    SetInFrontOnCharacter(false);
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool("isActive", false);
    }
    SoundSystem::Main().Stop(Working);
}

void TapAnimation::Awake() {
    StickerObject::Awake();
    thisAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
}

void TapAnimation::OnTouchDown(PointerEventData& eventData) {
    MovableObject::OnTouchDown(eventData);
    // The switch flips even without an animator, and the sound plays on each press, whether it
    // turns on or off.
    if (isSwitch) {
        isSwitchActive = !isSwitchActive;
    }
    if (StateMachine* animator = thisAnimator.Get()) {
        if (isSwitch) {
            animator->SetBool("isActive", isSwitchActive);
        } else {
            animator->SetTrigger("Activate");
        }
    }
    SoundSystem::Main().Play(Working);
    Log::Info("PLAYING TAP ANIMATION");
}

void StandingTapAnimation::Awake() {
    StandingObject::Awake();
    thisAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
}

void StandingTapAnimation::OnTouchDown(PointerEventData&) {
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetTrigger(animationTriggerName);
    }
    SoundSystem::Main().Play(AnimationActive);
}

}  // namespace Tolvo::Map
