#pragma once
// The services that live for the whole run and that start-up hands to the
// app: the save store (the saved game and the preferences).

#include "engine/store/SaveStore.h"

#include <memory>

namespace Tolvo {

class AppServices {
public:
    static void UseStore(std::shared_ptr<Engine::SaveStore> store);
    /// The run's store; raises when start-up gave none.
    static Engine::SaveStore& Store();
    static bool HasStore();
};

}  // namespace Tolvo
