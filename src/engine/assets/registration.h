#pragma once

#include <cstddef>

#include "engine/assets/values.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

/// One line in a .cpp file makes a type known to templates:
///
///     COMPONENT(Blink, Component, FIELDS(lamp, times, finished), ACTIONS(restart), OVERLOAD(hide),
///               OVERLOAD(hide, float));
///     DATA_ASSET(ItemModel, DataAsset, FIELDS(price));
///     RECORD(Blink::Step, FIELDS(delay, color));
///     ENUM(Blink::Mode, Once, Forever);
///
/// The second argument is the direct base, which must be registered too. Fields and actions are public, and the
/// types of their references complete. Only registered fields are copied by `instantiate`, so list all that a designer
/// or a stamp on a template may set. An action takes nothing or one value; one that returns a routine is started.
#define COMPONENT(Type, Base, ...) ENGINE_REGISTER(Type, Base, __VA_ARGS__)
#define DATA_ASSET(Type, Base, ...) ENGINE_REGISTER(Type, Base, __VA_ARGS__)
#define RECORD(Type, ...) ENGINE_REGISTER(Type, void, __VA_ARGS__)
#define ENUM(Type, ...) ENGINE_REGISTER(Type, void, ENGINE_FOR_EACH(ENGINE_ENUM_VALUE, __VA_ARGS__))
#define FIELDS(...) ENGINE_FOR_EACH(ENGINE_FIELD, __VA_ARGS__)
#define ACTIONS(...) ENGINE_FOR_EACH(ENGINE_ACTION, __VA_ARGS__)
/// An action whose name has several overloads, picked by its parameter type.
#define OVERLOAD(name, ...) \
    ::engine::detail::addAction(info, #name, ::engine::detail::Overload<__VA_ARGS__>::of(&Self::name))

#define ENGINE_REGISTER(Type, Base, ...)                                                           \
    ENGINE_AT_STARTUP = [] {                                                                       \
        using Self = Type;                                                                         \
        [[maybe_unused]] ::engine::TypeInfo& info = ::engine::detail::describe<Self, Base>(#Type); \
        __VA_ARGS__;                                                                               \
        return true;                                                                               \
    }()

#define ENGINE_FIELD(name)                                                                           \
    ::engine::detail::addField(info, #name, offsetof(Self, name) - ::engine::detail::origin<Self>(), \
                               ::engine::detail::FIELD_TYPE<decltype(Self::name)>)
#define ENGINE_ACTION(name) ::engine::detail::addAction(info, #name, &Self::name)
#define ENGINE_ENUM_VALUE(name) ::engine::detail::addValue(info, #name, static_cast<int>(Self::name))

// Applies `macro` to each argument, with commas between. Each expansion lets the preprocessor take one more step.
#define ENGINE_FOR_EACH(macro, ...) ENGINE_EXPAND_64(ENGINE_EXPAND_64(ENGINE_STEP(macro, __VA_ARGS__)))
#define ENGINE_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, ENGINE_STEP_AGAIN ENGINE_PARENTHESES(macro, __VA_ARGS__))
#define ENGINE_STEP_AGAIN() ENGINE_STEP
#define ENGINE_PARENTHESES ()
#define ENGINE_EXPAND_64(...) ENGINE_EXPAND_16(ENGINE_EXPAND_16(ENGINE_EXPAND_16(ENGINE_EXPAND_16(__VA_ARGS__))))
#define ENGINE_EXPAND_16(...) ENGINE_EXPAND_4(ENGINE_EXPAND_4(ENGINE_EXPAND_4(ENGINE_EXPAND_4(__VA_ARGS__))))
#define ENGINE_EXPAND_4(...) ENGINE_EXPAND(ENGINE_EXPAND(ENGINE_EXPAND(ENGINE_EXPAND(__VA_ARGS__))))
#define ENGINE_EXPAND(...) __VA_ARGS__

namespace engine::detail {

void addField(TypeInfo& info, const char* name, size_t offset, const ValueType& type);
void addValue(TypeInfo& info, const char* name, int value);
void addAction(TypeInfo& info, Action action);

/// Derives from a component only to see which of the protected hooks it overrides.
template <class T>
struct HookProbe : T {
    static constexpr unsigned phases() {
        return bit(&HookProbe::OnFixedUpdate, Phase::FixedUpdate) | bit(&HookProbe::OnUpdate, Phase::Update) |
               bit(&HookProbe::OnLateUpdate, Phase::LateUpdate);
    }

    template <class Declarer>
    static constexpr unsigned bit(void (Declarer::*)(), Phase phase) {
        return std::is_same_v<Declarer, Component> ? 0 : 1u << static_cast<int>(phase);
    }
};

/// Where field offsets count from.
template <class T>
size_t origin() {
    if constexpr (std::is_base_of_v<Referent, T>) {
        constexpr uintptr_t ANY_ADDRESS = 0x1000;
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        return reinterpret_cast<uintptr_t>(static_cast<Referent*>(reinterpret_cast<T*>(ANY_ADDRESS))) - ANY_ADDRESS;
    }
    return 0;
}

template <class T, class Base>
TypeInfo& describe(const char* name) {
    constexpr bool HAS_BASE = !std::is_void_v<Base> && !std::is_same_v<Base, Referent>;
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "the second argument must be the base class");
    TypeInfo& info = newType(name, typeid(T), HAS_BASE ? &typeid(Base) : nullptr);
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeInfo::Kind::Component;
        info.phases = HookProbe<T>::phases();
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
        info.kind = TypeInfo::Kind::DataAsset;
    }
    if constexpr (HAS_BASE && !std::is_abstract_v<T> && !std::is_same_v<T, Transform>) {
        info.create = []() -> Referent* { return new T(); };
    }
    return info;
}

template <class... Parameters>
struct Overload {
    template <class Class, class Result>
    static auto of(Result (Class::*method)(Parameters...)) {
        return method;
    }
};

template <class Class, class Result, class... Parameter>
void addMethod(TypeInfo& info, const char* name, auto method) {
    static_assert(sizeof...(Parameter) <= 1, "an action takes nothing or one value");
    const ValueType* types[] = {&PARAMETER_TYPE<Parameter>..., nullptr};
    const auto invoke = [method](Referent& target, [[maybe_unused]] const void* argument) {
        auto& self = static_cast<Class&>(target);
        if constexpr (std::is_same_v<Result, Routine>) {
            self.Component::start((self.*method)(*static_cast<const Parameter*>(argument)...));
        } else {
            (self.*method)(*static_cast<const Parameter*>(argument)...);
        }
    };
    addAction(info, {name, types[0], invoke});
}

template <class Class, class Result, class... Parameter>
void addAction(TypeInfo& info, const char* name, Result (Class::*method)(Parameter...)) {
    addMethod<Class, Result, std::remove_cvref_t<Parameter>...>(info, name, method);
}

template <class Class, class Result, class... Parameter>
void addAction(TypeInfo& info, const char* name, Result (Class::*method)(Parameter...) const) {
    addMethod<Class, Result, std::remove_cvref_t<Parameter>...>(info, name, method);
}

}  // namespace engine::detail
