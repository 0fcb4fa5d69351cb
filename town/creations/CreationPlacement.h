#pragma once
// What the town's creations (pets, pizzas, hairstyles, houses, trees) share:
// each stands where its record says, a new one comes out at its shop with
// the star over it, and each builds its pieces from copies of one piece.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "save/CreationRecord.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Tolvo::Map {

class HouseMap;

class CreationPlacement {
public:
    CreationPlacement() = delete;

    /// A record already shown puts its creation at its saved place; a new one
    /// puts it at its shop's spawn place, is marked shown, asks for the star
    /// and saves the place.
    static void Place(Engine::Node& creation, const CreationRecord& record, HouseMap* shop,
                      const std::function<void()>& markShown, const std::function<void()>& savePosition);

    /// Makes `count` copies of the piece beside it and lets `dress` give copy
    /// i its picture and place; a copy without a picture is left out with
    /// `noPictureError`. The piece itself is hidden afterwards.
    static void BuildParts(
        Engine::Node& partTemplate, std::size_t count, const std::string& noPictureError,
        const std::function<void(std::size_t, Engine::Node&, Engine::SpriteRenderer&)>& dress);
};

}  // namespace Tolvo::Map
