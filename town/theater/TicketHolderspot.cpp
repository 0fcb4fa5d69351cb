/*
 * Finds room for a ticket in a row of holders linked both ways. PlacePiece keeps the ticket here
 * if it can; otherwise FindFreeSpace measures both directions and PlaceAlong walks the chosen one.
 * The searches read placedTicket as the mark of a taken holder, so it must be set and cleared with
 * each move.
 */
#include "town/theater/TicketHolderspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/theater/Ticket.h"

namespace Tolvo::Map {

using namespace Engine;

void TicketHolderspot::Awake() {
    thisCollider2D = Ref<Collider>(GetNode().GetComponent<Collider>());
}

Ticket* TicketHolderspot::PlacedTicket() const {
    return placedTicket.Get();
}

bool TicketHolderspot::PlacePiece(Ticket& ticket) {
    // A ticket already hanging here is accepted again, so dropping it on its own holder does not
    // send it to a neighbour.
    if (!IsPiecePlaced() || placedTicket.Get() == &ticket) {
        PlacingPiece(ticket);
        return true;
    }
    return FindFreeSpace(ticket);
}

void TicketHolderspot::PlacingPiece(Ticket& ticket) {
    placedTicket = Ref<Ticket>(ticket);
    ticket.GetNode().SetParent(&GetNode(), true);
}

void TicketHolderspot::RemovePiece(Ticket& ticket) {
    // Only the ticket hanging here can free the holder; a call for another changes nothing.
    if (placedTicket.Get() != &ticket) {
        return;
    }
    Log::Info("REMOVING TICKET " + ticket.GetNode().Name() + " on spot " + GetNode().Name());
    placedTicket.Reset();
}

int TicketHolderspot::FindLeftCount(int index) const {
    int count = index;
    for (TicketHolderspot* spot = previousSpot.Get(); spot; spot = spot->previousSpot.Get()) {
        ++count;
        if (!spot->IsPiecePlaced()) {
            return count;
        }
    }
    // Zero can stand for none because, from index 0, a free holder counts at least 1: a taken
    // neighbour and then a free one give 2.
    return 0;
}

int TicketHolderspot::FindRightCount(int index) const {
    int count = index;
    for (TicketHolderspot* spot = nextSpot.Get(); spot; spot = spot->nextSpot.Get()) {
        ++count;
        if (!spot->IsPiecePlaced()) {
            return count;
        }
    }
    return 0;
}

bool TicketHolderspot::FindFreeSpace(Ticket& ticket) {
    int left = FindLeftCount(0);
    int right = FindRightCount(0);
    if (left == 0 && right == 0) {
        return false;  // the row is full: the ticket hangs nowhere
    }
    // Left 2 and right 1 goes right, 2 and 2 goes left, and a side with 0 is not chosen.
    if (left == 0 || (right != 0 && right < left)) {
        PlaceRight(ticket);
    } else {
        PlaceLeft(ticket);
    }
    return true;
}

void TicketHolderspot::PlaceLeft(Ticket& ticket) {
    PlaceAlong(ticket, false);
}

void TicketHolderspot::PlaceRight(Ticket& ticket) {
    PlaceAlong(ticket, true);
}

void TicketHolderspot::PlaceAlong(Ticket& ticket, bool isGoingRight) {
    TicketHolderspot* spot = isGoingRight ? nextSpot.Get() : previousSpot.Get();
    while (spot && spot->IsPiecePlaced()) {
        spot = isGoingRight ? spot->nextSpot.Get() : spot->previousSpot.Get();
    }
    if (!spot) {
        return;
    }
    // This makes the free spot the ticket's hovering holder. The ticket places itself by that
    // holder once more after PlacePiece returns true, and would otherwise land on the taken one.
    ticket.ManuallyPlaceOnDropspot(*spot);
    spot->PlacingPiece(ticket);
}

void TicketHolderspot::ToggleCollider(bool isEnabled) {
    if (Collider* collider = thisCollider2D.Get()) {
        collider->SetEnabled(isEnabled);
    }
}

}  // namespace Tolvo::Map
