// Each class describes itself once, in a static Describe(Type<T>&) beside its code. That one
// description serves loading from scene files, cloning, saving, listeners, injection, named
// messages and the JSON mapper; there is no other list of a class's members.
#pragma once

#include "engine/core/Object.h"
#include "engine/types/Args.h"
#include "engine/types/ValueType.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class TypeRegistry;
class FieldContext;
class CloneMap;
class Archive;

// Specialised by the save code for every member type that can be saved.
template <class M, class Enable = void>
struct Archived;

// Specialised for every member type that can be authored in a scene file; see Fields.h.
template <class M, class Enable = void>
struct FieldCodec;

enum FieldFlags : uint32_t { Required = 0, Optional = 1 };
enum SerialFlags : uint32_t { Saved = 0, Deprecated = 1 };

struct EnumInfo {
    std::string name;
    std::type_index id = typeid(void);
    std::vector<std::pair<std::string, int64_t>> values;  // ascending by value
    bool eventTag = false;

    std::optional<int64_t> Parse(std::string_view text) const;
    // The name of a value, or an empty view for a value the enumeration does not have.
    std::string_view NameOf(int64_t value) const;
};

// An event key: a value of an event enumeration, or a text for the few named events.
struct EventKey {
    const EnumInfo* type = nullptr;
    int64_t value = 0;
    std::string text;

    bool IsText() const { return type == nullptr; }
    bool operator==(const EventKey& other) const {
        return type == other.type && (type ? value == other.value : text == other.text);
    }
};

// Calls a described method on an object. The result is the method's result (a bool for a
// listener that can consume its event), or empty for void.
using Invoker = std::function<std::any(void* self, const Args& args)>;

struct FieldInfo {
    std::string name;
    uint32_t flags = Required;
    std::function<bool(void* self, std::string_view text, FieldContext& context)> parse;
    std::function<void(void* target, const void* source, CloneMap& map)> copy;
};

struct MethodInfo {
    std::string name;
    Invoker invoke;
    std::vector<std::any> attributes;  // declarations placed on the method, in order
};

struct ListenInfo {
    EventKey key;                     // one key, or
    const EnumInfo* allOf = nullptr;  // every value of this enumeration
    int priority = 0;
    std::string method;
    Invoker invoke;
};

struct InjectInfo {
    std::type_index type = typeid(void);  // the class of the injected value
    std::function<void(void* self, const std::shared_ptr<Object>& value)> set;
};

struct SerialInfo {
    std::string name;
    uint32_t flags = Saved;
    std::function<void(void* self, Archive& archive)> io;
};

// A member as a converter sees it: every Field and Serialize entry is a field here, and Property
// adds members read and written through accessors. The JSON mapper walks these.
struct MemberInfo {
    std::string name;
    const ValueType* type = nullptr;
    bool isField = true;
    bool ignored = false;                      // left out of every conversion (JsonIgnore)
    std::function<void*(void* self)> address;  // fields
    std::function<void(const void* self, void* out)> get;  // properties; null when write-only
    std::function<void(void* self, const void* in)> set;   // properties; null when read-only
};

class TypeInfo {
public:
    std::string name;
    std::type_index id = typeid(void);
    const TypeInfo* base = nullptr;
    bool isObject = false;     // derives from engine::Object
    bool isComponent = false;  // derives from engine::Component
    uint32_t hooks = 0;        // per-frame hooks a component overrides (Component.h)
    std::function<std::unique_ptr<Object>()> create;        // null for abstract classes
    std::function<std::shared_ptr<Object>()> createShared;  // the same, shared
    std::function<std::shared_ptr<void>()> createValue;     // for plain (non-Object) structs

    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<ListenInfo> listens;
    std::vector<InjectInfo> injects;
    std::vector<SerialInfo> serials;
    std::vector<MemberInfo> members;  // in the order described
    // Declarations placed on the class (what it requires, what it is for), in order.
    std::vector<std::any> attributes;
    // Class-wide members and functions; their self pointer is ignored.
    std::vector<MemberInfo> staticMembers;
    std::vector<MethodInfo> staticMethods;

    bool IsA(const TypeInfo* other) const;
    // Own members first, then the base's, and so on.
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    // This class's own member of that name (bases are not searched).
    MemberInfo* OwnMember(std::string_view member);
};

// Turns the untyped self pointer of a description back into the class. For classes derived from
// Object the pointer is always the Object's address; for plain structs it is the struct's.
template <class T>
T* SelfAs(void* self) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(static_cast<Object*>(self));
    } else {
        return static_cast<T*>(self);
    }
}
template <class T>
void* SelfOf(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<void*>(static_cast<Object*>(object));
    } else {
        return static_cast<void*>(object);
    }
}

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class P>
constexpr bool IsWholeArgs = std::is_same_v<std::remove_cvref_t<P>, Args>;

// A result that cannot be copied (a Routine) is handed back as a std::shared_ptr<R>.
template <class R>
std::any Wrap(R&& result) {
    if constexpr (std::is_copy_constructible_v<std::decay_t<R>>) {
        return std::any(std::forward<R>(result));
    } else {
        return std::any(std::make_shared<std::decay_t<R>>(std::forward<R>(result)));
    }
}

template <class T, class R, class... P, class F, size_t... I>
std::any Call(F&& call, const Args& args, std::index_sequence<I...>) {
    if constexpr (sizeof...(P) == 1 && (IsWholeArgs<P> && ...)) {
        if constexpr (std::is_void_v<R>) {
            call(args);
            return {};
        } else {
            return Wrap<R>(call(args));
        }
    } else if constexpr (std::is_void_v<R>) {
        call(ArgAt<std::remove_cvref_t<P>>(args, I)...);
        return {};
    } else {
        return Wrap<R>(call(ArgAt<std::remove_cvref_t<P>>(args, I)...));
    }
}

template <class T, class R, class C, class... P>
Invoker MakeInvoker(R (C::*method)(P...)) {
    return [method](void* self, const Args& args) -> std::any {
        T* object = SelfAs<T>(self);
        auto call = [&](auto&&... a) -> R {
            return (object->*method)(std::forward<decltype(a)>(a)...);
        };
        return Call<T, R, P...>(call, args, std::index_sequence_for<P...>{});
    };
}
template <class T, class R, class C, class... P>
Invoker MakeInvoker(R (C::*method)(P...) const) {
    return [method](void* self, const Args& args) -> std::any {
        const T* object = SelfAs<T>(self);
        auto call = [&](auto&&... a) -> R {
            return (object->*method)(std::forward<decltype(a)>(a)...);
        };
        return Call<T, R, P...>(call, args, std::index_sequence_for<P...>{});
    };
}

}  // namespace detail

// The builder handed to Describe. It knows its registry so that enumeration keys resolve.
template <class T>
class Type {
public:
    Type(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    template <class B>
    Type& Base();

    template <class M>
    Type& Field(std::string name, M T::*member, uint32_t flags = Required) {
        info_.fields.push_back(
            FieldInfo{std::move(name), flags,
                      [member](void* self, std::string_view text, FieldContext& context) {
                          return FieldCodec<M>::Parse(SelfAs<T>(self)->*member, text, context);
                      },
                      [member](void* target, const void* source, CloneMap& map) {
                          FieldCodec<M>::Copy(SelfAs<T>(target)->*member,
                                              SelfAs<T>(const_cast<void*>(source))->*member, map);
                      }});
        AddMember(info_.fields.back().name, member);
        return *this;
    }

    // A member that is copied when the object is cloned but never authored.
    template <class M>
    Type& State(std::string name, M T::*member) {
        info_.fields.push_back(
            FieldInfo{std::move(name), Optional, nullptr,
                      [member](void* target, const void* source, CloneMap& map) {
                          FieldCodec<M>::Copy(SelfAs<T>(target)->*member,
                                              SelfAs<T>(const_cast<void*>(source))->*member, map);
                      }});
        return *this;
    }

    template <class M>
    Type& Serialize(std::string name, M T::*member, uint32_t flags = Saved) {
        info_.serials.push_back(
            SerialInfo{std::move(name), flags, [member](void* self, Archive& archive) {
                           Archived<M>::Io(archive, SelfAs<T>(self)->*member);
                       }});
        AddMember(info_.serials.back().name, member);
        return *this;
    }

    // A public field that only converters (the JSON mapper) read and write: it is neither
    // authored nor saved.
    template <class M>
    Type& Member(std::string name, M T::*member) {
        AddMember(name, member);
        return *this;
    }

    // A member read through getter and, unless setter is null, written through setter.
    template <class G, class S = std::nullptr_t>
    Type& Property(std::string name, G getter, S setter = nullptr) {
        using M = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        MemberInfo m{std::move(name), &ValueTypeOf<M>(), false};
        m.get = [getter](const void* self, void* out) {
            *static_cast<M*>(out) = std::invoke(getter, *SelfAs<T>(const_cast<void*>(self)));
        };
        if constexpr (!std::is_null_pointer_v<S>) {
            m.set = [setter](void* self, const void* in) {
                std::invoke(setter, *SelfAs<T>(self), *static_cast<const M*>(in));
            };
        }
        info_.members.push_back(std::move(m));
        return *this;
    }
    // A member that can only be written.
    template <class M>
    Type& WriteOnlyProperty(std::string name, void (T::*setter)(M)) {
        using V = std::remove_cvref_t<M>;
        MemberInfo m{std::move(name), &ValueTypeOf<V>(), false};
        m.set = [setter](void* self, const void* in) {
            (SelfAs<T>(self)->*setter)(*static_cast<const V*>(in));
        };
        info_.members.push_back(std::move(m));
        return *this;
    }
    // Leaves a described member out of every conversion.
    Type& JsonIgnore(std::string_view name) {
        if (MemberInfo* m = info_.OwnMember(name)) m->ignored = true;
        return *this;
    }

    template <class M>
    Type& Method(std::string name, M method) {
        info_.methods.push_back(MethodInfo{std::move(name), detail::MakeInvoker<T>(method), {}});
        return *this;
    }
    // Declarations on the class, and on the last method described under a name.
    template <class A>
    Type& Attribute(A attribute) {
        info_.attributes.emplace_back(std::move(attribute));
        return *this;
    }
    template <class A>
    Type& MethodAttribute(std::string_view method, A attribute) {
        for (auto it = info_.methods.rbegin(); it != info_.methods.rend(); ++it) {
            if (it->name == method) {
                it->attributes.emplace_back(std::move(attribute));
                return *this;
            }
        }
        throw std::logic_error("attribute on a method not described: " + std::string(method));
    }
    // A class-wide function, called without an object.
    template <class R, class... P>
    Type& StaticMethod(std::string name, R (*function)(P...)) {
        Invoker invoke = [function](void*, const Args& args) -> std::any {
            auto call = [&](auto&&... a) -> R { return function(std::forward<decltype(a)>(a)...); };
            return detail::Call<T, R, P...>(call, args, std::index_sequence_for<P...>{});
        };
        info_.staticMethods.push_back(MethodInfo{std::move(name), std::move(invoke), {}});
        return *this;
    }
    // A class-wide variable.
    template <class M>
    Type& StaticField(std::string name, M* variable) {
        MemberInfo m{std::move(name), &ValueTypeOf<M>(), true};
        m.address = [variable](void*) -> void* { return variable; };
        info_.staticMembers.push_back(std::move(m));
        return *this;
    }

    // Listens to one key of an event enumeration, or to a named (text) event.
    template <class E, class M>
    requires std::is_enum_v<E> Type& Listen(E key, M method, int priority = 0);
    template <class M>
    Type& Listen(std::string text, M method, int priority = 0) {
        info_.listens.push_back(ListenInfo{EventKey{nullptr, 0, std::move(text)}, nullptr, priority,
                                           "", detail::MakeInvoker<T>(method)});
        return *this;
    }
    // Listens to every value of an event enumeration.
    template <class E, class M>
    Type& ListenAll(M method, int priority = 0);

    // A member filled with the model object of its type when the component is created.
    template <class M>
    Type& Inject(M T::*member) {
        if constexpr (detail::IsSharedPtr<M>::value) {
            using V = typename detail::IsSharedPtr<M>::Element;
            info_.injects.push_back(
                InjectInfo{typeid(V), [member](void* self, const std::shared_ptr<Object>& value) {
                               SelfAs<T>(self)->*member = std::dynamic_pointer_cast<V>(value);
                           }});
        } else {
            static_assert(std::is_pointer_v<M>, "inject into a T* or a std::shared_ptr<T>");
            using V = std::remove_pointer_t<M>;
            info_.injects.push_back(
                InjectInfo{typeid(V), [member](void* self, const std::shared_ptr<Object>& value) {
                               SelfAs<T>(self)->*member = dynamic_cast<V*>(value.get());
                           }});
        }
        return *this;
    }

    TypeInfo& Info() { return info_; }
    TypeRegistry& Registry() { return registry_; }

private:
    template <class M>
    void AddMember(const std::string& name, M T::*member) {
        if (info_.OwnMember(name)) return;
        MemberInfo m{name, &ValueTypeOf<M>(), true};
        m.address = [member](void* self) -> void* { return &(SelfAs<T>(self)->*member); };
        info_.members.push_back(std::move(m));
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

}  // namespace engine
