/*
 * Holds the one store and the one message sink that all guarded reads and writes share, and builds
 * a default store at the first call that finds none. A caught failure is logged with its technical
 * text, then handed over as the player's message.
 */
#include "save/StoreCall.h"

#include "engine/core/Log.h"

namespace Tolvo {
namespace {

struct Backend {
    std::shared_ptr<Engine::SaveStore> store;
    StoreCall::ErrorSink sink;
};

// A local static is built on first use, so callers need not care about initialisation order.
Backend& Get() {
    static Backend backend;
    return backend;
}

}  // namespace

void StoreCall::Use(std::shared_ptr<Engine::SaveStore> store, ErrorSink sink) {
    Get().store = std::move(store);
    Get().sink = std::move(sink);
}

Engine::SaveStore& StoreCall::Store() {
    Backend& backend = Get();
    if (!backend.store) {
        backend.store = std::make_shared<Engine::SaveStore>(Engine::StoreFolders::FromEnvironment());
    }
    return *backend.store;
}

void StoreCall::HandOver(const std::string& message) {
    if (Get().sink) {
        Get().sink(message);
    } else {
        Engine::Log::Error("{}", message);
    }
}

void StoreCall::Failed(const Engine::StoreError& error, const char* message) {
    Engine::Log::Warning("Save store: {}", error.what());
    HandOver(message);
}

}  // namespace Tolvo
