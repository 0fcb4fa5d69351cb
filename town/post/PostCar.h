#pragma once
// The town's post car: it brings the parcels from the post office, stands
// at the post office when a new one has come, carries the parcels on its
// roof whichever way it faces, and shows in a bubble which post box the
// newest parcel goes to.

#include "engine/render/Sprite.h"
#include "town/vehicles/CarBase.h"

namespace Tolvo::Map {

class PackageCarspot;

class PostCar : public CarBase {
public:
    static void Describe(Engine::Type<PostCar>& type) {
        DescribeBase(type);
        type.Setting("packagePlaceHorizontal", &PostCar::packagePlaceHorizontal)
            .Setting("packagePlaceVertical", &PostCar::packagePlaceVertical)
            .Setting("bubbleImage", &PostCar::bubbleImage)
            .Setting("postboxImage", &PostCar::postboxImage)
            .Setting("bubbleStayTime", &PostCar::bubbleStayTime);
    }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void RemoveAsParentedObject(MovableObject& removedObject) override;

    /// Shows the bubble with a post box's picture for `bubbleStayTime`.
    void ShowPostBubble(const Engine::SpriteRef& postBoxSprite);
    void RemovePostBubble();

    bool IsBubbleVisible() const { return isBubbleVisible; }
    PackageCarspot* ScriptPackageCarspot() const;
    glm::vec3 CarPostOfficePosition() const { return carPostOfficePosition; }

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    void SetOrientation(bool isHorizontal) override;
    void SavePosition() override;

private:
    static constexpr float bubbleShowTime = 0.3f;  // seconds
    static constexpr float bubbleHideTime = 0.2f;  // seconds

    /// Turns the parcels' place with the side view, and back for the front view.
    void FaceParcels();
    Engine::Routine BubbleStaying();
    void FadeBubble(float alpha, float seconds);

    Engine::Ref<Engine::Node> packagePlaceHorizontal;
    Engine::Ref<Engine::Node> packagePlaceVertical;
    Engine::Ref<PackageCarspot> scriptPackageCartspot;
    glm::vec3 carPostOfficePosition{0};
    Engine::Ref<Engine::SpriteRenderer> bubbleImage;
    Engine::Ref<Engine::SpriteRenderer> postboxImage;
    bool isBubbleVisible = false;
    float bubbleStayTime = 10;  // seconds
};

}  // namespace Tolvo::Map
