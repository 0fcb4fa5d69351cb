#pragma once
// What a collider's node is, for the code that meets it: a "Car" at the car
// wash, a "Boat" under the bridge, a "Horizontal" road under a car. Scene
// files give it as a collider's "tag"; an unknown tag is reported with the
// file and line.

#include "engine/scene/Codec.h"

#include <string>
#include <string_view>

namespace Tolvo::Engine {

struct ColliderTag {
    std::string name = Untagged;

    static constexpr const char* Untagged = "Untagged";
    /// Whether the game has a tag of that name.
    static bool IsKnown(std::string_view name);
};

template <>
struct Codec<ColliderTag> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, ColliderTag& out);
};

}  // namespace Tolvo::Engine
