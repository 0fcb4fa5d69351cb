#pragma once
// A car the child built in the car shop, driving in the town in the colours
// it was painted.

#include "save/CarData.h"
#include "town/vehicles/CarBase.h"

#include <memory>

namespace Tolvo::Map {

class Car : public CarBase {
public:
    /// One painted part: its picture in each view, the side view's first.
    struct ThisCarParts {
        CarPartType typeOf = CarPartType::Stick1;
        std::vector<Engine::Ref<Engine::SpriteRenderer>> bothViewsParts;
        static void Describe(Engine::Fields<ThisCarParts>& fields) {
            fields("typeOf", &ThisCarParts::typeOf)("bothViewsParts", &ThisCarParts::bothViewsParts);
        }
    };

    static void Describe(Engine::Type<Car>& type) {
        DescribeBase(type);
        type.Setting("bothViewsPartsForColoring", &Car::bothViewsPartsForColoring);
    }

    void OnEnable() override {}
    /// Places the car and paints it from its record.
    void MakeCar(std::shared_ptr<CarData> carData);
    CarData* Record() const { return thisCarData.get(); }

protected:
    void SavePosition() override;

private:
    std::shared_ptr<CarData> thisCarData;
    std::vector<ThisCarParts> bothViewsPartsForColoring;
};

}  // namespace Tolvo::Map
