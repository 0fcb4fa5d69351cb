#pragma once
// The registry of component types. Each component declares its settings and
// handlers once, with their defaults beside them in the class:
//
//     static void Describe(Type<DoorOut>& type) {
//         type.Setting("exitDelay", &DoorOut::exitDelay)
//             .Handler("OnDoorEnter", &DoorOut::OnDoorEnter);
//     }
//
// and is registered by name (Types::Register<DoorOut>("DoorOut")). Scene files
// name components and settings by these names; handlers are what buttons,
// scene events, clip events and delayed calls call.

#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Tolvo::Engine {

struct SettingInfo {
    std::string name;
    std::function<bool(Component&, const YAML::Node&, LoadContext&)> read;
};

struct HandlerInfo {
    std::string name;
    std::function<void(Component&, const HandlerArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<SettingInfo> settings;
    std::vector<HandlerInfo> handlers;

    const SettingInfo* FindSetting(std::string_view setting) const;
    const HandlerInfo* FindHandler(std::string_view handler) const;
};

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    template <class F, class Owner>
    Type& Setting(const char* name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        info.settings.push_back({name, [member](Component& c, const YAML::Node& yaml, LoadContext& context) {
                                     return Codec<F>::Read(yaml, context, static_cast<T&>(c).*member);
                                 }});
        return *this;
    }

    template <class Owner>
    Type& Handler(const char* name, void (Owner::*method)()) {
        info.handlers.push_back(
            {name, [method](Component& c, const HandlerArg&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    template <class Owner, class Arg>
    Type& Handler(const char* name, void (Owner::*method)(Arg)) {
        using Plain = std::remove_cvref_t<Arg>;
        info.handlers.push_back({name, [method](Component& c, const HandlerArg& arg) {
                                     (static_cast<T&>(c).*method)(ArgAs<Plain>(arg));
                                 }});
        return *this;
    }

private:
    TypeInfo& info;
};

class Types {
public:
    /// Registers a component type under a name, with its settings and handlers.
    template <class T>
    static void Register(const std::string& name) {
        TypeInfo& info = Add(name, typeid(T));
        if constexpr (!std::is_abstract_v<T>) {
            info.make = [] { return std::make_unique<T>(); };
        }
        Type<T> type(info);
        T::Describe(type);
    }
    static const TypeInfo* Find(std::string_view name);
    /// The names of every registered type, in alphabetical order.
    static std::vector<std::string> Names();
    static const TypeInfo* Of(std::type_index type);
    template <class T>
    static const TypeInfo* Of() {
        return Of(typeid(T));
    }
    /// Makes a component of a registered type and tags it with its type.
    static std::unique_ptr<Component> Make(const TypeInfo& info);
    /// Tags a component made in code with its registered type, so that its
    /// handlers can be called by name.
    static void Tag(Component& component);

private:
    static TypeInfo& Add(const std::string& name, std::type_index type);
};

}  // namespace Tolvo::Engine
