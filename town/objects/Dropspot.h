#pragma once
// The town's spots and the pieces dropped on them: a towel, a door, the ticket
// office, a hair dryer, a hoop. A spot holds one piece and decides whether it
// takes it; a piece looks for a spot under itself while it is dragged.

#include "engine/physics/Collider.h"
#include "town/objects/MovableObject.h"

namespace Tolvo::Map {

class DropspotPiece;

/// What a spot is, for the characters that test for the kinds they sit on.
enum class SpotKind {
    Other,
    BeachTowel,
    TicketOffice,
    HouseDoorspot,
    Hairdryer,
    AnimalHoopspot,
    AnimalWindowspot
};

class Dropspot : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>&) {}

    void Awake() override;

    virtual bool IsAbleToPlacePiece(DropspotPiece& draggedPiece) = 0;
    virtual void DraggableHoveringOver(DropspotPiece&) {}
    virtual void DraggableExitingHover(DropspotPiece&) {}
    virtual bool TryPlacingPiece(DropspotPiece& draggedPiece);
    virtual void PlacingPiece(DropspotPiece& draggedPiece);
    virtual void RemovePiece(DropspotPiece& pieceToRemove);
    virtual void KickOutOccupant();

    /// The kind of spot, for characters.
    virtual SpotKind Kind() const { return SpotKind::Other; }
    /// Where a character placed here goes in the tree, and how it is turned.
    virtual Engine::Node& CharacterParent() { return GetNode(); }
    virtual float CharacterZRotation() const { return 0; }

    bool IsPiecePlaced() const { return static_cast<bool>(placedPiece); }
    DropspotPiece* PlacedPiece() const { return placedPiece.Get(); }
    glm::vec2 GetDropspotPosition() const { return glm::vec2(GetNode().WorldPosition()); }
    Engine::Collider* GetDropspotCollider2D() const { return thisCollider2D.Get(); }
    void RemoveFromScene() { GetNode().SetActive(false); }
    void ToggleCollider(bool isEnabled);

protected:
    Engine::Ref<DropspotPiece> placedPiece;
    Engine::Ref<Engine::Collider> thisCollider2D;
};

class DropspotPiece : public MovableObject {
public:
    void Awake() override;

protected:
    void OnDragging(Engine::PointerEventData& eventData) override;
    virtual bool CheckIfOverDropspot() = 0;
    virtual void PlaceOnDropSpot();
    /// The spot under a world point, or none.
    Dropspot* SpotAt(glm::vec2 point) const;

    Engine::Ref<Engine::SpriteRenderer> thisSprite;
    Engine::LayerMask dropspotLayerMask;
    glm::vec2 worldPosition{0};
    Engine::Ref<Dropspot> hoverOverDropspot;
};

/// The town's spawn spot base; the town's loaders place creations by it.
class Spawnspot : public Engine::Component {
public:
    virtual void TakePiece() {}
    virtual void ReturnPiece() {}
    glm::vec2 GetSpawnPosition() const { return glm::vec2(GetNode().WorldPosition()); }
};

}  // namespace Tolvo::Map
