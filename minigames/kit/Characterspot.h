/*
 * Base for places that hold one character at a time. A derived class supplies the acceptance rule
 * and may override the hover, placing and removal hooks, while TryPlacingPiece fixes their order:
 * check, then place.
 */
#pragma once
// A place in a shop for a character the child carries there (Vuve's bed):
// it holds one character and decides whether it takes the one brought.

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

namespace Tolvo::Minigames {

class DraggableCharacter;

class Characterspot : public Engine::Component {
public:
    // A template, so that a derived class can add these handlers to its own type description.
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        type.Handler("RemoveFromScene", &Characterspot::RemoveFromScene)
            .Handler("RemoveCollider", &Characterspot::RemoveCollider);
    }

    virtual bool IsAbleToPlacePiece(DraggableCharacter& character) = 0;
    virtual void DraggableHoveringOver(DraggableCharacter& character) { (void)character; }
    virtual void DraggableExitingHover(DraggableCharacter& character) { (void)character; }
    // Frees the place for the next character. An override has to reset placedCharacter as well, or
    // TryPlacingPiece goes on refusing.
    virtual void RemoveCharacter() { placedCharacter.Reset(); }

    bool TryPlacingPiece(DraggableCharacter& character);
    bool IsCharacterPlaced() const { return static_cast<bool>(placedCharacter); }
    DraggableCharacter* PlacedCharacter() const { return placedCharacter.Get(); }
    glm::vec2 GetDropspotPosition() const;
    Engine::Collider* GetDropspotCollider2D() const { return thisCollider2D.Get(); }
    void RemoveFromScene();
    void RemoveCollider();

protected:
    void Awake() override;
    // Called only after both checks have passed; an override should still store the character,
    // since IsCharacterPlaced reads that reference.
    virtual void PlacingCharacter(DraggableCharacter& character);

    Engine::Ref<DraggableCharacter> placedCharacter;
    Engine::Ref<Engine::Node> thisUiRect;
    Engine::Ref<Engine::Collider> thisCollider2D;
};

}  // namespace Tolvo::Minigames
