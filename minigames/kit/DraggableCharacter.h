#pragma once
// A character the child carries to a character spot (Vuve to the bed). It
// has no home to go back to: refused, it stops standing, so that a falling
// behaviour drops it, and its subclass decides where it goes.

#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "minigames/kit/Characterspot.h"
#include "minigames/kit/DraggableObject.h"

namespace Tolvo::Minigames {

class DraggableCharacter : public DraggableObject {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        DraggableObject::DescribeBase(type);
    }

    Characterspot* HoverOverCharacterspot() const { return hoverOverCharacterspot.Get(); }

protected:
    void Awake() override;
    void OnDragStarted(Engine::PointerEventData& data) override;
    void OnDragging(Engine::PointerEventData& data) override;
    void OnDragEnded(Engine::PointerEventData& data) override;
    virtual void PlaceOnDropSpot();
    /// Where a refused character goes; nowhere in particular in the kit.
    virtual void PlaceElsewhere() {}

    Engine::LayerMask characterspotLayerMask;
    Engine::RaycastHit2D characterspotHit;
    Engine::Ref<Characterspot> hoverOverCharacterspot;
};

}  // namespace Tolvo::Minigames
