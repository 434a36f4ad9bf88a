// A small map that keeps the order in which keys were first added, for the dictionaries whose
// order the player can see (running buffs, technology lines, skins). It is saved like any map: a
// record of two lists, "keys" and "values".
#pragma once

#include "framework/save/Archive.h"

#include <utility>
#include <vector>

namespace shop {

template <class K, class V>
class OrderedMap {
public:
    V* Find(const K& key) {
        for (auto& [k, v] : items) {
            if (k == key) return &v;
        }
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // The value of a key, added at the end when new.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        items.emplace_back(key, V{});
        return items.back().second;
    }
    bool Remove(const K& key) {
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (it->first == key) {
                items.erase(it);
                return true;
            }
        }
        return false;
    }
    size_t Count() const { return items.size(); }
    void Clear() { items.clear(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    std::vector<std::pair<K, V>> items;
};

}  // namespace shop

namespace engine {

template <class K, class V>
struct Archived<shop::OrderedMap<K, V>> : ArchivedIo<shop::OrderedMap<K, V>> {
    static nrbf::Value Write(framework::SaveWriter& writer, const shop::OrderedMap<K, V>& m) {
        return detail::WriteDictionary<K, V>(writer, m.items);
    }
    static void Read(framework::SaveReader& reader, const nrbf::Value& value,
                     shop::OrderedMap<K, V>& m) {
        auto [k, v] = detail::ReadDictionary<K, V>(reader, value);
        m.Clear();
        for (size_t i = 0; i < k.size(); ++i) {
            if (m.Contains(k[i])) detail::SaveMismatch("a map with each key once");
            m.items.emplace_back(std::move(k[i]), std::move(v[i]));
        }
    }
};

}  // namespace engine
