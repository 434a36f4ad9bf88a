// Operations on lists, sequences and maps, over the standard containers. Searches use the
// element's own ==. "Missing" is a null pointer to the container or an empty std::function, and
// the default of an element type is T{} (nullptr for pointers). A map whose values are std::any
// is an untyped table: a missing key reads as an empty value, and its operations say so.
#pragma once

#include "foundation/error/Error.h"
#include "foundation/util/RandUtil.h"

#include <algorithm>
#include <any>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

namespace detail {
// These two concepts pick between overloads of one name, such as GetValue, by whether the mapped
// type is exactly std::any.
template <class M>
concept UntypedMap = std::is_same_v<typename M::mapped_type, std::any>;
template <class M>
concept TypedMap = !UntypedMap<M>;

// The key's type decides at compile time: raw pointers and types comparable with nullptr, such as
// smart pointers, are tested, and other keys are never null.
template <class K>
bool IsNullKey(const K& key) {
    if constexpr (std::is_pointer_v<K> || std::is_null_pointer_v<K>) {
        return key == nullptr;
    } else if constexpr (requires { key == nullptr; }) {
        return key == nullptr;
    } else {
        return false;
    }
}

// emplace leaves an existing entry as it is, so a refused add does not change the map.
template <class M, class K, class V>
void AddOrFail(M& dic, K&& key, V&& value) {
    if (!dic.emplace(std::forward<K>(key), std::forward<V>(value)).second) {
        throw std::invalid_argument("An item with the same key has already been added.");
    }
}
}  // namespace detail

namespace IListExtension {

// A null list and an empty one both give T{}, so the result alone does not tell them from a list
// that starts with a default value.
template <class T>
T First(const std::vector<T>* list) {
    return list && !list->empty() ? list->front() : T{};
}
template <class T>
T First(const std::vector<T>& list) {
    return First(&list);
}
template <class T>
T Last(const std::vector<T>* list) {
    return list && !list->empty() ? list->back() : T{};
}
template <class T>
T Last(const std::vector<T>& list) {
    return Last(&list);
}

// Gives the first of several equal elements, or -1. The functions below build on that -1.
template <class T>
int IndexOf(const std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The element after item; an item that is not in the list gives the first element.
template <class T>
T After(const std::vector<T>& list, const T& item) {
    // An absent item gives -1, so i + 1 is 0 and the first element is returned. The size is cast
    // to int before 2 is subtracted, because an unsigned size of 0 or 1 would wrap. In an empty
    // list -1 <= -2 fails and T{} is returned.
    const int i = IndexOf(list, item);
    return i <= static_cast<int>(list.size()) - 2 ? list[i + 1] : T{};
}
template <class T>
T Before(const std::vector<T>& list, const T& item) {
    // The first element and an item that is absent both end in T{}, as neither has a predecessor.
    const int i = IndexOf(list, item);
    return i >= 1 ? list[i - 1] : T{};
}

// Returns the value passed in, not the stored element, which matters for a type whose == compares
// only some of its fields.
template <class T>
T TryGetValue(const std::vector<T>& list, const T& value) {
    return IndexOf(list, value) >= 0 ? value : T{};
}

// Takes the element at index and removes the first element equal to it.
template <class T>
T GetAndRemove(std::vector<T>& list, int index) {
    // A negative index raises, while one past the end gives T{} and leaves the list alone.
    if (index < 0) throw std::out_of_range("index");
    if (index > static_cast<int>(list.size()) - 1) return T{};
    T item = list[index];
    // In {5, 7, 5} index 2 returns 5 and erases the one at index 0, leaving {7, 5}.
    list.erase(list.begin() + IndexOf(list, item));
    return item;
}
template <class T>
T GetAndRemove(std::vector<T>& list, const T& value) {
    const int i = IndexOf(list, value);
    if (i < 0) return T{};
    list.erase(list.begin() + i);
    return value;
}

// Keeps a list free of duplicates as long as every insertion goes through here. Each call searches
// the list from the front.
template <class T>
bool AddNotRepeat(std::vector<T>& list, const T& item) {
    if (IndexOf(list, item) >= 0) return false;
    list.push_back(item);
    return true;
}

// A move past the front is refused, not shortened. In {a, b, c, d}, moving c by 2 finds i = 2,
// erases it and inserts at 0, giving {c, a, b, d}.
template <class T>
bool MoveUp(std::vector<T>* list, const T& item, int step) {
    if (!list || step <= 0) return false;
    const int i = IndexOf(*list, item);
    if (i < 0 || i < step) return false;
    T moved = (*list)[i];
    list->erase(list->begin() + i);
    list->insert(list->begin() + (i - step), std::move(moved));
    return true;
}
template <class T>
bool MoveDown(std::vector<T>* list, const T& item, int step) {
    if (!list || step <= 0) return false;
    const int i = IndexOf(*list, item);
    // The last index that may move is size - step - 1, so the target stays inside the list.
    if (i < 0 || i >= static_cast<int>(list->size()) - step) return false;
    T moved = (*list)[i];
    list->erase(list->begin() + i);
    // The target needs no correction for the erase, since i + step is the element's final index.
    // In {a, b, c, d}, moving b by 2 leaves {a, c, d} and inserts at 3, giving {a, c, d, b}.
    list->insert(list->begin() + (i + step), std::move(moved));
    return true;
}

template <class T>
T Random(const std::vector<T>& list) {
    // An empty list has no index to draw, so it is answered before the random call.
    if (list.empty()) return T{};
    return list[RandUtil::RandInt(0, static_cast<int>(list.size()))];
}

// count elements at distinct random indexes, in the order drawn. The indexes never repeat,
// whatever allowRepeat says, so a list shorter than count raises.
template <class T>
std::vector<T> Random(const std::vector<T>& list, int count, bool allowRepeat) {
    (void)allowRepeat;
    if (static_cast<int>(list.size()) < count) {
        Error::OnError(std::out_of_range("Index was out of range."));
    }
    std::vector<T> picked;
    for (int i : RandUtil::RandIntList(0, static_cast<int>(list.size()) - 1, count, false)) {
        picked.push_back(list[i]);
    }
    return picked;
}

// Works in place and returns the same list, so that calls can be chained.
template <class T>
std::vector<T>& RandSort(std::vector<T>& list) {
    RandUtil::ListToRand(list);
    return list;
}

// Elements keyed by getKeyFunc, in list order; two elements with one key raise.
template <class Map, class T, class F>
Map ToDictionary(const std::vector<T>& list, F getKeyFunc) {
    Map map;
    // Plain indexing would let a later element silently replace an earlier one with the same key.
    for (const T& item : list) detail::AddOrFail(map, getKeyFunc(item), item);
    return map;
}

}  // namespace IListExtension

// The name is spelled so.
namespace IEnumerableExtenssion {

// Asks for the first element only.
template <class R>
bool Any(const R* source) {
    // Comparing begin with end needs no size, so this also works for ranges that cannot tell their
    // length.
    return source && std::ranges::begin(*source) != std::ranges::end(*source);
}
template <class R>
bool Any(const R& source) {
    return Any(&source);
}
// A null source counts as empty.
template <class R>
bool IsEmpty(const R* source) {
    return !Any(source);
}
template <class R>
bool IsEmpty(const R& source) {
    return !Any(&source);
}
template <class R>
bool IsNotEmpty(const R* source) {
    return Any(source);
}
template <class R>
bool IsNotEmpty(const R& source) {
    return Any(&source);
}

// The element type without reference or const, so results can be stored as copies. It is taken
// from the const range, so R must be iterable while const.
template <class R>
using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<const R>>;

// The first element for which predicate holds, else the default.
template <class R, class P>
ElementOf<R> Has(const R& source, P predicate) {
    for (const auto& item : source) {
        if (predicate(item)) return item;
    }
    // A default result can also be a real match that equals the default; Find tells the two apart.
    return ElementOf<R>{};
}

// The matches are copies in source order, so changing them does not touch the source.
template <class R, class P>
std::vector<ElementOf<R>> Find(const R& source, P predicate) {
    std::vector<ElementOf<R>> found;
    for (const auto& item : source) {
        if (predicate(item)) found.push_back(item);
    }
    return found;
}

// The action receives each element by reference and may change it, but must not add to or remove
// from the source, since that can invalidate the running iteration.
template <class R>
void ForEach(R& source, const std::function<void(ElementOf<R>&)>& action) {
    if (!action) return;
    for (auto& item : source) action(item);
}
template <class R>
void ForEach(R& source, const std::function<bool(const ElementOf<R>&)>& selector,
             const std::function<void(ElementOf<R>&)>& action) {
    if (!selector || !action) return;
    for (auto& item : source) {
        // Each element is tested just before its own action, so the selector sees what actions on
        // earlier elements changed.
        if (selector(item)) action(item);
    }
}

// The vector constructor used here needs begin and end to be of one type.
template <class R>
std::vector<ElementOf<R>> CopyToList(const R& source) {
    return std::vector<ElementOf<R>>(std::ranges::begin(source), std::ranges::end(source));
}
template <class R>
std::vector<ElementOf<R>> ToArray(const R& source) {
    return CopyToList(source);
}

}  // namespace IEnumerableExtenssion

namespace IDictionaryExtension {

// Unlike the map's value_type, the key is not const here, so a pair can be assigned to.
template <class M>
using Pair = std::pair<typename M::key_type, typename M::mapped_type>;

// Typed maps.

template <detail::TypedMap M>
void Add(M& dic, const Pair<M>& pair) {
    detail::AddOrFail(dic, pair.first, pair.second);
}
template <detail::TypedMap M>
bool TryAdd(M& dic, const Pair<M>& pair) {
    return dic.emplace(pair.first, pair.second).second;
}
// Not limited to typed maps, so untyped tables use it too. An existing key keeps its value, even
// an empty one.
template <class M>
bool TryAdd(M& dic, const typename M::key_type& key, const typename M::mapped_type& value) {
    return dic.emplace(key, value).second;
}
// insert_or_assign does not need a default-constructible value, as operator[] would.
template <class M>
void AddOrReplace(M& dic, const typename M::key_type& key, const typename M::mapped_type& value) {
    dic.insert_or_assign(key, value);
}
// Each pair of values goes in when its key is absent, or always when replaceExisted.
template <class M, class From>
M& AddRange(M& dic, const From& values, bool replaceExisted) {
    for (const auto& [key, value] : values) {
        // For a key that occurs twice in values, the last pair wins with replaceExisted and the
        // first one without it.
        if (replaceExisted) {
            dic.insert_or_assign(key, value);
        } else {
            dic.emplace(key, value);
        }
    }
    return dic;
}

template <detail::TypedMap M>
typename M::mapped_type GetValue(const M& dic, const typename M::key_type& key,
                                 const typename M::mapped_type& defaultValue = {}) {
    // A null key is answered here and never reaches the map's comparison or hash.
    if (detail::IsNullKey(key)) return defaultValue;
    auto it = dic.find(key);
    return it == dic.end() ? defaultValue : it->second;
}
// Returns a reference into the map, so writing through it changes the stored value. defaultValue
// is copied in only when the key is absent.
template <detail::TypedMap M>
typename M::mapped_type& GetOrAdd(M& dic, const typename M::key_type& key,
                                  const typename M::mapped_type& defaultValue) {
    return dic.try_emplace(key, defaultValue).first->second;
}

// The value at a random position of the map's order.
template <class M>
typename M::mapped_type Random(const M& dic) {
    if (dic.empty()) return typename M::mapped_type{};
    // Map iterators move one entry at a time, so the cost grows with the position drawn.
    return std::next(dic.begin(), RandUtil::RandInt(0, static_cast<int>(dic.size())))->second;
}

template <detail::TypedMap M>
void ForEach(
    M& dic,
    const std::function<void(const typename M::key_type&, typename M::mapped_type&)>& action) {
    if (!action) return;
    for (auto& [key, value] : dic) action(key, value);
}
template <detail::TypedMap M>
void ForEach(
    M& dic,
    const std::function<bool(const typename M::key_type&, const typename M::mapped_type&)>&
        selector,
    const std::function<void(const typename M::key_type&, typename M::mapped_type&)>& action) {
    if (!selector || !action) return;
    for (auto& [key, value] : dic) {
        if (selector(key, value)) action(key, value);
    }
}
// The pair is a copy, so it stays usable after the map changes.
template <detail::TypedMap M>
std::optional<Pair<M>> Find(const M& dic,
                            const std::function<bool(const typename M::key_type&,
                                                     const typename M::mapped_type&)>& selector) {
    if (!selector) return std::nullopt;
    for (const auto& [key, value] : dic) {
        if (selector(key, value)) return Pair<M>{key, value};
    }
    return std::nullopt;
}
// std::nullopt means there was no selector; a selector that matches nothing gives an empty map.
template <class M>
std::optional<M> FindAll(const M& dic,
                         const std::function<bool(const typename M::key_type&,
                                                  const typename M::mapped_type&)>& selector) {
    if (!selector) return std::nullopt;
    M found;
    for (const auto& [key, value] : dic) {
        if (selector(key, value)) found.emplace(key, value);
    }
    return found;
}

// Untyped tables: values are std::any, and an empty value is "null".

template <detail::UntypedMap M>
std::any GetValue(const M& dic, const typename M::key_type& key, const std::any& defaultValue) {
    // Only a null key yields defaultValue. For an absent key with a default of 5 the result is an
    // empty std::any, not 5.
    if (detail::IsNullKey(key)) return defaultValue;
    auto it = dic.find(key);
    return it == dic.end() ? std::any{} : it->second;
}
// A key held with an empty value is a duplicate key here.
template <detail::UntypedMap M>
std::any GetOrAdd(M& dic, const typename M::key_type& key, const std::any& defaultValue) {
    auto it = dic.find(key);
    // A held value is returned as a copy. An absent key is added below, and a key held with an
    // empty value falls through to AddOrFail, which raises.
    if (it != dic.end() && it->second.has_value()) return it->second;
    detail::AddOrFail(dic, key, defaultValue);
    return defaultValue;
}
template <detail::UntypedMap M>
void ForEach(M& dic, const std::function<void(typename M::value_type&)>& action) {
    if (!action) return;
    for (auto& entry : dic) action(entry);
}
template <detail::UntypedMap M>
void ForEach(M& dic, const std::function<bool(const typename M::value_type&)>& selector,
             const std::function<void(typename M::value_type&)>& action) {
    if (!selector || !action) return;
    for (auto& entry : dic) {
        if (selector(entry)) action(entry);
    }
}
// Points at the entry inside the table, so it must not be used once that entry is erased. Null
// means no match or no selector.
template <detail::UntypedMap M>
const typename M::value_type* Find(
    const M& dic, const std::function<bool(const typename M::value_type&)>& selector) {
    if (!selector) return nullptr;
    for (const auto& entry : dic) {
        if (selector(entry)) return &entry;
    }
    return nullptr;
}

}  // namespace IDictionaryExtension
}  // namespace foundation
