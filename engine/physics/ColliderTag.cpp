/*
 * Holds the fixed list of tag names and tests against it the tags read from YAML, so a new tag
 * must be added to TagNames before a scene can use it.
 */
#include "engine/physics/ColliderTag.h"

#include <algorithm>
#include <array>

namespace Tolvo::Engine {

namespace {

// A road tagged "Vertical" turns a car to its front view.
constexpr std::array<std::string_view, 5> TagNames = {ColliderTag::Untagged, "Car", "Boat", "Horizontal",
                                                      "Vertical"};

}  // namespace

// The match is exact, case included: "Car" is known, "car" is not.
bool ColliderTag::IsKnown(std::string_view name) {
    return std::find(TagNames.begin(), TagNames.end(), name) != TagNames.end();
}

bool Codec<ColliderTag>::Read(const YAML::Node& raw, LoadContext& context, ColliderTag& out) {
    YAML::Node yaml = context.Resolve(raw);
    // Reading into a local leaves out unchanged when the read fails or the tag is unknown.
    std::string name;
    if (!Codec<std::string>::Read(yaml, context, name)) {
        return false;
    }
    if (!ColliderTag::IsKnown(name)) {
        context.Error(yaml, "no tag '" + name + "'");
        return false;
    }
    out.name = std::move(name);
    return true;
}

}  // namespace Tolvo::Engine
