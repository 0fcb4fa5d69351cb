#pragma once
// How a shop's building brings out what the child made there when the town
// opens: one creation for each stored record, in the order of the ring's
// slots up to the first empty one, each copied from the template of its
// kind and handed its record.

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"

#include <string>
#include <vector>

namespace Tolvo::Map {

class CreationLoader {
public:
    CreationLoader() = delete;

    /// The template of the first entry of a shop's table whose `ofType` is
    /// the given type; none when the table has no such entry.
    template <class Entry, class Type>
    static const Engine::TemplateRef* TemplateOfType(const std::vector<Entry>& table,
                                                     Engine::TemplateRef Entry::*templateOfEntry, Type type) {
        for (const Entry& entry : table) {
            if (entry.ofType == type) {
                return &(entry.*templateOfEntry);
            }
        }
        return nullptr;
    }

    /// Makes each record's creation under `parent`. `templateOf` gives a
    /// record's template (none: the record is left out without a word); a
    /// copy without the kind's component is reported with `notMadeError`
    /// and left out. Each creation made is added to `made` and then handed
    /// its record by `make`.
    template <class Creation, class Records, class TemplateOf, class Make>
    static void MakeAll(const Records& records, Engine::Node* parent, Engine::Scene& scene,
                        TemplateOf templateOf, const std::string& notMadeError,
                        std::vector<Engine::Ref<Creation>>& made, Make make) {
        for (const auto& record : records) {
            if (!record) {
                break;  // the first empty slot ends the walk
            }
            const Engine::TemplateRef* chosen = templateOf(*record);
            if (!chosen) {
                continue;
            }
            Engine::Node* copy = Engine::SceneBuilder::Instantiate(*chosen, parent, scene);
            Creation* creation = copy ? copy->GetComponent<Creation>() : nullptr;
            if (!creation) {
                Engine::Log::Error(notMadeError);
                continue;
            }
            made.emplace_back(*creation);
            make(*creation, record);
        }
    }
};

}  // namespace Tolvo::Map
