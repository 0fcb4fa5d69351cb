#include "town/spots/AnimalHoopspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/creations/Animal.h"

namespace Tolvo::Map {

namespace {

/// The pet spots' rule: a free place takes any pet, and greets one of its shape.
bool WelcomesPet(Dropspot& spot, DropspotPiece& piece, AnimalShape shape, const Engine::SoundName& greeting) {
    if (spot.IsPiecePlaced()) {
        return false;
    }
    auto* pet = dynamic_cast<AnimalBase*>(&piece);
    if (!pet) {
        Engine::Log::Info("Cant get Animal base component from " + piece.GetNode().Name());
        return false;
    }
    if (pet->GetAnimalShape() == shape) {
        Engine::SoundSystem::Main().Play(greeting);
    }
    return true;
}

}  // namespace

bool AnimalHoopspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    return WelcomesPet(*this, piece, hoopShape, PlacementSuccess);
}

bool AnimalWindowspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    return WelcomesPet(*this, piece, windowShape, PlacementSuccess);
}

}  // namespace Tolvo::Map
