#pragma once

namespace Tolvo::Engine {

/// How a NavAgent moves, in world units and seconds.
struct NavAgentSettings {
    /// The fastest it goes, units per second.
    float speed = 4;
    /// How quickly it speeds up and brakes, units per second squared.
    float acceleration = 8;
    /// How quickly its heading turns to the way it moves, radians per second
    /// (one full turn a second).
    float angularSpeed = 6.2831853f;
    /// It has arrived when its path has no more than this left, in units.
    float stoppingDistance = 0;
};

}  // namespace Tolvo::Engine
