#pragma once
// A theater ticket of the town: the child hangs it on the row of holders
// beside the theater, where it stays also after a restart, or gives it to a
// character, who then holds it like any sticker.

#include "engine/audio/SoundSystem.h"
#include "engine/physics/Physics2D.h"
#include "town/characters/CharacterBase.h"
#include "town/stickers/StickerObject.h"

namespace Tolvo::Map {

class TicketHolderspot;

class Ticket : public StickerObject {
public:
    static void Describe(Engine::Type<Ticket>& type) {
        DescribeBase(type);
        type.Setting("ticketOffsetY", &Ticket::ticketOffsetY)
            .Setting("PlacedOnHolder", &Ticket::PlacedOnHolder)
            .Setting("PlacedOutsideHolder", &Ticket::PlacedOutsideHolder);
    }

    void Awake() override;
    void Start() override;
    void MoveToStoryPosition(glm::vec3 storyPosition) override;

    /// Hangs the ticket on the holder under it, or takes it off the row.
    bool IsOverDropspot(bool atLoadTime);
    void PlaceOnDropSpot();
    void PlaceElsewhere();
    void ManuallyPlaceOnDropspot(TicketHolderspot& spot);
    TicketHolderspot* HoveringDropspot() const;

    static constexpr const char* holderSortingLayer = "Background";
    /// A hung ticket is drawn behind whatever stands in the town but over
    /// all of the town's ground, whose highest order is the bridge's far
    /// railing (16).
    static constexpr int holderSortingOrder = 17;

protected:
    void OnDragStarted(Engine::PointerEventData& eventData) override;
    void OnDragEnded(Engine::PointerEventData& eventData) override;

private:
    /// Lets go of the holder the ticket hangs on, if any.
    void LeaveHolder();

    Engine::LayerMask dropspotLayerMask;
    Engine::Collider* dropspotHit = nullptr;
    Engine::Ref<TicketHolderspot> hoveringDropspot;
    float ticketOffsetY = 0.2f;  // world units
    Engine::SoundName PlacedOnHolder = "[None]";
    Engine::SoundName PlacedOutsideHolder = "[None]";
};

}  // namespace Tolvo::Map
