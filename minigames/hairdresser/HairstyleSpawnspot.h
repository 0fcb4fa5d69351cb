#pragma once
// A card's place on the card shelf: the card rests there, lifting it stops
// the cards' round of pulses, and going back there it shrinks to rest again.

#include "minigames/kit/Spawnspot.h"

namespace Tolvo::Minigames::Hairdresser {

class Hairstyle;

class HairstyleSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<HairstyleSpawnspot>& type) { DescribeBase(type); }

    void Start() override;
    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Hairstyle> blueprint;
};

}  // namespace Tolvo::Minigames::Hairdresser
