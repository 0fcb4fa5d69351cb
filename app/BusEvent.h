#pragma once
// One event of the bus: an ordered list of handlers, each an object and one
// of its methods. Subscribing appends (the same handler twice is called
// twice); unsubscribing removes the last equal entry; a raise calls the list
// as it was when the raise began, in subscription order. The list is
// replaced whole on each change, by compare and exchange.

#include "engine/scene/Object.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Tolvo {

template <class... Args>
class BusEvent {
public:
    /// A handler: an object together with one of its methods.
    struct Handler {
        Engine::ObjectId owner;
        std::type_index type = typeid(void);
        std::array<unsigned char, 16> method{};
        std::function<void(Args...)> call;

        bool SameAs(const Handler& other) const {
            return owner == other.owner && type == other.type && method == other.method;
        }
    };

    template <class T>
    static Handler Make(T& object, void (T::*method)(Args...)) {
        Handler handler;
        handler.owner = object.Id();
        handler.type = typeid(T);
        static_assert(sizeof(method) <= 16);
        std::memcpy(handler.method.data(), &method, sizeof(method));
        T* target = &object;
        handler.call = [target, method](Args... args) { (target->*method)(args...); };
        return handler;
    }

    void Add(const Handler& handler) {
        auto current = list.load();
        while (true) {
            auto next = std::make_shared<std::vector<Handler>>(current ? *current : std::vector<Handler>{});
            next->push_back(handler);
            if (list.compare_exchange_weak(current, std::shared_ptr<const std::vector<Handler>>(next))) {
                return;
            }
        }
    }

    void Remove(const Handler& handler) {
        auto current = list.load();
        while (true) {
            if (!current) {
                return;
            }
            auto next = std::make_shared<std::vector<Handler>>(*current);
            bool found = false;
            for (auto it = next->rbegin(); it != next->rend(); ++it) {
                if (it->SameAs(handler)) {
                    next->erase(std::next(it).base());
                    found = true;
                    break;
                }
            }
            if (!found) {
                return;
            }
            if (list.compare_exchange_weak(current, std::shared_ptr<const std::vector<Handler>>(next))) {
                return;
            }
        }
    }

    template <class T>
    void Add(T& object, void (T::*method)(Args...)) {
        Add(Make(object, method));
    }
    template <class T>
    void Remove(T& object, void (T::*method)(Args...)) {
        Remove(Make(object, method));
    }

    /// Calls every handler of the list as it is now. A handler whose object
    /// is gone is passed over; a handler that throws ends the raise.
    void Raise(Args... args) const {
        auto snapshot = list.load();
        if (!snapshot || snapshot->empty()) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            if (Engine::Object::Find(handler.owner)) {
                handler.call(args...);
            }
        }
    }

    std::size_t Count() const {
        auto snapshot = list.load();
        return snapshot ? snapshot->size() : 0;
    }
    void Clear() { list.store(nullptr); }

private:
    std::atomic<std::shared_ptr<const std::vector<Handler>>> list;
};

}  // namespace Tolvo
