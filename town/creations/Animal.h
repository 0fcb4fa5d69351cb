#pragma once
// A pet the child built in the animal shop, in the town: a character the
// child drags about, with the eyes and food pieces where they were put on
// it in the shop; it answers a bone or a poo dropped on it with a sound of
// its own, and keeps its place in its record.

#include "save/AnimalData.h"
#include "save/SavedEnumerations.h"
#include "town/characters/CharacterBase.h"

#include <memory>

namespace Tolvo::Map {

/// The base of the town's pets: a character with an outline that hoops and
/// windows of the same shape welcome, and its sounds for bones and poo.
class AnimalBase : public CharacterBase {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        CharacterBase::DescribeBase(type);
        type.Setting("PooOver", &AnimalBase::PooOver)
            .Setting("BoneOver", &AnimalBase::BoneOver)
            .Setting("shapeOf", &AnimalBase::shapeOf);
    }
    static void Describe(Engine::Type<AnimalBase>& type) { DescribeBase(type); }

    void AddObjectToParent(MovableObject& newObject, bool isAddingAtLoadTime) override;
    bool IsPet() const override { return true; }
    AnimalShape GetAnimalShape() const { return shapeOf; }
    StandingObject* CurrentHoop() const { return currentHoop.Get(); }

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    /// A pet also takes the hoops and windows, but not the ticket office.
    bool CheckIfOverDropspot() override {
        return ProbeSpotOf({SpotKind::AnimalHoopspot, SpotKind::AnimalWindowspot, SpotKind::BeachTowel,
                            SpotKind::HouseDoorspot, SpotKind::Hairdryer});
    }
    /// Sits in a window, or stands in a hoop, whose object then carries it.
    void PlaceOnDropSpot() override;

    Engine::Ref<StandingObject> currentHoop;
    Engine::SoundName PooOver = "[None]";
    Engine::SoundName BoneOver = "[None]";
    AnimalShape shapeOf = AnimalShape::free;
};

class Animal : public AnimalBase {
public:
    static void Describe(Engine::Type<Animal>& type) {
        DescribeBase(type);
        type.Setting("partTemplate", &Animal::partTemplate);
    }

    /// Places the pet from its record and puts its pieces on it.
    void MakeAnimal(std::shared_ptr<AnimalData> animalData);
    void SavePosition(bool isOnHoop);
    AnimalData* Record() const { return thisAnimalData.get(); }
    bool IsOnHoop() const { return isOnHoop; }
    /// The pieces made on the pet, in the record's order.
    const std::vector<Engine::Ref<Engine::Node>>& Parts() const { return parts; }

protected:
    void OnDragEnded(Engine::PointerEventData& eventData) override;
    void SavePosition() override { SavePosition(isOnHoop); }

private:
    void MakeParts();
    /// A pet saved standing in a hoop stands in it again.
    void FindSavedHoop();

    std::shared_ptr<AnimalData> thisAnimalData;
    Engine::Ref<Engine::Node> partTemplate;
    bool isOnHoop = false;
    std::vector<Engine::Ref<Engine::Node>> parts;
};

}  // namespace Tolvo::Map
