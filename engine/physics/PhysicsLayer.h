#pragma once
// Layers as scene files name them: a collider's layer ("layer: Dropspot") and
// a mask of layers ("eventMask: [Default, Movable]"). An unknown name is
// reported with the file and line.

#include "engine/physics/Layers.h"
#include "engine/scene/Codec.h"

namespace Tolvo::Engine {

/// The layer a collider lies on, which probes pick it by.
struct PhysicsLayer {
    int index = 0;  // "Default"
};

template <>
struct Codec<PhysicsLayer> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, PhysicsLayer& out);
};

/// One layer name or a list of them.
template <>
struct Codec<LayerMask> {
    static bool Read(const YAML::Node& yaml, LoadContext& context, LayerMask& out);
};

}  // namespace Tolvo::Engine
