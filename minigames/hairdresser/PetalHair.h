#pragma once
// A petal the child carries from its stack to the customer's head: it turns
// to point away from the head while carried, snaps onto the circle around the
// head at the nearest angle with its mirrored twin on the other side, and may
// be lifted again to go elsewhere or back to its stack.

#include "engine/ui/PointerEvents.h"
#include "minigames/kit/DropareaPiece.h"
#include "save/SavedEnumerations.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tolvo::Minigames::Hairdresser {

class HairArea;
class PetalsSpawnspot;

class PetalHair : public DropareaPiece, public Engine::PointerDownHandler {
public:
    static void Describe(Engine::Type<PetalHair>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &PetalHair::typeOf)
            .Setting("oppositePetal", &PetalHair::oppositePetal)
            .Setting("scaleUpValue", &PetalHair::scaleUpValue)
            .Setting("petalDragOffset", &PetalHair::petalDragOffset);
    }

    void Start() override;
    void SetSpawnSpot(Spawnspot& slot) override;
    void OnPointerDown(Engine::PointerEventData& data) override;

    /// Snaps the petal and its twin onto the free angle slot nearest the
    /// drop; answers false, changing nothing, when that slot is taken.
    bool CanSetPetalOnStage();
    /// Its side of landing on the head.
    void PlacedOnStage();
    /// Its side of being lifted off the head.
    void TakenFromStage();
    /// Frees its slot and takes its twin back onto it.
    void RemovingFromStage();
    void ScaleUp();
    void ScaleDown();
    /// Its place on the head, canvas units / 100.
    glm::vec2 GetPetalPosition() const;
    /// Its twin's place on the head, canvas units / 100 (the twin is moved
    /// beside the petal under the head first).
    glm::vec2 GetOpositePetalPosition();
    glm::quat GetPetalRotation() const;
    glm::quat GetOpositePetalRotation();
    void ToogleObjectActive(bool isActive);
    void ToogleActive(bool isActive) { SetObjectInteraction(isActive); }
    void BackToSpawnPoint(float zRotation);

    /// The petal's angle around the head while carried: degrees from straight
    /// up, positive to the left.
    float CurrentAngle() const { return currentAngle; }
    float ClosestDropangle() const { return closestDropangle; }
    PetalsSpawnspot* SpawnPlace() const;
    Engine::Node* OppositePetal() const { return oppositePetal.Get(); }

    PetalHairType typeOf = PetalHairType::Type1;

protected:
    void Awake() override;
    void OnDragging(Engine::PointerEventData& data) override;
    void OnDragEnded(Engine::PointerEventData& data) override;
    void PlaceOnDropSpot(Droparea& area) override;

private:
    /// Turns the petal so that its up points away from the head.
    void FaceAwayFromHead();
    /// The twin moves under the petal's parent, keeping its place on the screen.
    void MoveTwinBesidePetal();

    Engine::Ref<Engine::Node> oppositePetal;
    Engine::Ref<PetalsSpawnspot> spawnPlace;
    glm::vec2 dropPlacementPosition{0};
    float currentAngle = 0;      // degrees
    float closestDropangle = 0;  // degrees
    glm::vec2 direction{0};
    float circleBigRadius = 0;  // world units
    float theta = 0;            // radians
    Engine::Ref<HairArea> scriptHairArea;
    float scaleUpValue = 1.1f;
    float petalDragOffset = 50;  // canvas units above the finger
};

}  // namespace Tolvo::Minigames::Hairdresser
