#include "town/theater/Ticket.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "town/theater/TicketHolderspot.h"

namespace Tolvo::Map {

using namespace Engine;

void Ticket::Awake() {
    StickerObject::Awake();
    dropspotLayerMask = LayerMask::GetMask("Dropspot");
    if (Collider* collider = thisCollider.Get()) {
        collider->SetTrigger(true);
    }
    GetNode().SetWorldPosition({LoadPosition(), 0});
}

void Ticket::Start() {
    dragOffsetY = ticketOffsetY;
    IsOverDropspot(true);
}

TicketHolderspot* Ticket::HoveringDropspot() const {
    return hoveringDropspot.Get();
}

bool Ticket::IsOverDropspot(bool atLoadTime) {
    glm::vec3 at = GetNode().WorldPosition();
    dropspotHit = Physics2D::OverlapPoint({at.x, at.y + ticketOffsetY}, dropspotLayerMask);
    TicketHolderspot* holder =
        dropspotHit ? dropspotHit->GetNode().GetComponent<TicketHolderspot>() : nullptr;
    // A full row takes nobody: the ticket is then let go as outside it.
    if (holder) {
        hoveringDropspot = Ref<TicketHolderspot>(*holder);
        if (holder->PlacePiece(*this)) {
            if (!atLoadTime) {
                SoundSystem::Main().Play(PlacedOnHolder);
            }
            PlaceOnDropSpot();
            return true;
        }
    }
    if (!atLoadTime) {
        SoundSystem::Main().Play(PlacedOutsideHolder);
    }
    PlaceElsewhere();
    return false;
}

void Ticket::PlaceOnDropSpot() {
    TicketHolderspot* holder = hoveringDropspot.Get();
    if (!holder) {
        return;
    }
    glm::vec2 at = holder->GetDropspotPosition();
    GetNode().SetWorldPosition({at.x, at.y - dragOffsetY, 0});
    if (SpriteRenderer* sprite = thisSpriteRenderer.Get()) {
        sprite->SetSortingLayerName(holderSortingLayer);
        sprite->SetSortingOrder(holderSortingOrder);
    }
}

void Ticket::PlaceElsewhere() {
    if (SpriteRenderer* sprite = thisSpriteRenderer.Get()) {
        sprite->SetSortingLayerName("Default");
        sprite->SetSortingOrder(0);
    }
    hoveringDropspot.Reset();
}

void Ticket::ManuallyPlaceOnDropspot(TicketHolderspot& spot) {
    hoveringDropspot = Ref<TicketHolderspot>(spot);
    PlaceOnDropSpot();
}

void Ticket::LeaveHolder() {
    // The place a ticket hangs on is held as a ticket holder, so a drop spot of another kind ("Dropspot
    // is not TicketHolder") cannot be met here.
    if (TicketHolderspot* holder = hoveringDropspot.Get()) {
        holder->RemovePiece(*this);
    }
}

void Ticket::OnDragStarted(PointerEventData& eventData) {
    StickerObject::OnDragStarted(eventData);
    LeaveHolder();
}

void Ticket::OnDragEnded(PointerEventData&) {
    bool isOnHolder = IsOverDropspot(false);
    SavePosition();
    if (!isOnHolder) {
        SetInFrontOnCharacter(false);
    }
}

void Ticket::MoveToStoryPosition(glm::vec3 storyPosition) {
    // The holder it hung on is free again once a story has moved it away.
    LeaveHolder();
    StickerObject::MoveToStoryPosition(storyPosition);
    IsOverDropspot(false);
}

}  // namespace Tolvo::Map
