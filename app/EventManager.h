#pragma once
// The bus through which the objects of one scene tell each other about a few
// moments: the town's star has played, a minigame blocks or allows touching,
// a town object is pressed or released, a radio is switched, a shelf slides
// in, the toy coin payment is complete. Static only; never made.

#include "app/BusEvent.h"

namespace Tolvo {

class EventManager {
public:
    EventManager() = delete;

    /// A handler without an argument.
    using TriggeredEvent = BusEvent<>::Handler;
    /// A handler of one flag.
    using Interaction = BusEvent<bool>::Handler;

    static inline BusEvent<> StarAnimationFinished;
    static inline BusEvent<bool> ObjectInteraction;
    static inline BusEvent<bool> DraggingAction;
    static inline BusEvent<bool> MusicPlaying;
    static inline BusEvent<bool> ShelfMoving;
    static inline BusEvent<bool> CoinPaymentSucessfull;

    static void SetStarAnimationFinished() { StarAnimationFinished.Raise(); }
    static void SetObjectInteraction(bool isInteracting) { ObjectInteraction.Raise(isInteracting); }
    static void SetObjectBeingDragged(bool isDragged) { DraggingAction.Raise(isDragged); }
    static void SetMusicPlaying(bool isPlaying) { MusicPlaying.Raise(isPlaying); }
    static void SetShelfMoving(bool isMoving) { ShelfMoving.Raise(isMoving); }
    static void TogglePaymentSuccess(bool isSuccessfull) { CoinPaymentSucessfull.Raise(isSuccessfull); }
};

}  // namespace Tolvo
