#pragma once
// A shop piece that goes onto a drop spot: while dragged it looks for a spot
// under itself and lights it up; let go, it sits on the spot that takes it or
// goes back to where it came from.

#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "minigames/kit/DraggableObject.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/Spawnspot.h"

namespace Tolvo::Minigames {

class DropspotPiece : public DraggableObject {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        DraggableObject::DescribeBase(type);
        type.Handler("DropPlacement", &DropspotPiece::DropPlacement);
    }

    virtual void SetSpawnSpot(Spawnspot& spot);
    /// Probes at the piece's own place; the spot found becomes the hovered one.
    bool IsDropspotHit(Dropspot*& spot);
    void DropPlacement() { PlaceOnDropSpot(); }
    virtual void PlaceOnDropSpot();

    Dropspot* HoverOverDropspot() const { return hoverOverDropspot.Get(); }
    Spawnspot* SpawnSpot() const { return spawnSpot.Get(); }

protected:
    void Awake() override;
    void OnDragStarted(Engine::PointerEventData& data) override;
    void OnDragging(Engine::PointerEventData& data) override;
    void OnDragEnded(Engine::PointerEventData& data) override;
    virtual void ReturnToSpawnPoint();
    void SetImageVisible(bool isVisible);
    /// The spot lets go of the lifted piece, which still hovers over it, and
    /// the piece takes the spot's taken pivot.
    void LiftFromDropspot(Dropspot& spot);
    /// The spot under a world point, or none.
    Dropspot* ProbeDropspot(glm::vec2 point);

    Engine::Ref<Engine::Image> thisImage;
    Engine::LayerMask dropspotLayerMask;
    Engine::RaycastHit2D dropspotHit;
    Engine::Ref<Dropspot> hoverOverDropspot;
    Engine::Ref<Spawnspot> spawnSpot;
};

}  // namespace Tolvo::Minigames
