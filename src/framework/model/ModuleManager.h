// Owns the modules: makes the missing ones, initialises them once, ticks them every frame in the
// order of its module table, and is the root of the save ("Version", "modulelList").
#pragma once

#include "framework/core/Singleton.h"
#include "framework/model/Module.h"

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace framework {

class IContext {
public:
    virtual ~IContext() = default;
    virtual std::shared_ptr<Module> GetModule(std::type_index type) = 0;
};

class ModuleManager : public Singleton<ModuleManager>, public IContext, public ISaveHook {
public:
    static void Describe(engine::Type<ModuleManager>& type);

    std::string Version;
    std::vector<std::shared_ptr<Module>> modulelList;

    // The module of a class, made (not initialised) when the table has none; nullptr when the
    // class is not a registered module.
    std::shared_ptr<Module> GetModule(std::type_index type) override;
    template <class T>
    std::shared_ptr<T> GetModule() {
        return std::dynamic_pointer_cast<T>(GetModule(typeid(T)));
    }
    void Init();
    void CreatModels();
    void Update(float time) override;
    void OnSerialize() override;
    void ClearAllModel() { dic_.clear(); }
    template <class T>
    void AddModel(std::shared_ptr<T> model) {
        if (!Find(typeid(T))) dic_.emplace_back(typeid(T), std::move(model));
    }
    // The table, in table order.
    std::vector<std::shared_ptr<Module>> Modules() const;
    // Visits every module in the order added, allocating nothing; one added meanwhile is visited.
    template <class F>
    void ForEachModule(F&& visit) const {
        for (size_t i = 0; i < dic_.size(); ++i) {
            if (const std::shared_ptr<Module> module = dic_[i].second) visit(module);
        }
    }

private:
    std::shared_ptr<Module>* Find(std::type_index type);
    void Put(std::type_index type, std::shared_ptr<Module> module);

    std::vector<std::pair<std::type_index, std::shared_ptr<Module>>> dic_;
};

template <class T>
std::shared_ptr<T> Base::GetModule() {
    return ModuleManager::Instance().template GetModule<T>();
}

// The app's version string, recorded by the module manager at each Init.
const std::string& AppVersion();
void SetAppVersion(std::string version);

}  // namespace framework
