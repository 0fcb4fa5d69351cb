#pragma once
// The base of everything a link can point at: nodes and components. Each
// object has a slot in one table; a link remembers the slot and the slot's
// generation, so a link to an object that is gone tests false instead of
// dangling.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tolvo::Engine {

/// Thrown when code follows an empty link or a link whose target is gone.
class DeadLink : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ObjectId {
    std::uint32_t index = 0;  // 0 is never a real slot
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }

    /// The live object in a slot, or nullptr when the slot's generation moved on.
    static Object* Find(ObjectId id);

private:
    ObjectId id;
};

}  // namespace Tolvo::Engine
