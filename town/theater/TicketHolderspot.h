#pragma once
// One holder of the row beside the town's theater on which the tickets hang.
// The holders are linked to their neighbours; a ticket brought to a taken
// holder moves on to the nearest free one, the left one when both are as near.

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

namespace Tolvo::Map {

class Ticket;

class TicketHolderspot : public Engine::Component {
public:
    static void Describe(Engine::Type<TicketHolderspot>& type) {
        type.Setting("previousSpot", &TicketHolderspot::previousSpot)
            .Setting("nextSpot", &TicketHolderspot::nextSpot)
            .Handler("RemoveFromScene", &TicketHolderspot::RemoveFromScene);
    }

    void Awake() override;

    /// Takes the ticket when free, else hands it to the nearest free holder;
    /// false when the whole row is taken and nobody took it.
    bool PlacePiece(Ticket& ticket);
    void PlacingPiece(Ticket& ticket);
    void RemovePiece(Ticket& ticket);
    bool IsPiecePlaced() const { return static_cast<bool>(placedTicket); }
    Ticket* PlacedTicket() const;
    glm::vec2 GetDropspotPosition() const { return glm::vec2(GetNode().WorldPosition()); }
    /// How many holders away the first free one lies on that side; 0 when none.
    int FindLeftCount(int index) const;
    int FindRightCount(int index) const;
    void PlaceLeft(Ticket& ticket);
    void PlaceRight(Ticket& ticket);
    Engine::Collider* GetDropspotCollider2D() const { return thisCollider2D.Get(); }
    void ToggleCollider(bool isEnabled);
    void RemoveFromScene() { GetNode().SetActive(false); }
    TicketHolderspot* PreviousSpot() const { return previousSpot.Get(); }
    TicketHolderspot* NextSpot() const { return nextSpot.Get(); }

private:
    bool FindFreeSpace(Ticket& ticket);
    /// Hangs the ticket on the first free holder walking one way.
    void PlaceAlong(Ticket& ticket, bool isGoingRight);

    Engine::Ref<TicketHolderspot> previousSpot;
    Engine::Ref<TicketHolderspot> nextSpot;
    Engine::Ref<Ticket> placedTicket;
    Engine::Ref<Engine::Collider> thisCollider2D;
};

}  // namespace Tolvo::Map
