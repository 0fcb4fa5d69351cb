/*
 * Turns a single number, the distance along the lane, into a place on the track. Move() advances
 * and wraps that number, and Place() sets the node to the point PointAt() gives. Start() places
 * the node once, so it stands on the lane before any move.
 */
#include "town/rides/TrackFollower.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace Tolvo::Map {

using namespace Engine;

float TrackFollower::Length() const {
    return 4 * halfStraight + 2 * std::numbers::pi_v<float> * radius;
}

glm::vec2 TrackFollower::PointAt(float along) const {
    glm::vec2 middle = track ? glm::vec2(track->WorldPosition()) : glm::vec2(0);
    float length = Length();
    // fmod keeps the sign, so a negative distance needs one length added: with the default sizes,
    // -0.5 becomes about 6.64 and lands half a unit left of the middle.
    float d = std::fmod(along, length);
    if (d < 0) {
        d += length;
    }
    float turn = std::numbers::pi_v<float> * radius;
    // Along the bottom from the middle to the right, up the right turn, back
    // along the top, down the left turn and along the bottom to the start.
    if (d < halfStraight) {
        return middle + glm::vec2(d, -radius);
    }
    d -= halfStraight;
    if (d < turn) {
        // Dividing by the radius turns arc length into radians. With the defaults, 2 units along
        // leaves d = 1, an angle of about 0.43 and the point (1.45, 0.21) from the middle.
        float angle = -std::numbers::pi_v<float> / 2 + d / radius;
        return middle + glm::vec2(halfStraight + radius * std::cos(angle), radius * std::sin(angle));
    }
    d -= turn;
    if (d < 2 * halfStraight) {
        return middle + glm::vec2(halfStraight - d, radius);
    }
    d -= 2 * halfStraight;
    if (d < turn) {
        float angle = std::numbers::pi_v<float> / 2 + d / radius;
        return middle + glm::vec2(-halfStraight + radius * std::cos(angle), radius * std::sin(angle));
    }
    d -= turn;
    return middle + glm::vec2(-halfStraight + d, -radius);
}

void TrackFollower::Start() {
    Place();
}

void TrackFollower::Move(float units) {
    distance = std::fmod(distance + units, Length());
    Place();
}

void TrackFollower::Place() {
    glm::vec2 here = PointAt(distance);
    // A point slightly ahead shows the heading; the sprite is flipped while x falls.
    glm::vec2 ahead = PointAt(distance + 0.05f);
    GetNode().SetWorldPosition({here, GetNode().WorldPosition().z});
    if (auto* sprite = GetNode().GetComponentInChildren<SpriteRenderer>()) {
        sprite->SetFlipX(ahead.x < here.x);
    }
}

}  // namespace Tolvo::Map
