/*
 * Reads layer names from scene files into a layer number or a mask. ReadLayer handles one name for
 * both codecs, and writes its output only on success.
 */
#include "engine/physics/PhysicsLayer.h"

namespace Tolvo::Engine {

namespace {

bool ReadLayer(const YAML::Node& yaml, LoadContext& context, int& out) {
    std::string name;
    if (!Codec<std::string>::Read(yaml, context, name)) {
        return false;
    }
    std::optional<int> layer = Layers::NameToLayer(name);
    if (!layer) {
        context.Error(yaml, "no physics layer '" + name + "'");
        return false;
    }
    out = *layer;
    return true;
}

}  // namespace

bool Codec<PhysicsLayer>::Read(const YAML::Node& yaml, LoadContext& context, PhysicsLayer& out) {
    return ReadLayer(context.Resolve(yaml), context, out.index);
}

bool Codec<LayerMask>::Read(const YAML::Node& raw, LoadContext& context, LayerMask& out) {
    YAML::Node yaml = context.Resolve(raw);
    // Anything but a list is read as a single name: "Water" is layer 6 and gives the mask 64.
    if (!yaml.IsSequence()) {
        int layer = 0;
        if (!ReadLayer(yaml, context, layer)) {
            return false;
        }
        out = Layers::MaskOf(layer);
        return true;
    }
    LayerMask mask = 0;
    bool ok = true;
    for (const YAML::Node& entry : yaml) {
        int layer = 0;
        if (ReadLayer(context.Resolve(entry), context, layer)) {
            mask |= Layers::MaskOf(layer);
        } else {
            // Reading goes on after a bad name, so that each one is reported. The good names still
            // reach the mask, though the result is false.
            ok = false;
        }
    }
    out = mask;
    return ok;
}

}  // namespace Tolvo::Engine
