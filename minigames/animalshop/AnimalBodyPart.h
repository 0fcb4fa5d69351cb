#pragma once
// The pet's eyes and food pieces: ten copies of each kind wait stacked at
// their place on the parts shelf, and the child puts them anywhere on the
// body. While one copy is carried, its place shows none.

#include "minigames/kit/ShelfPiece.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::AnimalShop {

class AnimalBodyPartspot;

class AnimalBodyPart : public ShelfAreaPiece {
public:
    static void Describe(Engine::Type<AnimalBodyPart>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &AnimalBodyPart::typeOf)
            .Setting("partDragOffset", &AnimalBodyPart::partDragOffset);
    }

    void Start() override;
    void SetSpawnSpot(Spawnspot& spot) override;
    void PlacedOnStage();
    void TakenFromStage();
    /// Lets the part be touched or not, and keeps it so whatever the bus says.
    void ToggleActivity(bool isActive);
    /// Fades the part to show that the body is full, or back.
    void ToggleImageTransparency(bool isTransparent);
    void ToogleObjectActive(bool isActive);

    AnimalPartType TypeOf() const { return typeOf; }
    AnimalBodyPartspot* SpawnPlace() const { return spawnPlace.Get(); }

private:
    AnimalPartType typeOf = AnimalPartType::Eye1;
    Engine::Ref<AnimalBodyPartspot> spawnPlace;
    float partDragOffset = 150;  // canvas units
};

class AnimalBodyPartspot : public Spawnspot {
public:
    static void Describe(Engine::Type<AnimalBodyPartspot>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &AnimalBodyPartspot::typeOf);
    }

    void SpawnBodyPart(AnimalBodyPart& newBodyPart);
    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    void ToogleOtherPartsActive(bool isActive);

    AnimalPartType TypeOf() const { return typeOf; }
    const std::vector<Engine::Ref<AnimalBodyPart>>& SpawnedParts() const { return spawnedParts; }

private:
    AnimalPartType typeOf = AnimalPartType::Eye1;
    std::vector<Engine::Ref<AnimalBodyPart>> spawnedParts;
};

}  // namespace Tolvo::Minigames::AnimalShop
