#pragma once
// Moves a thing along a closed racing track: two straights joined by two
// half circles about the track's middle, driven anticlockwise. The mini racer
// rides it while a finger holds it.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

namespace Tolvo::Map {

class TrackFollower : public Engine::Component {
public:
    static void Describe(Engine::Type<TrackFollower>& type) {
        type.Setting("track", &TrackFollower::track)
            .Setting("halfStraight", &TrackFollower::halfStraight)
            .Setting("radius", &TrackFollower::radius)
            .Setting("distance", &TrackFollower::distance);
    }

    void Start() override;
    /// Moves on along the track by that many world units, facing the way it goes.
    void Move(float units);
    /// The world point that far along the lane from its start, the bottom middle.
    glm::vec2 PointAt(float along) const;
    float Length() const;
    float Distance() const { return distance; }

private:
    void Place();

    Engine::Ref<Engine::Node> track;  // the middle of the track
    float halfStraight = 1;           // world units, half of one straight
    float radius = 0.5f;              // world units, of the lane's turns
    float distance = 0;               // world units along the lane from its start
};

}  // namespace Tolvo::Map
