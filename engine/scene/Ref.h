#pragma once
// A link to a node or component that never dangles: it tests false once its
// target is gone, and following an empty link throws DeadLink, which the
// engine catches and logs with the step that made it.

#include "engine/scene/Object.h"

#include <string>
#include <typeinfo>

namespace Tolvo::Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? target->Id() : ObjectId{}) {}
    Ref(T& target) : id(target.Id()) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id(other.Id()) {}

    /// The target, or nullptr when there is none.
    T* Get() const { return static_cast<T*>(Object::Find(id)); }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    ObjectId Id() const { return id; }
    void Reset() { id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id == b.id; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) {
            throw DeadLink(std::string("empty link to ") + typeid(T).name());
        }
        return *target;
    }

    ObjectId id;
};

}  // namespace Tolvo::Engine
