// How authored values are read from scene files and copied when an object is cloned. Each member
// type that a Describe can name as a Field has a FieldCodec; the engine provides numbers, texts,
// enumerations, vectors, colours, lists and references, and the asset layer adds its handles.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/types/Type.h"
#include "engine/types/TypeRegistry.h"

#include <glm/glm.hpp>

#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

// What a codec may ask of the loader while it reads one instance.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual const TypeRegistry& Registry() const = 0;
    // Binds a reference by its path within the instance ("." is the instance's root), once every
    // object of the instance exists. bind receives nullptr when nothing is there.
    virtual void ResolveLater(std::string path, std::function<bool(SceneObject*)> bind) = 0;
    // Loads an asset of the given kind; nullptr (and a reported error) when there is none.
    virtual std::shared_ptr<const void> LoadAsset(std::type_index kind, std::string_view path) = 0;
    // Reports a bad value; the loader adds file and line.
    virtual void Fail(std::string message) = 0;
};

// Old objects to their clones, for references inside a cloned subtree.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    // The clone of an object inside the cloned subtree, or the object itself when outside it.
    Object* Map(Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? from : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

namespace detail {
std::vector<std::string_view> SplitFields(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
bool ParseFloats(std::string_view text, float* out, int count);
}  // namespace detail

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> && !std::is_same_v<M, bool>>> {
    static bool Parse(M& value, std::string_view text, FieldContext&) {
        text = detail::Trim(text);
        if constexpr (std::is_floating_point_v<M>) {
            float f = 0;
            if (!detail::ParseFloats(text, &f, 1)) return false;
            value = static_cast<M>(f);
            if constexpr (std::is_same_v<M, double>) {
                // Keep full precision for doubles.
                double d = 0;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), d);
                if (error == std::errc() && end == text.data() + text.size()) value = d;
            }
            return true;
        } else {
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size();
        }
    }
    static void Copy(M& to, const M& from, CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> {
    static bool Parse(bool& value, std::string_view text, FieldContext&) {
        text = detail::Trim(text);
        if (text == "true" || text == "1") {
            value = true;
        } else if (text == "false" || text == "0") {
            value = false;
        } else {
            return false;
        }
        return true;
    }
    static void Copy(bool& to, const bool& from, CloneMap&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static bool Parse(std::string& value, std::string_view text, FieldContext&) {
        value = std::string(text);
        return true;
    }
    static void Copy(std::string& to, const std::string& from, CloneMap&) { to = from; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Parse(E& value, std::string_view text, FieldContext& context) {
        const EnumInfo* info = context.Registry().template FindEnum<E>();
        if (!info) return false;
        auto parsed = info->Parse(detail::Trim(text));
        if (!parsed) return false;
        value = static_cast<E>(*parsed);
        return true;
    }
    static void Copy(E& to, const E& from, CloneMap&) { to = from; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static bool Parse(V& value, std::string_view text, FieldContext&) {
        float parts[N] = {};
        if (!detail::ParseFloats(text, parts, N)) return false;
        for (int i = 0; i < N; ++i) value[i] = parts[i];
        return true;
    }
    static void Copy(V& to, const V& from, CloneMap&) { to = from; }
};

template <>
struct FieldCodec<Color> {
    static bool Parse(Color& value, std::string_view text, FieldContext&);
    static void Copy(Color& to, const Color& from, CloneMap&) { to = from; }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Parse(Ref<T>& value, std::string_view text, FieldContext& context);
    static void Copy(Ref<T>& to, const Ref<T>& from, CloneMap& map) {
        to = from ? Ref<T>(static_cast<T*>(map.Map(from.Get()))) : Ref<T>();
    }
};

// Lists are ';'-separated items.
template <class X>
struct FieldCodec<std::vector<X>> {
    static bool Parse(std::vector<X>& value, std::string_view text, FieldContext& context) {
        value.clear();
        if (detail::Trim(text).empty()) return true;
        auto items = detail::SplitFields(text, ';');
        value.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            if constexpr (std::is_same_v<X, bool>) {
                bool b = false;
                if (!FieldCodec<bool>::Parse(b, items[i], context)) return false;
                value[i] = b;
            } else {
                if (!FieldCodec<X>::Parse(value[i], items[i], context)) return false;
            }
        }
        return true;
    }
    static void Copy(std::vector<X>& to, const std::vector<X>& from, CloneMap& map) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            if constexpr (std::is_same_v<X, bool>) {
                to[i] = from[i];
            } else {
                FieldCodec<X>::Copy(to[i], from[i], map);
            }
        }
    }
};

// Assets are shared and read-only: std::shared_ptr<const A>, loaded by path.
template <class A>
struct FieldCodec<std::shared_ptr<const A>> {
    static bool Parse(std::shared_ptr<const A>& value, std::string_view text,
                      FieldContext& context) {
        text = detail::Trim(text);
        if (text.empty()) {
            value.reset();
            return true;
        }
        value = std::static_pointer_cast<const A>(context.LoadAsset(typeid(A), text));
        return value != nullptr;
    }
    static void Copy(std::shared_ptr<const A>& to, const std::shared_ptr<const A>& from,
                     CloneMap&) {
        to = from;
    }
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
bool FieldCodec<Ref<T>>::Parse(Ref<T>& value, std::string_view text, FieldContext& context) {
    Ref<T>* slot = &value;
    text = detail::Trim(text);
    if (text.empty()) {
        value = nullptr;
        return true;
    }
    std::string path(text);
    context.ResolveLater(path, [slot](SceneObject* object) {
        if (!object) return false;
        if constexpr (std::is_same_v<T, SceneObject>) {
            *slot = object;
        } else {
            T* component = object->GetComponent<T>();
            if (!component) return false;
            *slot = component;
        }
        return true;
    });
    return true;
}

}  // namespace engine
