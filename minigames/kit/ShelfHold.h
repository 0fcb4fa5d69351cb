#pragma once
// What a piece lying on a scrolling shelf does with the finger that presses
// it, shared by the shelf's drop-spot pieces and drop-area pieces: pressed,
// it grows and holds the shelf, which then follows the finger sideways; left
// upwards above its centre, it is pulled out into a normal drag; left any
// other way, the drag is called off and it shrinks back.

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "minigames/kit/ShelfMover.h"

namespace Tolvo::Minigames {

template <class Piece>
class ShelfHold : public Piece,
                  public Engine::PointerDownHandler,
                  public Engine::PointerUpHandler,
                  public Engine::PointerExitHandler {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        Piece::DescribeBase(type);
        type.Setting("scaleUpValue", &ShelfHold::scaleUpValue)
            .Setting("scaleDownValue", &ShelfHold::scaleDownValue)
            .Setting("scaleTime", &ShelfHold::scaleTime);
    }

    void OnPointerDown(Engine::PointerEventData& data) override {
        if (this->isOnDropspot) {
            return;
        }
        pointerId = data.pointerId;
        ScaleUp();
        this->isLockedPosition = true;
        Shelf().SetCurrentMoverPiece(*this);
        if (resetsPreviousXOnPress) {
            previosPositionX = 0;
        }
    }

    void OnPointerUp(Engine::PointerEventData&) override {
        if (this->isOnDropspot) {
            return;
        }
        previosPositionX = 0;
        if (this->isLockedPosition) {
            ScaleDown();
            this->isLockedPosition = false;
            Shelf().ResetCurrentMoverPiece(*this);
        }
    }

    void OnPointerExit(Engine::PointerEventData& data) override {
        if (this->isOnDropspot || !this->isLockedPosition) {
            return;
        }
        ScreenRect rect = Tools::UiRectToScreenSpace(this->GetNode());
        topYposition = rect.y + rect.height / 2;
        if (data.position.y > topYposition) {
            if (Engine::Node* plane = this->draggingPlane.Get()) {
                this->SetParent(*plane);
                this->SetAsLastSybling();
            }
            OnPulledOut();
        } else {
            ScaleDown();
            this->hasDragStarted = false;
            OnLiftCancelled();
        }
        this->isLockedPosition = false;
        Shelf().ResetCurrentMoverPiece(*this);
    }

    void ScaleUp() { Engine::Tweens::Scale(this->GetNode(), scaleUpValue, scaleTime); }
    void ScaleDown() { Engine::Tweens::Scale(this->GetNode(), scaleDownValue, scaleTime); }

    void Update() override {
        if (!this->isLockedPosition) {
            return;
        }
        glm::vec2 pointer;
        if (!Engine::EventSystem::Get().FingerPosition(pointerId, pointer) || previosPositionX == pointer.x) {
            return;
        }
        if (previosPositionX != 0) {
            Shelf().MoveWithItem(pointer.x - previosPositionX, *this);
        }
        previosPositionX = pointer.x;
    }

protected:
    explicit ShelfHold(bool resetsPreviousXOnPress) : resetsPreviousXOnPress(resetsPreviousXOnPress) {}

    void Awake() override {
        Piece::Awake();
        scriptShelfMover = Engine::Ref<ShelfMover>(Tools::FindInParents<ShelfMover>(&this->GetNode()));
        if (!scriptShelfMover) {
            Engine::Log::Error("Cant find ShelfMover script");
        }
    }

    /// The piece leaves the shelf for a normal drag.
    virtual void OnPulledOut() {}
    /// The drag was called off; the piece stays where it lies.
    virtual void OnLiftCancelled() {}

    /// Strict: a shelf piece lies under a shelf.
    ShelfMover& Shelf() const { return *scriptShelfMover; }

    Engine::Ref<ShelfMover> scriptShelfMover;
    float previosPositionX = 0;
    float scaleUpValue = 1.1f;
    float scaleDownValue = 1;
    float scaleTime = 0.3f;  // seconds
    float topYposition = 0;

private:
    bool resetsPreviousXOnPress;
    int pointerId = 0;
};

}  // namespace Tolvo::Minigames
