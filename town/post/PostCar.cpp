/*
 * Adds parcels and a post box bubble to the common car. Awake pairs the car with its parcel spot,
 * SetOrientation moves that spot between the side and front places, and LateUpdate keeps it facing
 * as the side picture does. The bubble stays until its wait ends, the car is dragged or something
 * is taken off it, all of which end in RemovePostBubble.
 */
#include "town/post/PostCar.h"

#include "engine/scene/Node.h"
#include "save/DataManager.h"
#include "town/post/PackageCarspot.h"

#include <cmath>

namespace Tolvo::Map {

using namespace Engine;

void PostCar::Awake() {
    CarBase::Awake();
    // Taken before the car is driven anywhere, since OnEnable brings the car back to this point.
    carPostOfficePosition = GetNode().WorldPosition();
    if (PackageCarspot* spot = GetNode().GetComponentInChildren<PackageCarspot>(true)) {
        scriptPackageCartspot = Ref<PackageCarspot>(*spot);
    }
}

PackageCarspot* PostCar::ScriptPackageCarspot() const {
    return scriptPackageCartspot.Get();
}

void PostCar::OnEnable() {
    // A new parcel has come: the car has just brought it, so it stands at the post office.
    if (DataManager::IsThereNewPackage()) {
        GetNode().SetWorldPosition(carPostOfficePosition);
        return;
    }
    CarBase::OnEnable();
}

void PostCar::LateUpdate() {
    CarBase::LateUpdate();
    if (isHorizontalOrientation) {
        FaceParcels();
    }
}

void PostCar::FaceParcels() {
    Node* side = horizontalImage.Get();
    Node* spot = scriptPackageCartspot ? &scriptPackageCartspot->GetNode() : nullptr;
    if (!spot) {
        return;
    }
    // On the side view the parcels' place faces the way the picture faces, so that under
    // the turned picture the parcels and their labels stay the right way round; on the
    // front view it is never turned.
    const bool isTurned = isHorizontalOrientation && side && side->LocalScale().x < 0;
    const float facing = isTurned ? -1.0f : 1.0f;
    glm::vec3 scale = spot->LocalScale();
    // Written only when the sign is wrong, so the size is kept and calling this every frame does
    // not flip it back and forth. With the picture at -1 and the spot at 0.8, the product is -0.8
    // and the spot becomes -0.8; next frame the product is 0.8 and nothing changes.
    if (scale.x * facing < 0) {
        spot->SetLocalScale({std::abs(scale.x) * facing, scale.y, scale.z});
    }
}

void PostCar::SetOrientation(bool isHorizontal) {
    CarBase::SetOrientation(isHorizontal);
    Node* place = isHorizontal ? packagePlaceHorizontal.Get() : packagePlaceVertical.Get();
    if (PackageCarspot* spot = scriptPackageCartspot.Get(); spot && place) {
        spot->GetNode().SetParent(place, false);
        spot->GetNode().SetLocalPosition({0, 0, 0});
    }
    // LateUpdate skips the front view, so a spot turned on the side view is set right here.
    FaceParcels();
}

void PostCar::SavePosition() {
    CarBase::SavePosition();
    DataManager::SavePostCarOrientation(isHorizontalOrientation, GetNode().Name());
}

void PostCar::OnDragStarted(PointerEventData& eventData) {
    CarBase::OnDragStarted(eventData);
    RemovePostBubble();
}

void PostCar::RemoveAsParentedObject(MovableObject& removedObject) {
    CarBase::RemoveAsParentedObject(removedObject);
    RemovePostBubble();
}

void PostCar::FadeBubble(float alpha, float seconds) {
    for (SpriteRenderer* picture : {bubbleImage.Get(), postboxImage.Get()}) {
        if (picture) {
            Tweens::Fade(picture->GetNode(), *picture, alpha, seconds);
        }
    }
}

void PostCar::ShowPostBubble(const SpriteRef& postBoxSprite) {
    if (SpriteRenderer* picture = postboxImage.Get()) {
        picture->SetSprite(postBoxSprite);
    }
    isBubbleVisible = true;
    FadeBubble(1, bubbleShowTime);
    Routines::Start(*this, "BubbleStaying", BubbleStaying());
}

Routine PostCar::BubbleStaying() {
    WaitSeconds staying(bubbleStayTime);
    co_await staying;
    RemovePostBubble();
}

void PostCar::RemovePostBubble() {
    if (!isBubbleVisible) {
        return;
    }
    // A wait left running could cut the next bubble short: with a 10 second stay, a bubble hidden
    // at 4 seconds and a new one shown at 6, the old wait would hide the new one after 4 seconds.
    Routines::Stop(*this, "BubbleStaying");
    isBubbleVisible = false;
    FadeBubble(0, bubbleHideTime);
}

}  // namespace Tolvo::Map
