/*
 * Sets up a parcel, either in the post car or at its saved place, and carries it from drop spot to
 * drop spot. hoverOverDropspot links the steps: CheckIfOverDropspot points it at the car, a drag
 * start takes the parcel off that spot, and a drag end offers the parcel to the spot it is over.
 * What the parcel is saved under is its node's name, so the name must be set before MakeAPackage
 * and must not change later.
 */
#include "town/post/Package.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "save/DataManager.h"
#include "town/post/PackageCarspot.h"
#include "town/post/PostBoxspot.h"
#include "town/shops/PostOfficeMap.h"

namespace Tolvo::Map {

using namespace Engine;

void Package::MakeAPackage(int postBoxNumber, int postBoxPackagePlace, int packageTypeIndex,
                           int packageVariationIndex) {
    postBox = postBoxNumber;
    packagePlace = postBoxPackagePlace;
    // The area may be missing: the parcel is still placed, but keeps the pictures it has.
    PostOfficeMap* area = PostOfficeMap::Instance();
    if (DataManager::IsPackageInCar(GetNode().Name())) {
        if (Node* spawnPoint = area ? area->GetParentSpawnPoint() : nullptr) {
            GetNode().SetParent(spawnPoint, false);
            GetNode().SetLocalPosition({0, 0, 0});
        }
        CheckIfOverDropspot();
    } else {
        GetNode().SetWorldPosition({LoadPosition(), 0});
    }
    if (!area) {
        return;
    }
    // The collider fits the picture (autoSize), so it follows the parcel's own shape.
    if (SpriteRenderer* picture = thisSpriteRenderer.Get()) {
        picture->SetSprite(area->GetPackageSprite(packageTypeIndex, packageVariationIndex));
    }
    // Boxes count from 1 and label pictures from 0, so box 3 shows label 2.
    if (SpriteRenderer* label = labelSprite.Get()) {
        label->SetSprite(area->GetLabelSprite(postBox - 1));
    }
}

bool Package::CheckIfOverDropspot() {
    PackageCarspot* carspot = GetScene().FindObjectOfType<PackageCarspot>(true);
    if (!carspot) {
        Log::Error("Cant find package carspot");
        return false;
    }
    // Remembering the spot here lets the first drag take the parcel off the car, though no drag
    // has put it there.
    hoverOverDropspot = Ref<Dropspot>(*carspot);
    carspot->PlacingPiece(*this);
    return true;
}

glm::vec2 Package::LoadPosition() const {
    return DataManager::LoadMovableObjectPosition(GetNode().Name(), GetNode().WorldPosition());
}

void Package::SavePosition() {
    DataManager::SaveMovableObjectPosition(GetNode().WorldPosition(), GetNode().Name());
}

// Lowers the parcel from where it lies now, so a second call would lower it again: local y 0
// becomes -0.05, then -0.1.
void Package::MovePackageDown() {
    glm::vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({at.x, at.y - lowering, 0});
}

void Package::OnDragStarted(PointerEventData&) {
    if (DataManager::IsPackageInCar(GetNode().Name())) {
        DataManager::ToogleSavePackageInCar(GetNode().Name(), false);
    }
    if (Dropspot* spot = hoverOverDropspot.Get()) {
        spot->DraggableHoveringOver(*this);
        spot->RemovePiece(*this);
    }
}

void Package::OnDragEnded(PointerEventData&) {
    if (Dropspot* spot = hoverOverDropspot.Get(); spot && spot->TryPlacingPiece(*this)) {
        PlaceOnDropSpot();
        DataManager::ToogleSavePackageInCar(GetNode().Name(), true);
    }
    // Runs after a refused drop too, so a parcel left lying in the town keeps its place.
    SavePosition();
}

// The kind of spot decides what follows: the car carries the parcel on, a post box opens it and
// puts the node out of use. With no spot both casts give null and only the base's part is done.
void Package::PlaceOnDropSpot() {
    DropspotPiece::PlaceOnDropSpot();
    Dropspot* spot = hoverOverDropspot.Get();
    if (auto* carspot = dynamic_cast<PackageCarspot*>(spot)) {
        SetParent(carspot->GetNode());
        GetNode().SetWorldPosition({carspot->GetDropspotPosition(), 0});
    } else if (auto* postBoxspot = dynamic_cast<PostBoxspot*>(spot)) {
        DataManager::OpenePackage(GetNode().Name());
        glm::vec2 at = postBoxspot->GetDropspotPosition();
        if (PostOfficeMap* area = PostOfficeMap::Instance()) {
            area->ActivatePackage(postBox, packagePlace, at.x, at.y);
        }
        GetNode().SetActive(false);
        SoundSystem::Main().Play(PlaceOnPostbox);
    }
}

}  // namespace Tolvo::Map
