/*
 * Translates between layer names, numbers and mask bits through one table, in which a name's
 * position is its number and so its bit.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Log.h"

#include <array>

namespace Tolvo::Engine {

namespace {

// Numbered in the order the game met them; the numbers are not stored anywhere.
constexpr std::array<std::string_view, 8> LayerNames = {
    "Default", "Dropspot", "Droparea", "Characterspot", "Stage", "Road", "Water", "Movable",
};

}  // namespace

std::optional<int> Layers::NameToLayer(std::string_view name) {
    for (std::size_t layer = 0; layer < LayerNames.size(); ++layer) {
        if (LayerNames[layer] == name) {
            return static_cast<int>(layer);
        }
    }
    return std::nullopt;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(LayerNames.size())) {
        return {};
    }
    return LayerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
    return Layers::NameToLayer(name).value_or(-1);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        if (std::optional<int> layer = NameToLayer(name)) {
            // "Road" is 5 and "Water" is 6, so the two together give 32 | 64 = 96.
            mask |= MaskOf(*layer);
        } else {
            Log::Error("Unknown collider layer \"{}\"", name);
        }
    }
    return mask;
}

LayerMask Layers::MaskOf(int layer) {
    // Shifting a 32-bit value by a negative number or by 32 and more is undefined. Numbers 8 to 31
    // have no name but still get a bit.
    if (layer < 0 || layer >= Count) {
        return 0;
    }
    return LayerMask{1} << layer;
}

}  // namespace Tolvo::Engine
