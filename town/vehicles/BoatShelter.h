#pragma once
// What a boat passes under, the bridge or the boat shop's building: while a
// boat's collider is inside its trigger, the boat is drawn behind it.

#include "engine/physics/Collider.h"
#include "engine/scene/Types.h"

namespace Tolvo::Map {

class BoatShelter : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>&) {}

    void OnTriggerEnter(Engine::Collider& other) override { Cover(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { Cover(other, false); }

private:
    static void Cover(Engine::Collider& other, bool isUnder);
};

/// The bridge over the inlet.
class Bridge : public BoatShelter {
public:
    static void Describe(Engine::Type<Bridge>& type) { DescribeBase(type); }
};

/// The boat shop's building, which stands over the water.
class BoatShopBuilding : public BoatShelter {
public:
    static void Describe(Engine::Type<BoatShopBuilding>& type) { DescribeBase(type); }
};

}  // namespace Tolvo::Map
