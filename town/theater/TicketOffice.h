#pragma once
// The window of the theater's ticket office: a character brought there
// stands at it, drawn behind the counter.

#include "town/objects/Dropspot.h"

namespace Tolvo::Map {

class TicketOffice : public Dropspot {
public:
    static void Describe(Engine::Type<TicketOffice>& type) { DescribeBase(type); }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void PlacingPiece(DropspotPiece& piece) override;
    SpotKind Kind() const override { return SpotKind::TicketOffice; }

    /// A character at the window is drawn behind whatever stands in the
    /// town but over all of its ground, whose highest order is 16.
    static constexpr const char* windowSortingLayer = "Background";
    static constexpr int windowSortingOrder = 17;
};

}  // namespace Tolvo::Map
