#pragma once
// A shop piece that goes anywhere inside a drop area: let go over an area
// that takes it, it stays just where it was let go and joins the area, so
// that the next piece let go on top of it still finds the area.

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Image.h"
#include "minigames/kit/DraggableObject.h"
#include "minigames/kit/Droparea.h"
#include "minigames/kit/Spawnspot.h"

#include <vector>

namespace Tolvo::Minigames {

class DropareaPiece : public DraggableObject {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        DraggableObject::DescribeBase(type);
    }

    virtual void SetSpawnSpot(Spawnspot& spot);
    Droparea* HoverOverDroparea() const { return hoverOverDroparea.Get(); }
    Spawnspot* SpawnSpot() const { return spawnSpot.Get(); }

protected:
    void Awake() override;
    void OnDragStarted(Engine::PointerEventData& data) override;
    void OnDragging(Engine::PointerEventData& data) override;
    void OnDragEnded(Engine::PointerEventData& data) override;
    virtual void PlaceOnDropSpot(Droparea& area);
    virtual void ReturnToSpawnPoint();
    void SetImageVisible(bool isVisible);

    /// Counts the drop areas the piece's collider overlaps now into
    /// `dropareaOverlapColliders`.
    void OverlapDropareas();
    /// The area of an overlapping collider: on its node or an ancestor.
    static Droparea* AreaOf(const Engine::Collider& collider);
    /// The area's answer: placed in it, or sent home.
    void PlaceInAreaOrReturn(Droparea& area);
    /// A lift that was called off while the piece still lies in its area
    /// (a shelf's sideways press): the area counts it again, or, when the
    /// area no longer takes it, the piece goes home.
    void KeepInAreaAfterCancelledLift();
    /// Puts the piece's colliders on a layer.
    void SetLayer(int layer);

    Engine::Ref<Engine::Image> thisImage;
    Engine::Ref<Engine::Collider> thisCollider;
    Engine::LayerMask contactFilter;
    std::vector<Engine::Collider*> dropareaOverlapColliders;
    int numberOfCollidersOverlaped = 0;
    int dropareaLayer = 0;
    int defaultLayer = 0;
    Engine::LayerMask stageLayerMask;
    Engine::Ref<Droparea> hoverOverDroparea;
    Engine::Ref<Spawnspot> spawnSpot;
};

}  // namespace Tolvo::Minigames
