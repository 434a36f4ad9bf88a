// Settings assets are small XML files under "ScriptableConfigs/", one per class, read once a run
// and kept as a run service. Each class reads its own elements; a missing file or a bad entry is
// logged with the file's name.
#pragma once

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace ui {

// The parsed file, or nullptr (logged) when it is missing or not XML.
std::shared_ptr<pugi::xml_document> ReadSettings(std::string_view name);

// T::Read(const pugi::xml_node& root, T& into) fills an instance; it is made once per run.
template <class T>
std::shared_ptr<const T> SettingsInstance(std::string_view name) {
    struct Cache {
        std::shared_ptr<const T> instance;
        bool tried = false;
    };
    auto& cache = engine::Runtime::Current().Service<Cache>();
    if (!cache.tried) {
        cache.tried = true;
        if (auto doc = ReadSettings(name)) {
            auto made = std::make_shared<T>();
            T::Read(doc->document_element(), *made);
            cache.instance = std::move(made);
        }
    }
    return cache.instance;
}

}  // namespace ui
