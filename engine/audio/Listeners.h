#pragma once
// A list of callbacks that may come and go while they are being called.

#include <functional>
#include <map>
#include <utility>

namespace Tolvo::Engine {

/// The listeners of one kind of notice: each added one gets a handle to
/// remove it by, and all are called in the order they were added. A listener
/// may add or remove listeners while it is called.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        int handle = nextHandle++;
        listeners[handle] = std::move(listener);
        return handle;
    }
    void Remove(int handle) { listeners.erase(handle); }

    void Notify(Args... args) const {
        auto current = listeners;
        for (auto& [handle, listener] : current) {
            listener(args...);
        }
    }

private:
    std::map<int, Listener> listeners;
    int nextHandle = 1;
};

}  // namespace Tolvo::Engine
