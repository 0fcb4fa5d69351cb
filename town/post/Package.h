#pragma once
// A parcel that the post office sent to the town: it waits in the post car
// with its box's number on its label; the child drags it out and drops it
// on the post box of that number, where it opens and leaves its toy beside
// the box for good. A wrong box does not take it.

#include "town/objects/Dropspot.h"

#include <string>

namespace Tolvo::Map {

class Package : public DropspotPiece {
public:
    static void Describe(Engine::Type<Package>& type) {
        MovableObject::DescribeBase(type);
        type.Setting("labelSprite", &Package::labelSprite)
            .Setting("PlaceOnPostbox", &Package::PlaceOnPostbox);
    }

    /// Called once by the post office's area right after the parcel is made:
    /// box 1 to 9, place 1 or 2, and the shape's and the picture's indexes.
    void MakeAPackage(int postBoxNumber, int postBoxPackagePlace, int packageTypeIndex,
                      int packageVariationIndex);
    glm::vec2 LoadPosition() const;
    void SavePosition();
    /// The newest parcel lies a little lower than the others in the car.
    void MovePackageDown();

    int PostBox() const { return postBox; }
    int PackagePlace() const { return packagePlace; }
    Dropspot* HoveredSpot() const { return hoverOverDropspot.Get(); }

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    void OnDragEnded(Engine::PointerEventData& eventData) override;
    /// Puts the parcel in the post car, as when it arrives.
    bool CheckIfOverDropspot() override;
    void PlaceOnDropSpot() override;

private:
    static constexpr float lowering = 0.05f;  // world units

    Engine::Ref<Engine::SpriteRenderer> labelSprite;
    int postBox = 1;
    int packagePlace = 1;
    Engine::SoundName PlaceOnPostbox = "[None]";
};

}  // namespace Tolvo::Map
