/*
 * Keeps one shared save store in a function-local static that UseStore replaces, HasStore tests
 * and Store dereferences, so UseStore must run before Store does.
 */
#include "app/AppServices.h"

#include <stdexcept>

namespace Tolvo {
namespace {
std::shared_ptr<Engine::SaveStore>& Held() {
    static std::shared_ptr<Engine::SaveStore> store;
    return store;
}
}  // namespace

void AppServices::UseStore(std::shared_ptr<Engine::SaveStore> store) {
    Held() = std::move(store);
}

Engine::SaveStore& AppServices::Store() {
    if (!Held()) {
        throw std::logic_error("no save store was set up");
    }
    return *Held();
}

bool AppServices::HasStore() {
    return Held() != nullptr;
}

}  // namespace Tolvo
