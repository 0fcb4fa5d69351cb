#pragma once
// A boat the child built in the boat shop, sailing on the town's water: it
// wears the looks it was built with, follows the finger over the water along
// the water's map, slips behind the bridge and the boat shop's building, and
// keeps its place in its record.

#include "engine/audio/SoundSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/SpriteRenderer.h"
#include "save/BoatData.h"
#include "town/objects/DrivingObject.h"

#include <memory>
#include <vector>

namespace Tolvo::Map {

class Boat : public DrivingObject {
public:
    /// One part of the boat and the picture that shows its look.
    struct ThisBoatParts {
        BoatPartShape typeOf = BoatPartShape::Shape1;
        Engine::Ref<Engine::SpriteRenderer> variationSprite;
        static void Describe(Engine::Fields<ThisBoatParts>& fields) {
            fields("typeOf", &ThisBoatParts::typeOf)("variationSprite", &ThisBoatParts::variationSprite);
        }
    };

    static void Describe(Engine::Type<Boat>& type) {
        DescribeBase(type);
        type.Setting("BoatDrag", &Boat::BoatDrag)
            .Setting("carOffsetY", &Boat::carOffsetY)
            .Setting("partsVariations", &Boat::partsVariations);
    }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Places the boat and dresses its parts from its record.
    void MakeBoat(std::shared_ptr<BoatData> boatData);
    void SetMap(Engine::NavMeshSurface& waterMap);
    /// Under the bridge or the building the boat is drawn behind them.
    void GoingUnder(bool isUnder);

    BoatData* Record() const { return thisBoatData.get(); }
    const std::vector<ThisBoatParts>& PartsVariations() const { return partsVariations; }
    bool IsBoatUnder() const { return isBoatUnder; }
    bool IsPositionSaved() const { return isPositionSaved; }
    Engine::NavMeshAgent* Agent() const { return navAgent.Get(); }

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    void OnDragging(Engine::PointerEventData& eventData) override;
    void OnDragEnded(Engine::PointerEventData& eventData) override;

private:
    void OnBoatArrived();
    void SavePosition();

    Engine::Ref<Engine::NavMeshAgent> navAgent;
    glm::vec2 worldPosition{0};
    Engine::SoundName BoatDrag = "[None]";
    float carOffsetY = 0.2f;  // world units the boat rides above the finger
    std::shared_ptr<BoatData> thisBoatData;
    std::vector<ThisBoatParts> partsVariations;
    bool isBoatUnder = false;
    bool isPositionSaved = true;
};

}  // namespace Tolvo::Map
