#pragma once
// A shop building in the town: its door opens when characters are dragged
// over it and when tapped, a character dropped at the door or a tap on the
// open door goes into the shop's scene, the building and its number shake when
// tapped, and new creations of the shop appear beside it.

#include "app/SceneNames.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/motion/StateMachine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvent.h"
#include "town/objects/Dropspot.h"

#include <vector>

namespace Tolvo::Map {

class HouseMap : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        type.Setting("draggablesParent", &HouseMap::draggablesParent)
            .Setting("spawnSpots", &HouseMap::spawnSpots)
            .Setting("currentSpawnspotIndex", &HouseMap::currentSpawnspotIndex)
            .Setting("xOffsetValue", &HouseMap::xOffsetValue)
            .Setting("houseShakeAnimator", &HouseMap::houseShakeAnimator)
            .Setting("numberShakeAnimator", &HouseMap::numberShakeAnimator)
            .Setting("doorAnimator", &HouseMap::doorAnimator)
            .Setting("postBoxAnimator", &HouseMap::postBoxAnimator)
            .Setting("postBoxAnimationTrigger", &HouseMap::postBoxAnimationTrigger)
            .Setting("OpenDoorStep1", &HouseMap::OpenDoorStep1)
            .Setting("OpenDoorStep2", &HouseMap::OpenDoorStep2)
            .Setting("ShakeHouse", &HouseMap::ShakeHouse)
            .Setting("ShakeNumber", &HouseMap::ShakeNumber)
            .Setting("PostBoxTap", &HouseMap::PostBoxTap)
            .Handler("OnDoorEnter", &HouseMap::OnDoorEnter)
            .Handler("HoveringOverDoor", &HouseMap::HoveringOverDoor)
            .Handler("ExitingHover", &HouseMap::ExitingHover)
            .Handler("CharacterEnteringDoor", &HouseMap::CharacterEnteringDoor)
            .Handler("OnHouseShake", &HouseMap::OnHouseShake)
            .Handler("OnNumberShake", &HouseMap::OnNumberShake)
            .Handler("TapPostbox", &HouseMap::TapPostbox);
    }

    virtual void LoadMiniGame() = 0;
    /// Where a new creation appears: the spawn spot in use, shifted at random sideways.
    virtual glm::vec2 GetSpawnPosition();

    void OnDoorEnter();
    void HoveringOverDoor();
    void ExitingHover();
    void CharacterEnteringDoor();
    void OnHouseShake();
    void OnNumberShake();
    void TapPostbox();

    bool IsDoorOpen() const { return isDoorOpen; }
    int CharactersHoveringCount() const { return charactersHoveringCount; }
    Engine::Node* DraggablesParent() const { return draggablesParent.Get(); }

protected:
    /// Asks for the shop's scene.
    static void Load(SceneNames scene);
    void SetDoorOpen(bool open);

    Engine::Ref<Engine::Node> draggablesParent;
    std::vector<Engine::Ref<Engine::Node>> spawnSpots;
    int currentSpawnspotIndex = 0;
    float xOffsetValue = 0.2f;
    Engine::Ref<Engine::StateMachine> houseShakeAnimator;
    Engine::Ref<Engine::StateMachine> numberShakeAnimator;
    Engine::Ref<Engine::StateMachine> doorAnimator;
    Engine::Ref<Engine::StateMachine> postBoxAnimator;
    std::string postBoxAnimationTrigger = "shakeNumber";
    bool isDoorOpen = false;
    int charactersHoveringCount = 0;
    Engine::SoundName OpenDoorStep1 = "[None]";
    Engine::SoundName OpenDoorStep2 = "[None]";
    Engine::SoundName ShakeHouse = "[None]";
    Engine::SoundName ShakeNumber = "[None]";
    Engine::SoundName PostBoxTap = "[None]";
};

/// The spot in front of a door: characters dragged over it open the door,
/// and one dropped on it goes in.
class HouseDoorspot : public Dropspot {
public:
    static void Describe(Engine::Type<HouseDoorspot>& type) {
        type.Setting("doorOpenEvent", &HouseDoorspot::doorOpenEvent)
            .Setting("doorCloseEvent", &HouseDoorspot::doorCloseEvent)
            .Setting("enterMinigameEvent", &HouseDoorspot::enterMinigameEvent);
    }
    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void DraggableHoveringOver(DropspotPiece& piece) override;
    void DraggableExitingHover(DropspotPiece& piece) override;
    void PlacingPiece(DropspotPiece& piece) override;
    SpotKind Kind() const override { return SpotKind::HouseDoorspot; }

private:
    Engine::SceneEvent doorOpenEvent;
    Engine::SceneEvent doorCloseEvent;
    Engine::SceneEvent enterMinigameEvent;
};

/// The shop areas that name their scene and are their scene's one copy.
template <class Self, SceneNames scene>
class ShopArea : public HouseMap {
public:
    static void Describe(Engine::Type<Self>& type) { DescribeBase(type); }
    static Self* Instance() { return instance.Get(); }
    void Awake() override {
        if (instance && instance.Get() != this) {
            Engine::Log::Error("Duplicate " + Engine::Types::Of<Self>()->name +
                               " class detected, destroying object: " + GetNode().Name());
            GetScene().Destroy(GetNode());
            return;
        }
        instance = Engine::Ref<Self>(static_cast<Self&>(*this));
    }
    void LoadMiniGame() override { Load(scene); }

private:
    static inline Engine::Ref<Self> instance;
};

}  // namespace Tolvo::Map
