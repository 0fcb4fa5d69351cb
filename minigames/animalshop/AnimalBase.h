#pragma once
// One animal of the sleeping room: the child drags it into a bed, where it
// sleeps when the bed is its own and only lies down when it is another's;
// let go anywhere else it falls to the floor from where it was let go.

#include "minigames/kit/DropspotPiece.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames {
class FallingBehaviour;
}

namespace Tolvo::Minigames::AnimalShop {

class AnimalAnimator;

class AnimalBase : public DropspotPiece {
public:
    static void Describe(Engine::Type<AnimalBase>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &AnimalBase::typeOf)
            .Setting("floorShadow", &AnimalBase::floorShadow)
            .Setting("dragOffsetY", &AnimalBase::dragOffsetY);
    }

    void SetSpawnSpot(Spawnspot& spot) override;
    void PlaceOnDropSpot() override;
    /// Told by the bed it was put in: its own bed or another's.
    void AnimalPlacedOnBed(bool isCorrectBed);

    AnimalType TypeOf() const { return typeOf; }
    bool IsDragged() const { return isDragged; }
    AnimalAnimator* Animator() const;

protected:
    void Awake() override;
    void OnDragStarted(Engine::PointerEventData& data) override;
    void OnDragEnded(Engine::PointerEventData& data) override;
    void OnObjectStanding() override;
    void ReturnToSpawnPoint() override;

private:
    Engine::Ref<FallingBehaviour> scriptFallingBehaviour;
    AnimalType typeOf = AnimalType::Shape1;
    Engine::Ref<Engine::Image> floorShadow;
    Engine::Ref<AnimalAnimator> scriptAnimalAnimator;
    float dragOffsetY = 150;  // canvas units
    bool isDragged = false;
};

}  // namespace Tolvo::Minigames::AnimalShop
