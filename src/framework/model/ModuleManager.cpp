/*
 * Keeps one module per class in dic_, an ordered table that is searched linearly and filled from
 * three sides: the loaded save, a lookup through GetModule, and CreatModels for the classes still
 * absent. Init must run after modulelList has been restored, because it moves that list into the
 * table before making the rest. Saving goes the other way and rebuilds modulelList from the table.
 */
#include "framework/model/ModuleManager.h"

#include "framework/core/TypeExtend.h"
#include "framework/save/Archive.h"

#include "engine/types/TypeRegistry.h"

namespace framework {
namespace {
struct AppInfo {
    std::string version = "0.1.0";
};
}  // namespace

const std::string& AppVersion() { return engine::Runtime::Current().Service<AppInfo>().version; }

void SetAppVersion(std::string version) {
    engine::Runtime::Current().Service<AppInfo>().version = std::move(version);
}

void ModuleManager::Describe(engine::Type<ModuleManager>& type) {
    // SaveReader matches entries by these names and skips unknown ones, so a renamed member would
    // silently lose its saved data.
    type.Serialize("Version", &ModuleManager::Version);
    type.Serialize("modulelList", &ModuleManager::modulelList);
}

std::shared_ptr<Module>* ModuleManager::Find(std::type_index type) {
    for (auto& [key, module] : dic_) {
        if (key == type) return &module;
    }
    return nullptr;
}

void ModuleManager::Put(std::type_index type, std::shared_ptr<Module> module) {
    // Replacing in place keeps the position, and with it the update order, of a class already in
    // the table.
    if (auto* slot = Find(type)) {
        *slot = std::move(module);
    } else {
        dic_.emplace_back(type, std::move(module));
    }
}

std::shared_ptr<Module> ModuleManager::GetModule(std::type_index type) {
    if (auto* slot = Find(type)) return *slot;
    const engine::TypeInfo* info = engine::Runtime::Current().Types().Find(type);
    std::shared_ptr<Module> made;
    if (info && info->createShared) made = std::dynamic_pointer_cast<Module>(info->createShared());
    if (made) made->SetClassInfo(info);
    // A failed creation is stored as null too, so the next request ends at Find; loops over the
    // table therefore check for null.
    dic_.emplace_back(type, made);
    return made;
}

void ModuleManager::Init() {
    Version = AppVersion();
    // Loaded modules go in first, so CreatModels skips their classes instead of making fresh ones.
    // With B and A saved and C new, the order becomes B, A, C.
    for (const auto& module : modulelList) {
        if (module) Put(typeid(*module), module);
    }
    CreatModels();
    // Walks a copy, because a module's Init may call GetModule and append to dic_.
    for (const auto& module : Modules()) {
        if (module) module->Init();
    }
}

void ModuleManager::CreatModels() {
    for (const engine::TypeInfo* type : TypeExtend::GetSubTypes<Module>()) {
        if (!type->createShared || Find(type->id)) continue;
        auto made = std::dynamic_pointer_cast<Module>(type->createShared());
        if (!made) continue;
        made->SetClassInfo(type);
        dic_.emplace_back(type->id, std::move(made));
    }
}

void ModuleManager::Update(float time) {
    ForEachModule([time](const std::shared_ptr<Module>& module) { module->Update(time); });
}

void ModuleManager::OnSerialize() {
    modulelList.clear();
    for (const auto& [type, module] : dic_) {
        if (module) modulelList.push_back(module);
    }
}

std::vector<std::shared_ptr<Module>> ModuleManager::Modules() const {
    std::vector<std::shared_ptr<Module>> result;
    for (const auto& entry : dic_) result.push_back(entry.second);
    return result;
}

}  // namespace framework
