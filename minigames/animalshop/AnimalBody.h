#pragma once
// A pet's body on the builder's stage, shown once its base was chosen, and
// the area on it that takes eyes and food pieces anywhere, up to ten.

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "minigames/kit/Droparea.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::AnimalShop {

class AnimalBodyPart;
class AnimalStagearea;

class AnimalBody : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimalBody>& type) { type.Setting("typeOf", &AnimalBody::typeOf); }

    void Awake() override;
    void ToogleActive(bool isActive);
    /// Shows the body and lets it take parts.
    void Activate();

    AnimalType TypeOf() const { return typeOf; }
    AnimalStagearea* StageArea() const { return stageArea.Get(); }

private:
    AnimalType typeOf = AnimalType::Shape1;
    Engine::Ref<Engine::Image> thisImage;
    Engine::Ref<Engine::Collider> thisCollider;
    Engine::Ref<AnimalStagearea> stageArea;
};

class AnimalStagearea : public Droparea {
public:
    static void Describe(Engine::Type<AnimalStagearea>& type) { DescribeBase(type); }

    void Start() override;
    bool IsAbleToPlacePiece(DropareaPiece& piece) override;

    int NumberOfPartsPlaced() const { return numberOfPartsPlaced; }
    const std::vector<Engine::Ref<AnimalBodyPart>>& PlacedAnimalParts() const { return placedAnimalParts; }

protected:
    void PlacingPiece(DropareaPiece& piece) override;
    void RemovePiece(DropareaPiece& piece) override;

private:
    int numberOfPartsPlaced = 0;
    int maxNumberOfParts = 0;
    std::vector<Engine::Ref<AnimalBodyPart>> placedAnimalParts;
};

}  // namespace Tolvo::Minigames::AnimalShop
