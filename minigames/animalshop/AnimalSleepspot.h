#pragma once
// The sleeping room's beds and starting places. A bed is made for one kind
// of animal and shows that animal's outline on its headboard; it takes any
// animal, but only its own falls asleep there, behind the curtain. A
// starting place is where an animal stands when the room opens.

#include "minigames/kit/Dropspot.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::AnimalShop {

class AnimalBase;

class AnimalSleepspot : public Dropspot {
public:
    static void Describe(Engine::Type<AnimalSleepspot>& type) {
        DescribeBase(type);
        type.Setting("typeOfAnimal", &AnimalSleepspot::typeOfAnimal);
    }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void RemovePiece(DropspotPiece* piece) override;

    AnimalType TypeOfAnimal() const { return typeOfAnimal; }
    bool IsAnimalSleeping() const { return isAnimalSleeping; }
    bool IsCurtainShown() const;

protected:
    void Awake() override;
    void PlacingPiece(DropspotPiece& piece) override;

private:
    void ShowCurtain(bool isShown);

    AnimalType typeOfAnimal = AnimalType::Shape1;
    Engine::Ref<Engine::Image> curtainImage;
    bool isAnimalSleeping = false;
};

class AnimalSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<AnimalSpawnspot>& type) { DescribeBase(type); }
    void SpawnAnimal(AnimalBase& newAnimal);
    AnimalBase* SpawnedAnimal() const { return spawnedAnimal.Get(); }

private:
    Engine::Ref<AnimalBase> spawnedAnimal;
};

}  // namespace Tolvo::Minigames::AnimalShop
