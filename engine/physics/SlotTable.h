#pragma once

#include "engine/physics/PhysicsId.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Tolvo::Engine {

/// The world's store of bodies, colliders or joints: each lives in a slot that
/// ids name with a generation, so that an id of something destroyed never
/// reaches whatever later took its slot.
template <class Record, class Tag>
class SlotTable {
public:
    using Id = PhysicsId<Tag>;

    /// what names the records in the message of a refused id ("body").
    explicit SlotTable(const char* what) : what(what) {}

    Id Add(Record record) {
        std::uint32_t index;
        if (freeSlots.empty()) {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        } else {
            index = freeSlots.back();
            freeSlots.pop_back();
        }
        Slot& slot = slots[index];
        slot.record = std::move(record);
        return Id{index, slot.generation};
    }

    /// The record, or nothing for an empty or stale id.
    Record* Find(Id id) {
        if (id.index >= slots.size() || id.generation == 0) {
            return nullptr;
        }
        Slot& slot = slots[id.index];
        return slot.record && slot.generation == id.generation ? &*slot.record : nullptr;
    }
    const Record* Find(Id id) const { return const_cast<SlotTable*>(this)->Find(id); }

    /// The record; an empty or stale id throws std::invalid_argument.
    Record& Get(Id id) {
        Record* record = Find(id);
        if (record == nullptr) {
            throw std::invalid_argument(fmt::format("The physics {} is gone", what));
        }
        return *record;
    }
    const Record& Get(Id id) const { return const_cast<SlotTable*>(this)->Get(id); }

    void Remove(Id id) {
        if (Find(id) == nullptr) {
            return;
        }
        Slot& slot = slots[id.index];
        slot.record.reset();
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        freeSlots.push_back(id.index);
    }

    /// The id of the record that lives in a slot now.
    Id IdAt(std::uint32_t index) const { return Id{index, slots[index].generation}; }

    /// Calls visit(id, record) for every live record, in slot order.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::uint32_t index = 0; index < slots.size(); ++index) {
            if (slots[index].record) {
                visit(IdAt(index), *slots[index].record);
            }
        }
    }

private:
    struct Slot {
        std::optional<Record> record;
        std::uint32_t generation = 1;
    };

    const char* what;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};

}  // namespace Tolvo::Engine
