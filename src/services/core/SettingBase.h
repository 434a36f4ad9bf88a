// Settings assets of the platform services (advert unit ids, SDK switches, sharing texts). Each
// asset class T has one cached instance per run, loaded on first use. An asset is an XML file
// whose root element's attributes are T's described fields, for example
//
//     <SDKSetting DebugMode="false" DebugLog="true" PackageName="com.example.snackshop"/>
//
// Assets are looked up under "Setting/Debug/" (only while SDKSetting's DebugMode is on),
// then "Setting/Android/", then "Setting/", so a debug or platform variant replaces the general
// one without a change of code.
#pragma once

#include "engine/Runtime.h"
#include "engine/core/Object.h"
#include "engine/types/Type.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

using SettingAttributes = std::vector<std::pair<std::string, std::string>>;

class SettingAsset : public engine::Object {
public:
    static void Describe(engine::Type<SettingAsset>&) {}

    // A child element of the asset's root; false (an error) for one the class does not know.
    virtual bool ReadChild(std::string_view name, const SettingAttributes& attributes) {
        (void)name;
        (void)attributes;
        return false;
    }
};

namespace detail {
// Fills asset from the file of a resource path; false when there is no such file. A malformed
// file is logged with its name and reads as missing.
bool ReadSetting(SettingAsset& asset, const engine::TypeInfo& type, std::string_view path);
// The folders searched for fileName, in order.
std::vector<std::string> SettingSearchPaths(std::string_view fileName);
}  // namespace detail

template <class T>
class SettingBase : public SettingAsset {
public:
    // The cached asset, loaded again while it is missing; nullptr when there is none.
    static std::shared_ptr<T> Ins() {
        auto& cache = engine::Runtime::Current().Service<Cache>();
        if (!cache.instance) cache.instance = Load(TypeName());
        return cache.instance;
    }
    // Looks the asset up under another file name, without caching it.
    static std::shared_ptr<T> Load(std::string_view fileName) {
        auto& types = engine::Runtime::Current().Types();
        const engine::TypeInfo* type = types.template Find<T>();
        if (!type) return nullptr;
        for (const std::string& path : detail::SettingSearchPaths(fileName)) {
            auto asset = std::make_shared<T>();
            if (detail::ReadSetting(*asset, *type, path)) return asset;
        }
        return nullptr;
    }
    static void Unload() { engine::Runtime::Current().Service<Cache>().instance.reset(); }
    static void Reload() { Unload(); }

private:
    struct Cache {
        std::shared_ptr<T> instance;
    };
    static std::string TypeName() {
        const engine::TypeInfo* type = engine::Runtime::Current().Types().template Find<T>();
        return type ? type->name : std::string();
    }
};

}  // namespace services
