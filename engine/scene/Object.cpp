/*
 * Keeps one table of slots that turns ids into live objects: construction takes a freed slot or
 * appends one, destruction empties the slot for reuse, and lookup compares generations to reject
 * stale ids.
 */
#include "engine/scene/Object.h"

namespace Tolvo::Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<std::uint32_t> free;
};

Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

Object::Object() {
    Table& table = GetTable();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    table.slots[index].object = this;
    id = ObjectId{index, table.slots[index].generation};
}

Object::~Object() {
    Table& table = GetTable();
    Slot& slot = table.slots[id.index];
    slot.object = nullptr;
    // Outdates every id handed out for this object: {3, 1} stops matching once slot 3 reaches
    // generation 2, even after a new object moves in.
    ++slot.generation;
    table.free.push_back(id.index);
}

Object* Object::Find(ObjectId id) {
    Table& table = GetTable();
    if (id.index == 0 || id.index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace Tolvo::Engine
