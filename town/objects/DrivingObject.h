#pragma once
// The base of the town's vehicles: it takes the drag and plays the drop
// sound; the driving itself belongs to the cars and boats. A vehicle does not
// grow or bounce when pressed.

#include "engine/audio/SoundSystem.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class DrivingObject : public StandingObject {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("ObjectPlacementSound", &DrivingObject::ObjectPlacementSound);
    }

    void SetDragYOffset(float offsetY) { dragOffsetY = offsetY; }
    float DragOffsetY() const { return dragOffsetY; }
    bool IsDragging() const { return isDragging; }

protected:
    void OnTouchDown(Engine::PointerEventData&) override {}
    void OnTouchUp(Engine::PointerEventData&) override {}
    void HandleBeginDrag(Engine::PointerEventData& eventData) final;
    void HandleDrag(Engine::PointerEventData& eventData) final;
    void HandleEndDrag(Engine::PointerEventData& eventData) final;
    virtual void OnDragStarted(Engine::PointerEventData& eventData) = 0;
    virtual void OnDragging(Engine::PointerEventData& eventData) = 0;
    virtual void OnDragEnded(Engine::PointerEventData& eventData) = 0;

    float dragOffsetY = 0;
    bool isDragging = false;
    Engine::PointerEventData tempData;
    Engine::SoundName ObjectPlacementSound = "[None]";
};

}  // namespace Tolvo::Map
