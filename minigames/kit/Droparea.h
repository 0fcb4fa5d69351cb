#pragma once
// A place in a shop that takes pieces anywhere inside it (the pet's stage,
// the customer's head, the till's drawer): a piece stays where it was let go,
// and the area keeps count of what lies in it.

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace Tolvo::Minigames {

class DropareaPiece;

class Droparea : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>&) {}

    virtual bool IsAbleToPlacePiece(DropareaPiece& piece) = 0;

    /// Places the piece when the area takes it; answers whether it did.
    bool TryPlacingPiece(DropareaPiece& piece);
    /// A piece is lifted off the area.
    void RemovingPiece(DropareaPiece& piece) { RemovePiece(piece); }
    Engine::Collider* GetCollider() const { return thisCollider2D.Get(); }

protected:
    friend class DropareaPiece;
    virtual void PlacingPiece(DropareaPiece& piece) = 0;
    virtual void RemovePiece(DropareaPiece& piece) = 0;
    void Awake() override;

    Engine::Ref<DropareaPiece> placedPiece;
    Engine::Ref<Engine::Node> thisUiRect;
    Engine::Ref<Engine::Collider> thisCollider2D;
};

}  // namespace Tolvo::Minigames
