/*
 * Holds the one registry of component types, searched by name for scene files and by C++ type for
 * components made in code. Add enters a type in both maps, and Make and Tag then point a component
 * at its TypeInfo.
 */
#include "engine/scene/Types.h"

#include <map>
#include <stdexcept>

namespace Tolvo::Engine {
namespace {

// byName owns the entries and byType only points at them. std::less<> lets Find search with a
// string_view without building a string.
struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const SettingInfo* TypeInfo::FindSetting(std::string_view setting) const {
    // The last declared wins, so a class may redeclare its base's setting.
    for (auto it = settings.rbegin(); it != settings.rend(); ++it) {
        if (it->name == setting) {
            return &*it;
        }
    }
    return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view handler) const {
    // Searched from the end as in FindSetting, so the handler declared last wins.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if (it->name == handler) {
            return &*it;
        }
    }
    return nullptr;
}

std::vector<std::string> Types::Names() {
    std::vector<std::string> names;
    for (const auto& [name, info] : GetRegistry().byName) {
        names.push_back(name);
    }
    return names;
}

TypeInfo& Types::Add(const std::string& name, std::type_index type) {
    Registry& registry = GetRegistry();
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // Taken before the move; the TypeInfo stays at the same heap address when its unique_ptr
    // changes hands.
    TypeInfo& ref = *info;
    registry.byName[name] = std::move(info);
    registry.byType[type] = &ref;
    return ref;
}

const TypeInfo* Types::Find(std::string_view name) {
    Registry& registry = GetRegistry();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* Types::Of(std::type_index type) {
    Registry& registry = GetRegistry();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Types::Make(const TypeInfo& info) {
    // Register leaves make empty for an abstract class.
    if (!info.make) {
        throw std::logic_error(info.name + " cannot be made: it is abstract");
    }
    auto component = info.make();
    component->type = &info;
    return component;
}

void Types::Tag(Component& component) {
    if (!component.type) {
        // typeid looks at the object itself, not at the parameter's type. The tag stays null for
        // an unregistered type.
        component.type = Of(typeid(component));
    }
}

}  // namespace Tolvo::Engine
