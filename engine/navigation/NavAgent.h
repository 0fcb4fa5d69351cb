#pragma once

#include "engine/navigation/NavAgentSettings.h"
#include "engine/navigation/NavMesh.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Tolvo::Engine {

/// Drives one vehicle over a NavMesh towards where it is sent: a car along
/// the roads towards the finger, a boat over the water. It keeps its own
/// position; the caller moves it with Update once a frame and copies the
/// position (and, for the picture's facing, the velocity) to the vehicle.
class NavAgent {
public:
    NavAgent() = default;
    explicit NavAgent(const NavAgentSettings& settings);

    /// The mesh it drives on; a new mesh ends the path.
    void SetMesh(std::shared_ptr<const NavMesh> mesh);
    const std::shared_ptr<const NavMesh>& Mesh() const { return mesh; }

    /// A setting below 0 or not finite, or a speed or acceleration of 0, is
    /// logged and refused.
    void SetSettings(const NavAgentSettings& settings);
    const NavAgentSettings& Settings() const { return settings; }

    /// Sets off for the point of the mesh nearest to the point, keeping the
    /// speed it has. A point it cannot reach sends it to the nearest point it
    /// can. False, with no path, when it is disabled, has no mesh (logged) or
    /// the point is too far from the mesh.
    bool SetDestination(glm::vec2 point);
    /// Halts where it is and forgets its path.
    void Stop();

    /// True from SetDestination until it arrives or stops.
    bool HasPath() const { return hasPath; }
    /// How far it still has to go along its path, in units; 0 without a path.
    float RemainingDistance() const;
    /// True while it stands still with nowhere to go.
    bool IsStopped() const { return !hasPath; }
    /// The end of its path (the reachable point nearest to where it was sent).
    glm::vec2 Destination() const { return destination; }

    /// A disabled agent stops, refuses destinations and does not move.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

    /// Moves it along its path by a frame of the game's clock. True exactly
    /// once for each destination: in the update in which it arrives (the path
    /// then ends), or in the first update after it was sent where it already
    /// stood.
    bool Update(float seconds);

    /// Puts it at the point of the mesh nearest to the point (at the point
    /// itself without a mesh) and ends its path. Call it whenever something
    /// other than the agent moved the vehicle. False, and no move, when the
    /// point is not finite.
    bool Warp(glm::vec2 point);

    glm::vec2 Position() const { return position; }
    /// Units per second; zero while it stands.
    glm::vec2 Velocity() const;
    /// The way it faces, in radians counter-clockwise from +x; it turns
    /// towards the way it moves at its angular speed.
    float Heading() const { return heading; }

private:
    void Arrive();
    /// Moves it up to a distance along the path.
    void Advance(float distance);
    void TurnHeading(float seconds);

    NavAgentSettings settings;
    std::shared_ptr<const NavMesh> mesh;
    bool enabled = true;
    glm::vec2 position{0, 0};
    float heading = 0;  // radians
    float speed = 0;    // units per second along the path
    glm::vec2 direction{0, 0};
    bool hasPath = false;
    /// Sent to where it already stands: it arrives at the next update.
    bool arrivesAtOnce = false;
    /// The corners still ahead, the next one first.
    std::vector<glm::vec2> corners;
    glm::vec2 destination{0, 0};
};

}  // namespace Tolvo::Engine
