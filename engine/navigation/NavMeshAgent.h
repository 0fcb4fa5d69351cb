#pragma once
// Drives a vehicle over a navigation map towards where it is sent: a car
// along the roads towards the finger, a boat over the water. Each frame it
// moves its node along its path; code, tweens or a scene that move the node
// put the agent there too (onto the nearest point of its map). Switched off,
// it stops and leaves its node alone.
//
//     NavMeshAgent: {surface: Roads, speed: 4, acceleration: 8, angularSpeed: 360, onDestinationReached:
//     Car/CarBase.Arrived}
//
// Speeds are in world units per second, the angular speed in degrees per
// second; the node's turn is left alone (the heading is for pictures that
// need it).

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

#include <string>

namespace Tolvo::Engine {

class NavMeshSurface;

class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type) {
        type.Setting("surface", &NavMeshAgent::surfaceName)
            .Setting("speed", &NavMeshAgent::speed)
            .Setting("acceleration", &NavMeshAgent::acceleration)
            .Setting("angularSpeed", &NavMeshAgent::angularSpeed)
            .Setting("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .Setting("onDestinationReached", &NavMeshAgent::onDestinationReached);
    }

    /// Sets off for the point of its map nearest to the world point, or the
    /// nearest it can reach. False, with no path, while it is switched off,
    /// has no map, or the point lies too far from the map.
    bool SetDestination(glm::vec2 point);
    /// Halts where it is and forgets its path.
    void Stop();
    bool HasPath() const { return agent.HasPath(); }
    /// How far it still has to go along its path, in world units; 0 without one.
    float RemainingDistance() const { return agent.RemainingDistance(); }
    bool IsStopped() const { return agent.IsStopped(); }
    /// The end of its path.
    glm::vec2 Destination() const { return agent.Destination(); }
    /// World units per second; zero while it stands.
    glm::vec2 Velocity() const { return agent.Velocity(); }
    /// The way it faces, in degrees counter-clockwise from +x.
    float Heading() const;

    /// Gives it the map it drives on; it ends the path and puts the agent on
    /// the new map where its node stands.
    void SetSurface(NavMeshSurface& surface);
    NavMeshSurface* Surface() const { return surface.Get(); }

    /// Raised once for each destination, in the frame it arrives (also when
    /// it was sent where it stood). Code listens with
    /// DestinationReached().AddListener(owner, callback).
    SceneEvent& DestinationReached() { return onDestinationReached; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    /// Takes the named surface's map once it exists.
    void FindSurface();
    /// Puts the agent where its node is when something else moved the node.
    void FollowNode();
    void ApplySettings();

    std::string surfaceName;
    float speed = 4;             // world units per second
    float acceleration = 8;      // world units per second squared
    float angularSpeed = 360;    // degrees per second
    float stoppingDistance = 0;  // world units
    SceneEvent onDestinationReached;

    NavAgent agent;
    Ref<NavMeshSurface> surface;
    /// Where the node stood after the agent last matched it.
    glm::vec2 nodePosition{0, 0};
    bool following = false;
};

}  // namespace Tolvo::Engine
