// The JSON document model: a tree of tokens to parse, walk by name, index or dotted path, read
// through three families of accessors, build from plain values and write back as text.
// A member that is not there reads as a JNone carrying the asked name, so a chain of look-ups
// never fails half-way and the last accessor decides: As... raises, Get... gives nothing,
// Opt... gives the default.
//
// Tokens live in std::shared_ptr (several containers may hold the same one); "no token" is an
// empty JTokenPtr. A tree that holds itself is never freed, and it raises when written.
#pragma once

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonReader.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace foundation::json {

class JsonWriter;
class JToken;
class JCollection;
class JArray;
class JObject;
using JTokenPtr = std::shared_ptr<JToken>;

enum class JType { None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6 };
std::string_view JTypeName(JType type);

// A demangled C++ type name, for messages.
std::string TypeName(const std::type_info& type);

class JInvalidTypeException : public JsonException {
public:
    // "Try to do AsInt() on String token! (name="code")"
    JInvalidTypeException(const JToken& token, std::string_view operation);
    // "Can not cast from int16 to JToken!"; the value type is "null" for a missing value.
    static JInvalidTypeException CannotCast(std::string_view valueType,
                                            std::string_view targetType);
    explicit JInvalidTypeException(const std::string& message);
};

class JIndexOutOfRangeException : public JsonException {
public:
    JIndexOutOfRangeException(const JArray& array, int index);
    explicit JIndexOutOfRangeException(const std::string& message);
};

class JToken : public std::enable_shared_from_this<JToken> {
public:
    virtual ~JToken() = default;
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;

    JType Type() const { return type; }
    // The member name the token was last stored under, the asked name of a JNone, and
    // std::nullopt for roots and tokens only ever held by arrays.
    const std::optional<std::string>& Name() const { return name; }
    void SetName(std::optional<std::string> newName) { name = std::move(newName); }

    // The tree of the first text, or nothing for an empty text; reader errors pass through.
    static JTokenPtr Parse(std::string_view text);
    // As Parse, with def in place of any error.
    static JTokenPtr OptParse(std::string_view text, JTokenPtr def);
    // The tree below the reader's current token, reading on to the token's end.
    static JTokenPtr ParseToken(JsonReader& reader);

    // A token from a plain value: nullptr gives JNull, a token itself, text a JString, the five
    // number and boolean types their leaves, an optional its leaf or JNull, any other range a
    // JArray of its elements. Anything else raises JInvalidTypeException.
    template <class T>
    static JTokenPtr Create(const T& value);

    bool Is(JType asked) const { return type == asked; }
    bool IsNone() const { return type == JType::None; }
    bool IsNull() const { return type == JType::Null; }
    bool IsValid() const { return type != JType::None && type != JType::Null; }
    bool IsValue() const;
    bool IsBool() const { return type == JType::Bool; }
    bool IsNumber() const { return type == JType::Number; }
    bool IsString() const { return type == JType::String; }
    bool IsObject() const { return type == JType::Object; }
    bool IsArray() const { return type == JType::Array; }

    virtual JsonValue AsValue() const;
    virtual bool AsBool() const;
    virtual std::int32_t AsInt() const;
    virtual std::int64_t AsLong() const;
    virtual float AsFloat() const;
    virtual double AsDouble() const;
    virtual std::string AsString() const;
    virtual std::shared_ptr<JCollection> AsCollection() const;
    virtual std::shared_ptr<JArray> AsArray() const;
    virtual std::shared_ptr<JObject> AsObject() const;

    virtual std::optional<JsonValue> GetValue() const { return std::nullopt; }
    virtual std::optional<bool> GetBool() const { return std::nullopt; }
    virtual std::optional<std::int32_t> GetInt() const { return std::nullopt; }
    virtual std::optional<std::int64_t> GetLong() const { return std::nullopt; }
    virtual std::optional<float> GetFloat() const { return std::nullopt; }
    virtual std::optional<double> GetDouble() const { return std::nullopt; }
    virtual std::optional<std::string> GetString() const { return std::nullopt; }
    virtual std::shared_ptr<JCollection> GetCollection() const { return nullptr; }
    virtual std::shared_ptr<JArray> GetArray() const { return nullptr; }
    virtual std::shared_ptr<JObject> GetObject() const { return nullptr; }

    virtual JsonValue OptValue(JsonValue def) const { return def; }
    virtual bool OptBool(bool def) const { return def; }
    virtual std::int32_t OptInt(std::int32_t def) const { return def; }
    virtual std::int64_t OptLong(std::int64_t def) const { return def; }
    virtual float OptFloat(float def) const { return def; }
    virtual double OptDouble(double def) const { return def; }
    virtual std::string OptString(std::string def) const { return def; }
    virtual std::shared_ptr<JCollection> OptCollection(std::shared_ptr<JCollection> def) const {
        return def;
    }
    virtual std::shared_ptr<JArray> OptArray(std::shared_ptr<JArray> def) const { return def; }
    virtual std::shared_ptr<JObject> OptObject(std::shared_ptr<JObject> def) const { return def; }
    // The forms without a default give "" or a new empty container instead of nothing.
    std::string OptString() const { return OptString(std::string()); }
    std::shared_ptr<JCollection> OptCollection() const;
    std::shared_ptr<JArray> OptArray() const;
    std::shared_ptr<JObject> OptObject() const;

    // Enumerations read from numbers.
    template <class E>
    E AsEnum() const;
    template <class E>
    std::optional<E> GetEnum() const;
    template <class E>
    E OptEnum(E def) const;

    // The explicit conversions: a plain type reads through As..., an optional through Get....
    template <class T>
    T To() const;

    // Navigation: on anything but a container these raise JInvalidTypeException naming
    // "Get[int]", "Set[int]", "Get[string]", "Set[string]" and "Count".
    virtual JTokenPtr operator[](int index) const;
    virtual void Set(int index, JTokenPtr token);
    virtual JTokenPtr operator[](std::string_view key) const;
    virtual void Set(std::string_view key, JTokenPtr token);
    template <class T>
    requires(!std::convertible_to<T, JTokenPtr>) void Set(std::string_view key, const T& value) {
        Set(key, Create(value));
    }
    template <class T>
    requires(!std::convertible_to<T, JTokenPtr>) void Set(int index, const T& value) {
        Set(index, Create(value));
    }
    // Follows a dotted path of names ("shop.shelves.3"); where it cannot go on it gives a
    // JNone named with the segment that could not be entered.
    virtual JTokenPtr Get(std::string_view path) const;
    virtual int Count() const;

    // Compact JSON for containers; a leaf's own text ("True", "1.5", the string itself).
    virtual std::string ToString() const = 0;
    // Tab-indented JSON; only containers can stand at the top of a text.
    std::string ToFormatString() const;
    virtual void Write(JsonWriter& writer) const = 0;

    virtual bool Equals(const JToken& other) const { return this == &other; }
    virtual std::int32_t GetHashCode() const;
    // Two missing tokens are equal, one missing is not, otherwise a's Equals.
    static bool Equals(const JTokenPtr& a, const JTokenPtr& b);
    friend bool operator==(const JToken& a, const JToken& b) { return a.Equals(b); }

protected:
    explicit JToken(JType type) : type(type) {}
    JInvalidTypeException Mismatch(std::string_view operation) const {
        return JInvalidTypeException(*this, operation);
    }
    template <class T>
    std::shared_ptr<T> Self() const {
        return std::static_pointer_cast<T>(std::const_pointer_cast<JToken>(shared_from_this()));
    }

private:
    JType type;
    std::optional<std::string> name;
};

// A leaf: a boolean, number or text.
class JValue : public JToken {
public:
    // The leaf's value as the type it holds.
    virtual JsonValue Value() const = 0;
    JsonValue AsValue() const override { return Value(); }
    std::optional<JsonValue> GetValue() const override { return Value(); }
    JsonValue OptValue(JsonValue) const override { return Value(); }

    static std::shared_ptr<JValue> Create(bool value);
    static std::shared_ptr<JValue> Create(std::int32_t value);
    static std::shared_ptr<JValue> Create(std::int64_t value);
    static std::shared_ptr<JValue> Create(float value);
    static std::shared_ptr<JValue> Create(double value);
    static std::shared_ptr<JValue> Create(std::string_view value);

protected:
    using JToken::JToken;
};

class JBool final : public JValue {
public:
    explicit JBool(bool value) : JValue(JType::Bool), value(value) {}
    JsonValue Value() const override { return value; }
    bool AsBool() const override { return value; }
    std::optional<bool> GetBool() const override { return value; }
    bool OptBool(bool) const override { return value; }
    using JToken::OptString;
    std::string OptString(std::string) const override { return ToString(); }
    std::string ToString() const override { return value ? "True" : "False"; }
    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override;
    std::int32_t GetHashCode() const override { return value ? 1 : 0; }

private:
    bool value;
};

// The four number leaves share one implementation over the type they hold.
template <class T>
class JNumber : public JValue {
public:
    T Number() const { return value; }
    JsonValue Value() const override { return value; }
    std::int32_t AsInt() const override;
    std::int64_t AsLong() const override;
    float AsFloat() const override { return static_cast<float>(value); }
    double AsDouble() const override { return static_cast<double>(value); }
    std::optional<std::int32_t> GetInt() const override { return AsInt(); }
    std::optional<std::int64_t> GetLong() const override { return AsLong(); }
    std::optional<float> GetFloat() const override { return AsFloat(); }
    std::optional<double> GetDouble() const override { return AsDouble(); }
    std::int32_t OptInt(std::int32_t) const override { return AsInt(); }
    std::int64_t OptLong(std::int64_t) const override { return AsLong(); }
    float OptFloat(float) const override { return AsFloat(); }
    double OptDouble(double) const override { return AsDouble(); }
    using JToken::OptString;
    std::string OptString(std::string) const override { return ToString(); }
    std::string ToString() const override;
    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override;

protected:
    explicit JNumber(T value) : JValue(JType::Number), value(value) {}

private:
    T value;
};

class JInt final : public JNumber<std::int32_t> {
public:
    explicit JInt(std::int32_t value) : JNumber(value) {}
    std::int32_t GetHashCode() const override { return Number(); }
};

class JLong final : public JNumber<std::int64_t> {
public:
    explicit JLong(std::int64_t value) : JNumber(value) {}
    std::int32_t GetHashCode() const override;
};

class JFloat final : public JNumber<float> {
public:
    explicit JFloat(float value) : JNumber(value) {}
    std::int32_t GetHashCode() const override;
};

class JDouble final : public JNumber<double> {
public:
    explicit JDouble(double value) : JNumber(value) {}
    std::int32_t GetHashCode() const override;
};

class JString final : public JValue {
public:
    explicit JString(std::string value) : JValue(JType::String), value(std::move(value)) {}
    JsonValue Value() const override { return value; }
    std::string AsString() const override { return value; }
    std::optional<std::string> GetString() const override { return value; }
    using JToken::OptString;
    std::string OptString(std::string) const override { return value; }
    // The text read as a value, or def when it does not read.
    bool OptBool(bool def) const override;
    std::int32_t OptInt(std::int32_t def) const override;
    std::int64_t OptLong(std::int64_t def) const override;
    float OptFloat(float def) const override;
    double OptDouble(double def) const override;
    std::string ToString() const override { return value; }
    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override;
    std::int32_t GetHashCode() const override;

private:
    std::string value;
};

// An explicit JSON null.
class JNull final : public JToken {
public:
    JNull() : JToken(JType::Null) {}
    std::string ToString() const override { return "null"; }
    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override { return other.IsNull(); }
    std::int32_t GetHashCode() const override { return 0; }
};

// A member that is not there; its Name is the name that was asked for.
class JNone final : public JToken {
public:
    JNone() : JToken(JType::None) {}
    explicit JNone(std::optional<std::string> askedName) : JToken(JType::None) {
        SetName(std::move(askedName));
    }
    std::string ToString() const override { return "null"; }
    void Write(JsonWriter& writer) const override;
    bool Equals(const JToken& other) const override { return other.IsNone(); }
    std::int32_t GetHashCode() const override { return 0; }
};

class JCollection : public JToken {
public:
    std::shared_ptr<JCollection> AsCollection() const override { return Self<JCollection>(); }
    std::shared_ptr<JCollection> GetCollection() const override { return Self<JCollection>(); }
    using JToken::OptCollection;
    std::shared_ptr<JCollection> OptCollection(std::shared_ptr<JCollection>) const override {
        return Self<JCollection>();
    }
    JTokenPtr Get(std::string_view path) const override;
    std::string ToString() const override;
    // The child tokens in order.
    virtual std::vector<JTokenPtr> Children() const = 0;

protected:
    using JToken::JToken;
    // Frees a tree level by level instead of by recursion, so that no depth of nesting can
    // exhaust the stack when the last owner lets go.
    static void Dismantle(std::vector<JTokenPtr> pending);
    virtual void TakeChildren(std::vector<JTokenPtr>& into) = 0;
    // Stores nothing as a JNull.
    static JTokenPtr OrNull(JTokenPtr token);
};

class JArray final : public JCollection {
public:
    JArray() : JCollection(JType::Array) {}
    template <std::ranges::input_range R>
    requires(!std::convertible_to<R, std::string_view>) explicit JArray(const R& items) : JArray() {
        AddRange(items);
    }
    ~JArray() override;

    // The root when the text is an array, else nothing (or a new empty array, or def).
    static std::shared_ptr<JArray> Parse(std::string_view text);
    static std::shared_ptr<JArray> OptParse(std::string_view text);
    static std::shared_ptr<JArray> OptParse(std::string_view text, std::shared_ptr<JArray> def);

    template <std::ranges::input_range R, class F>
    static std::shared_ptr<JArray> From(const R& items, F convert) {
        auto array = std::make_shared<JArray>();
        for (const auto& item : items) array->Add(convert(item));
        return array;
    }

    std::shared_ptr<JArray> AsArray() const override { return Self<JArray>(); }
    std::shared_ptr<JArray> GetArray() const override { return Self<JArray>(); }
    using JToken::OptArray;
    std::shared_ptr<JArray> OptArray(std::shared_ptr<JArray>) const override {
        return Self<JArray>();
    }

    // Positions outside the array raise JIndexOutOfRangeException; a name that reads as a
    // number is a position.
    JTokenPtr operator[](int index) const override;
    void Set(int index, JTokenPtr token) override;
    JTokenPtr operator[](std::string_view key) const override;
    void Set(std::string_view key, JTokenPtr token) override;
    using JToken::Set;
    int Count() const override { return static_cast<int>(list.size()); }

    JTokenPtr First() const { return list.empty() ? nullptr : list.front(); }
    JTokenPtr Last() const { return list.empty() ? nullptr : list.back(); }
    void Add(JTokenPtr token);
    template <class T>
    requires(!std::convertible_to<T, JTokenPtr>) void Add(const T& value) { Add(Create(value)); }
    template <std::ranges::input_range R>
    void AddRange(const R& items) {
        for (const auto& item : items) Add(Create(item));
    }
    // Raises std::out_of_range for a position outside [0, Count].
    void Insert(int index, JTokenPtr token);
    // By token equality, so a new JInt 1 finds a stored JInt 1.
    bool Remove(const JTokenPtr& token);
    int IndexOf(const JTokenPtr& token) const;
    bool Contains(const JTokenPtr& token) const { return IndexOf(token) >= 0; }
    void RemoveAt(int index);
    void Clear();

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }
    std::vector<JTokenPtr> Children() const override { return list; }

    // Count converted elements; without a converter, Count empty values.
    template <class T, class F>
    std::vector<T> ToArray(F convert) const;
    template <class T>
    std::vector<T> ToArray() const {
        return std::vector<T>(list.size());
    }
    // The converted elements; without a converter, an empty list.
    template <class T, class F>
    std::vector<T> ToList(F convert) const {
        return ToArray<T>(convert);
    }
    template <class T>
    std::vector<T> ToList() const {
        return {};
    }

    void Write(JsonWriter& writer) const override;

protected:
    void TakeChildren(std::vector<JTokenPtr>& into) override;

private:
    void CheckIndex(int index) const;
    std::vector<JTokenPtr> list;
};

class JObject final : public JCollection {
public:
    using Member = std::pair<std::string, JTokenPtr>;

    JObject() : JCollection(JType::Object) {}
    ~JObject() override;

    // The root when the text is an object, else nothing (or a new empty object, or def).
    static std::shared_ptr<JObject> Parse(std::string_view text);
    static std::shared_ptr<JObject> OptParse(std::string_view text);
    static std::shared_ptr<JObject> OptParse(std::string_view text, std::shared_ptr<JObject> def);

    std::shared_ptr<JObject> AsObject() const override { return Self<JObject>(); }
    std::shared_ptr<JObject> GetObject() const override { return Self<JObject>(); }
    using JToken::OptObject;
    std::shared_ptr<JObject> OptObject(std::shared_ptr<JObject>) const override {
        return Self<JObject>();
    }

    // The member, or a new JNone with that name (which is not stored).
    JTokenPtr operator[](std::string_view key) const override;
    // Replaces a member of that name in place, or adds one at the end; the token takes the name.
    void Set(std::string_view key, JTokenPtr token) override;
    // The member whose name is the number's decimal text.
    JTokenPtr operator[](int index) const override;
    void Set(int index, JTokenPtr token) override;
    using JToken::Set;
    void Add(std::string_view key, JTokenPtr token) { Set(key, std::move(token)); }
    template <class T>
    requires(!std::convertible_to<T, JTokenPtr>) void Add(std::string_view key, const T& value) {
        Set(key, Create(value));
    }
    // The members after it keep their order; a member added later goes at the end.
    bool Remove(std::string_view key);
    int Count() const override { return static_cast<int>(members.size()); }
    std::vector<std::string> Keys() const;
    const std::vector<Member>& Members() const { return members; }

    // Enumerates the member tokens in order.
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = JTokenPtr;
        Iterator() = default;
        explicit Iterator(std::vector<Member>::const_iterator at) : at(at) {}
        const JTokenPtr& operator*() const { return at->second; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at++); }
        bool operator==(const Iterator&) const = default;

    private:
        std::vector<Member>::const_iterator at;
    };
    Iterator begin() const { return Iterator(members.begin()); }
    Iterator end() const { return Iterator(members.end()); }
    std::vector<JTokenPtr> Children() const override;

    void Write(JsonWriter& writer) const override;

protected:
    void TakeChildren(std::vector<JTokenPtr>& into) override;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };
    std::vector<Member> members;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> positions;
};

// ---- templates ----

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedToken : std::false_type {};
template <class T>
struct IsSharedToken<std::shared_ptr<T>> : std::is_base_of<JToken, T> {};

}  // namespace detail

template <class T>
JTokenPtr JToken::Create(const T& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return std::make_shared<JNull>();
    } else if constexpr (detail::IsSharedToken<D>::value) {
        if (!value) return std::make_shared<JNull>();
        return value;
    } else if constexpr (std::is_same_v<D, bool>) {
        return std::make_shared<JBool>(value);
    } else if constexpr (std::is_same_v<D, std::int32_t>) {
        return std::make_shared<JInt>(value);
    } else if constexpr (std::is_same_v<D, std::int64_t>) {
        return std::make_shared<JLong>(value);
    } else if constexpr (std::is_same_v<D, float>) {
        return std::make_shared<JFloat>(value);
    } else if constexpr (std::is_same_v<D, double>) {
        return std::make_shared<JDouble>(value);
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        if (value == nullptr) return std::make_shared<JNull>();
        return std::make_shared<JString>(value);
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        return std::make_shared<JString>(std::string(std::string_view(value)));
    } else if constexpr (detail::IsOptional<D>::value) {
        if (!value) return std::make_shared<JNull>();
        return Create(*value);
    } else if constexpr (std::ranges::input_range<const D>) {
        return std::make_shared<JArray>(value);
    } else {
        throw JInvalidTypeException::CannotCast(TypeName(typeid(D)), "JToken");
    }
}

template <class E>
std::optional<E> JToken::GetEnum() const {
    static_assert(std::is_enum_v<E>);
    if (auto number = GetLong()) return static_cast<E>(*number);
    return std::nullopt;
}

template <class E>
E JToken::AsEnum() const {
    if (auto value = GetEnum<E>()) return *value;
    throw Mismatch("AsEnum");
}

template <class E>
E JToken::OptEnum(E def) const {
    return GetEnum<E>().value_or(def);
}

template <class T>
T JToken::To() const {
    if constexpr (std::is_same_v<T, bool>)
        return AsBool();
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return AsInt();
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return AsLong();
    else if constexpr (std::is_same_v<T, float>)
        return AsFloat();
    else if constexpr (std::is_same_v<T, double>)
        return AsDouble();
    else if constexpr (std::is_same_v<T, std::string>)
        return AsString();
    else if constexpr (std::is_same_v<T, std::optional<bool>>)
        return GetBool();
    else if constexpr (std::is_same_v<T, std::optional<std::int32_t>>)
        return GetInt();
    else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>)
        return GetLong();
    else if constexpr (std::is_same_v<T, std::optional<float>>)
        return GetFloat();
    else if constexpr (std::is_same_v<T, std::optional<double>>)
        return GetDouble();
    else
        static_assert(sizeof(T) == 0, "no conversion from a JSON token to this type");
}

template <class T, class F>
std::vector<T> JArray::ToArray(F convert) const {
    std::vector<T> items;
    items.reserve(list.size());
    for (const JTokenPtr& token : list) items.push_back(convert(token));
    return items;
}

}  // namespace foundation::json
