#pragma once
// The window of the theater's ticket office: a character brought there
// stands at it, drawn behind the counter, and is drawn as before once it
// leaves.

#include "town/objects/Dropspot.h"

#include <string>

namespace Tolvo::Map {

class TicketOffice : public Dropspot {
public:
    static void Describe(Engine::Type<TicketOffice>& type) { DescribeBase(type); }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void PlacingPiece(DropspotPiece& piece) override;
    void RemovePiece(DropspotPiece& pieceToRemove) override;
    void KickOutOccupant() override;
    SpotKind Kind() const override { return SpotKind::TicketOffice; }

    /// A character at the window is drawn behind whatever stands in the
    /// town but over all of its ground, whose highest order is 16.
    static constexpr const char* windowSortingLayer = "Background";
    static constexpr int windowSortingOrder = 17;

private:
    /// Draws the character that leaves the window as it was drawn before it
    /// came; a layer that its drag has changed meanwhile stays.
    void ReturnToTown(DropspotPiece& piece) const;

    std::string occupantSortingLayer = "Default";
    int occupantSortingOrder = 0;
};

}  // namespace Tolvo::Map
