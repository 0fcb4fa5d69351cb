#pragma once
// A small town thing that the child drags about and that sticks to the
// character it is dropped on (a bone, a drink, popcorn, poo, a ticket); it
// keeps its place. Variants play an animation while dragged or when tapped,
// and two props play or fire events when pressed.

#include "engine/motion/StateMachine.h"
#include "engine/scene/SceneEvent.h"
#include "town/objects/MovableObject.h"

namespace Tolvo::Map {

class CharacterBase;

enum class StickerInteraction { None = 0, Bone = 1, Drink = 2, Popcorn = 3, Shit = 4, Ticket = 5 };

class StickerObject : public MovableObject {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        MovableObject::DescribeBase(type);
        type.Setting("interaction", &StickerObject::interaction)
            .Setting("stickerObjectOffsetY", &StickerObject::stickerObjectOffsetY)
            .Setting("isInFrontOfCharacters", &StickerObject::isInFrontOfCharacters);
    }
    static void Describe(Engine::Type<StickerObject>& type) { DescribeBase(type); }

    void Awake() override;
    void Start() override;
    void MoveToStoryPosition(glm::vec3 storyPosition) override;

    void RemoveFromCharacter() { overlapingCharacter.Reset(); }
    StickerInteraction GetStickerInteraction() const { return interaction; }
    void SetAndSavePosition(glm::vec2 newPosition);
    CharacterBase* OverlapingCharacter() const { return overlapingCharacter.Get(); }

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    void OnDragging(Engine::PointerEventData&) override {}
    void OnDragEnded(Engine::PointerEventData& eventData) override;
    virtual glm::vec2 LoadPosition() const;
    virtual void SavePosition();
    void SetInFrontOnCharacter(bool setAtLoadTime);

    StickerInteraction interaction = StickerInteraction::None;
    Engine::LayerMask movableLayerMask;
    float stickerObjectOffsetY = 0.2f;
    Engine::Ref<CharacterBase> overlapingCharacter;
    bool isInFrontOfCharacters = true;

private:
    Engine::Routine StickAtEndOfFrame();
};

/// A sticker that plays its animation while it is dragged.
class DragAnimation : public StickerObject {
public:
    static void Describe(Engine::Type<DragAnimation>& type) {
        DescribeBase(type);
        type.Setting("Working", &DragAnimation::Working);
    }
    void Awake() override;

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    void OnDragEnded(Engine::PointerEventData& eventData) override;

private:
    Engine::Ref<Engine::StateMachine> thisAnimator;
    Engine::SoundName Working = "[None]";
};

/// A sticker that plays (or switches) its animation when pressed.
class TapAnimation : public StickerObject {
public:
    static void Describe(Engine::Type<TapAnimation>& type) {
        DescribeBase(type);
        type.Setting("isSwitch", &TapAnimation::isSwitch).Setting("Working", &TapAnimation::Working);
    }
    void Awake() override;
    bool IsSwitchActive() const { return isSwitchActive; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;

private:
    Engine::Ref<Engine::StateMachine> thisAnimator;
    bool isSwitch = false;
    bool isSwitchActive = false;
    Engine::SoundName Working = "[None]";
};

/// A prop that plays when pressed and does not move.
class StandingTapAnimation : public StandingObject {
public:
    static void Describe(Engine::Type<StandingTapAnimation>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("animationTriggerName", &StandingTapAnimation::animationTriggerName)
            .Setting("AnimationActive", &StandingTapAnimation::AnimationActive);
    }
    void Awake() override;

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    std::string animationTriggerName = "Activate";
    Engine::Ref<Engine::StateMachine> thisAnimator;
    Engine::SoundName AnimationActive = "[None]";
};

/// A prop that fires events bound in the scene when pressed and released.
class TappedObject : public StandingObject {
public:
    static void Describe(Engine::Type<TappedObject>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("tapEvent", &TappedObject::tapEvent).Setting("tapUpEvent", &TappedObject::tapUpEvent);
    }

protected:
    void OnTouchDown(Engine::PointerEventData&) override { tapEvent.Invoke(); }
    void OnTouchUp(Engine::PointerEventData&) override { tapUpEvent.Invoke(); }

private:
    Engine::SceneEvent tapEvent;
    Engine::SceneEvent tapUpEvent;
};

}  // namespace Tolvo::Map
