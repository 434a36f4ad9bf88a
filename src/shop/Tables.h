// Short ways for the shop's rules to reach the tables. A missing table reads as an empty one and a
// missing BasicDate row as one of zeros, so a rule finds nothing to do instead of failing.
#pragma once

#include "framework/config/Rows.h"

#include <memory>

namespace shop::Tables {

template <class T>
std::shared_ptr<T> Get() {
    return framework::ConfigManager::Instance().GetConfig<T>();
}

// The row of an id in table T, or nullptr.
template <class T>
auto Row(int id) -> decltype(Get<T>()->Get(id)) {
    auto table = Get<T>();
    return table ? table->Get(id) : nullptr;
}

// The number of rows of table T (0 when it is missing).
template <class T>
int Count() {
    auto table = Get<T>();
    return table ? static_cast<int>(table->Count()) : 0;
}

// Row 1 of BasicDateCfg.
const GameConfig::BasicDate& Basic();

}  // namespace shop::Tables
