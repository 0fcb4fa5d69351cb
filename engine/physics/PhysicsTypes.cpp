/*
 * Makes the physics components and body types known by name, and has to run before a scene that
 * uses them is read.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace Tolvo::Engine {

void RegisterPhysicsTypes() {
    // The strings are what scene files say: changing one cuts off the scenes that use it, while
    // the C++ names may change freely.
    Enums::Register<BodyType>(
        {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}});
    Types::Register<Rigidbody2D>("Rigidbody2D");
    Types::Register<BoxCollider2D>("BoxCollider2D");
    Types::Register<CircleCollider2D>("CircleCollider2D");
    Types::Register<PolygonCollider2D>("PolygonCollider2D");
    Types::Register<EdgeCollider2D>("EdgeCollider2D");
    Types::Register<WheelJoint2D>("WheelJoint2D");
    Types::Register<PhysicsSettings>("PhysicsSettings");
    Types::Register<PhysicsRaycaster>("PhysicsRaycaster");
}

}  // namespace Tolvo::Engine
