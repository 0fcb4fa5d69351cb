#pragma once
// Lets a shop piece that the child let go drop to the floor of the scene and
// lie there until it is picked up again (car parts, sleeping animals, fruit
// actors). The fall speeds up as it goes; a piece below the floor rises back.

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

namespace Tolvo::Minigames {

class DraggableObject;

class FallingBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<FallingBehaviour>& type) {
        type.Setting("fallSpeed", &FallingBehaviour::fallSpeed)
            .Setting("fallingCoeficient", &FallingBehaviour::fallingCoeficient)
            .Setting("floorCollider", &FallingBehaviour::floorCollider);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The floor to fall to; none keeps the one there is.
    void SetFloorCollider(Engine::Collider* newCollider);
    Engine::Collider* FloorCollider() const { return floorCollider.Get(); }
    float FallingTime() const { return fallingTime; }

protected:
    bool HasHitGround() const;

private:
    /// Moves the piece over the floor when it was let go beside it, so that
    /// it lands instead of hanging at the floor's edge.
    void KeepOverFloor();
    void Move(glm::vec3 by);

    Engine::Ref<DraggableObject> thisDraggable;
    Engine::Ref<Engine::Node> thisUiRect;
    Engine::Ref<Engine::Collider> floorCollider;
    float fallSpeed = 981;  // canvas units
    float fallingTime = 0;  // seconds
    glm::vec3 fallVector{0};
    int fallingCoeficient = 5;
    bool isFloorColliderSet = false;
    // How far inside the floor's ends a piece let go beside it is kept.
    static constexpr float floorEndInset = 1;  // canvas units
};

class DropspotPiece;

/// Lets a falling drop-spot piece land in an empty spot that it passes and
/// that takes it.
class DropspotFallBehaviour : public Engine::Component {
public:
    static void Describe(Engine::Type<DropspotFallBehaviour>&) {}
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<DropspotPiece> thisDropspotPiece;
};

}  // namespace Tolvo::Minigames
