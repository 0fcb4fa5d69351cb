#pragma once
// The parcels' place on the post car: any number of parcels ride there, and
// taking one out makes the car's bubble disappear.

#include "town/objects/Dropspot.h"

namespace Tolvo::Map {

class PostCar;

class PackageCarspot : public Dropspot {
public:
    static void Describe(Engine::Type<PackageCarspot>& type) { DescribeBase(type); }

    void Awake() override;
    /// Takes any parcel; the spot never counts as taken.
    bool IsAbleToPlacePiece(DropspotPiece& draggedPiece) override;
    void PlacingPiece(DropspotPiece& draggedPiece) override;
    void RemovePiece(DropspotPiece& pieceToRemove) override;

    PostCar* ScriptPostCar() const;

private:
    Engine::Ref<PostCar> scriptPostCar;
};

}  // namespace Tolvo::Map
