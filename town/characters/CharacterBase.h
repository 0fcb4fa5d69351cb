#pragma once
// A town character: the child drags it onto towels, doors, the ticket office
// and hair dryers; it holds the stickers dropped on it, shows a water overlay
// when it stands in water, blocks cars while it stands on a road, and keeps
// its place.

#include "engine/audio/SoundSystem.h"
#include "town/objects/Dropspot.h"

#include <initializer_list>
#include <vector>

namespace Tolvo::Map {

enum class CharacterName {
    Vuve = 0,
    Dazev = 1,
    ReDorad = 2,
    Radu = 3,
    Duvev = 4,
    Zerez = 5,
    Zaruz = 6,
    Zezi = 7,
    Devo = 8,
    Vazoz = 9,
    Leaf = 10,
    Watermellon = 11,
    Animal = 12,
};

/// The water's surface over a character's feet while it stands in water.
class CharacterWaterOverlay : public Engine::Component {
public:
    static void Describe(Engine::Type<CharacterWaterOverlay>&) {}
    void Awake() override;
    void ToggleWaterOverlay(bool isVisible);

private:
    Engine::Ref<Engine::SpriteRenderer> thisSpriteRenderer;
    Engine::Ref<Engine::SpriteMask> thisSpriteMask;
};

/// A collider under a character that stops the town's cars while it stands on a road.
class CarBlocker : public Engine::Component {
public:
    static void Describe(Engine::Type<CarBlocker>&) {}
    void Awake() override;
    void ToggleActive(bool isActive);

private:
    Engine::Ref<Engine::Collider> thisCollider;
};

class CharacterBase : public DropspotPiece {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        MovableObject::DescribeBase(type);
        type.Setting("character", &CharacterBase::character)
            .Setting("DrinkOver", &CharacterBase::DrinkOver)
            .Setting("PopcornOver", &CharacterBase::PopcornOver)
            .Setting("CharacterOverWater", &CharacterBase::CharacterOverWater)
            .Setting("characterObjectOffsetY", &CharacterBase::characterObjectOffsetY);
    }
    static void Describe(Engine::Type<CharacterBase>& type) { DescribeBase(type); }

    void Awake() override;
    void Start() override;

    const std::vector<Engine::Ref<MovableObject>>* HeldObjects() const override { return &parentedObjects; }
    const std::vector<Engine::Ref<MovableObject>>& ParentedObjects() const { return parentedObjects; }
    virtual void AddObjectToParent(MovableObject& newObject, bool isAddingAtLoadTime);
    void RemoveAsParentedObject(MovableObject& removedObject);
    void RemoveFromTowel();
    void MoveToStoryPosition(glm::vec3 storyPosition) override;
    CharacterName Character() const { return character; }
    /// Whether this is one of the town's pets, whose own sound answers a bone.
    virtual bool IsPet() const { return false; }

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    void OnDragging(Engine::PointerEventData& eventData) override;
    void OnDragEnded(Engine::PointerEventData& eventData) override;
    bool IsWaterHit() override;
    /// A plain character takes a beach towel, the ticket office, a door or a
    /// hair dryer.
    bool CheckIfOverDropspot() override;
    /// Hovers the spot under the character when it is of one of these kinds.
    bool ProbeSpotOf(std::initializer_list<SpotKind> kinds);
    void PlaceOnDropSpot() override;
    virtual void SavePosition();
    glm::vec2 LoadPosition() const;
    void CheckRoad();
    void ShowWater();

    Engine::LayerMask roadLayerMask;
    CharacterName character = CharacterName::Vuve;
    Engine::SoundName DrinkOver = "[None]";
    Engine::SoundName PopcornOver = "[None]";
    Engine::SoundName CharacterOverWater = "[None]";
    Engine::Ref<CharacterWaterOverlay> scriptCharacterWaterOverlay;
    Engine::Ref<CarBlocker> scriptCarBlocker;
    float characterObjectOffsetY = 0.2f;
    std::vector<Engine::Ref<MovableObject>> parentedObjects;
    bool isCheckingAtStart = false;
};

/// The main character, with two sounds of his own.
class TolvoBase : public CharacterBase {
public:
    static void Describe(Engine::Type<TolvoBase>& type) {
        DescribeBase(type);
        type.Setting("PooOver", &TolvoBase::PooOver).Setting("TicketOver", &TolvoBase::TicketOver);
    }
    void AddObjectToParent(MovableObject& newObject, bool isAddingAtLoadTime) override;

private:
    Engine::SoundName PooOver = "[None]";
    Engine::SoundName TicketOver = "[None]";
};

}  // namespace Tolvo::Map
