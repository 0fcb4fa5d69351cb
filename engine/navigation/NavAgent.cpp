/*
 * Moves a point along the corners of a path found on a NavMesh, speeding up, braking and turning
 * on the way. SetDestination asks the mesh for the corners; Update then spends each frame's
 * distance on them through Advance and lets TurnHeading follow the direction Advance leaves
 * behind. Ending a path goes through Stop, which clears the corners and the speed but keeps
 * position, heading and direction. SetDestination needs a mesh, while Warp also works without one.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tolvo::Engine {

namespace {

// Nearer than this, in units, counts as there.
constexpr float ArrivalTolerance = 1e-4f;

bool IsFinite(glm::vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool IsValid(const NavAgentSettings& settings) {
    auto isFiniteAndNotNegative = [](float value) { return std::isfinite(value) && value >= 0; };
    return isFiniteAndNotNegative(settings.speed) && settings.speed > 0 &&
           isFiniteAndNotNegative(settings.acceleration) && settings.acceleration > 0 &&
           isFiniteAndNotNegative(settings.angularSpeed) && isFiniteAndNotNegative(settings.stoppingDistance);
}

// The same angle between minus and plus half a turn.
float Wrapped(float angle) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // Takes off whole turns: for 1.5 pi the floor of 1.25 is 1, which gives -0.5 pi.
    return angle - 2 * Pi * std::floor((angle + Pi) / (2 * Pi));
}

}  // namespace

NavAgent::NavAgent(const NavAgentSettings& settings) {
    SetSettings(settings);
}

void NavAgent::SetMesh(std::shared_ptr<const NavMesh> newMesh) {
    mesh = std::move(newMesh);
    // The corners were found on the old mesh. The position stays as it is, even if it lies off the
    // new one.
    Stop();
}

void NavAgent::SetSettings(const NavAgentSettings& newSettings) {
    if (!IsValid(newSettings)) {
        Log::Error(
            "Navigation agent settings refused: speed and acceleration must be above 0, the rest not below");
        return;
    }
    settings = newSettings;
}

bool NavAgent::SetDestination(glm::vec2 point) {
    if (!enabled) {
        return false;
    }
    if (!IsFinite(point)) {
        Log::Error("Navigation agent destination refused: not finite");
        return false;
    }
    if (mesh == nullptr) {
        Log::Error("Navigation agent has no mesh to find a way on");
        return false;
    }
    std::optional<NavPath> path = mesh->FindPath(position, point);
    if (!path) {
        return false;
    }
    destination = path->corners.back();
    corners = std::move(path->corners);
    // The path begins at the mesh point nearest the position, so the first corner usually is where
    // the agent stands. Off the mesh that corner stays, and the agent first drives to it.
    while (!corners.empty() && glm::distance(corners.front(), position) <= ArrivalTolerance) {
        corners.erase(corners.begin());
    }
    // Must come before RemainingDistance, which gives 0 without a path and would make every
    // destination count as reached.
    hasPath = true;
    arrivesAtOnce = false;
    if (RemainingDistance() <= settings.stoppingDistance + ArrivalTolerance) {
        Stop();
        // Set after Stop, which clears it.
        arrivesAtOnce = true;
    }
    return true;
}

void NavAgent::Stop() {
    hasPath = false;
    arrivesAtOnce = false;
    corners.clear();
    speed = 0;
}

float NavAgent::RemainingDistance() const {
    if (!hasPath || corners.empty()) {
        return 0;
    }
    float remaining = glm::distance(position, corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) {
        remaining += glm::distance(corners[i - 1], corners[i]);
    }
    return remaining;
}

void NavAgent::SetEnabled(bool isEnabled) {
    if (!isEnabled) {
        Stop();
    }
    enabled = isEnabled;
}

bool NavAgent::Update(float seconds) {
    if (!enabled || !std::isfinite(seconds) || seconds <= 0) {
        return false;
    }
    if (arrivesAtOnce) {
        arrivesAtOnce = false;
        return true;
    }
    if (!hasPath) {
        return false;
    }
    float toStop = RemainingDistance() - settings.stoppingDistance;
    // Also catches a stopping distance raised on the way, which can make toStop negative; the
    // square root below needs it positive.
    if (toStop <= ArrivalTolerance) {
        Arrive();
        return true;
    }
    // Speed up, but never so fast that it could not brake in time.
    float brakingSpeed = std::sqrt(2 * settings.acceleration * toStop);
    // With the default settings the braking speed is sqrt(2 * 8 * 1) = 4 at 1 unit from the stop,
    // just the top speed, and 2 at 0.25 units.
    speed = std::min({settings.speed, speed + settings.acceleration * seconds, brakingSpeed});
    float distance = speed * seconds;
    bool arrives = distance >= toStop - ArrivalTolerance;
    // Cut to toStop, so a long frame cannot overshoot.
    Advance(arrives ? toStop : distance);
    TurnHeading(seconds);
    if (arrives) {
        Arrive();
    }
    return arrives;
}

bool NavAgent::Warp(glm::vec2 point) {
    if (!IsFinite(point)) {
        Log::Error("Navigation agent warp refused: not finite");
        return false;
    }
    position = mesh != nullptr ? mesh->NearestPoint(point).value_or(point) : point;
    Stop();
    return true;
}

glm::vec2 NavAgent::Velocity() const {
    return hasPath ? direction * speed : glm::vec2(0, 0);
}

void NavAgent::Arrive() {
    Stop();
}

void NavAgent::Advance(float distance) {
    while (distance > 0 && !corners.empty()) {
        glm::vec2 stretch = corners.front() - position;
        float length = glm::length(stretch);
        // A corner right at the position has no direction; the last one is kept instead of
        // dividing by 0.
        if (length > 0) {
            direction = stretch / length;
        }
        if (length <= distance) {
            position = corners.front();
            corners.erase(corners.begin());
            // What is left goes into the next stretch: with 5 to go and the corner 3 away, 2 are
            // spent beyond it.
            distance -= length;
        } else {
            position += direction * distance;
            distance = 0;
        }
    }
}

void NavAgent::TurnHeading(float seconds) {
    // Nothing has moved yet, and atan2 of zeros would turn the heading to +x.
    if (direction == glm::vec2(0, 0)) {
        return;
    }
    // Wrapping picks the short way: from heading 3 to -3 the difference of -6 becomes about 0.28.
    float turn = Wrapped(std::atan2(direction.y, direction.x) - heading);
    float mostTurn = settings.angularSpeed * seconds;
    heading = Wrapped(heading + std::clamp(turn, -mostTurn, mostTurn));
}

}  // namespace Tolvo::Engine
