// Read-only tables of rows keyed by integer id. A table is the CSV file "Configs/<TableName>.csv":
// a header row naming the fields (without their m_ prefix), one row per line. The configuration
// manager loads a table on first use, keeps it for the run and, when the row class has a subclass
// that translates its texts, makes every row an instance of that subclass.
#pragma once

#include "framework/core/Singleton.h"

#include "engine/core/Object.h"
#include "engine/types/Type.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace framework {

// A table cell or header that cannot be read; the message names file, line and column.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IConfig : public engine::Object {
public:
    static void Describe(engine::Type<IConfig>&) {}
    virtual int id() const = 0;
};

class ConfigBase : public engine::Object {
public:
    static void Describe(engine::Type<ConfigBase>&) {}

    size_t Count() const { return datas.size(); }
    // The row of an id, or nullptr.
    std::shared_ptr<IConfig> operator[](int id) const;
    const std::vector<std::shared_ptr<IConfig>>& GetList() const { return datas; }
    auto begin() const { return datas.begin(); }
    auto end() const { return datas.end(); }

    // Indexes the rows in the order given; a repeated id throws std::invalid_argument and leaves
    // the rows before it indexed.
    void Init(std::vector<std::shared_ptr<IConfig>> rows);
    virtual const engine::TypeInfo& RowType() const = 0;

protected:
    std::map<int, std::shared_ptr<IConfig>> Dic;
    std::vector<std::shared_ptr<IConfig>> datas;
};

template <class T>
class Config : public ConfigBase {
public:
    using Row = T;
    std::shared_ptr<T> Get(int id) const { return std::dynamic_pointer_cast<T>((*this)[id]); }
    std::shared_ptr<T> At(size_t index) const {
        return index < datas.size() ? std::dynamic_pointer_cast<T>(datas[index]) : nullptr;
    }
    std::vector<std::shared_ptr<T>> Rows() const {
        std::vector<std::shared_ptr<T>> rows;
        for (const auto& row : datas) rows.push_back(std::dynamic_pointer_cast<T>(row));
        return rows;
    }
    // The first row in table order for which the predicate holds, or nullptr.
    std::shared_ptr<T> Find(const std::function<bool(const T&)>& predicate) const {
        for (const auto& row : datas) {
            if (auto typed = std::dynamic_pointer_cast<T>(row); typed && predicate(*typed)) {
                return typed;
            }
        }
        return nullptr;
    }
    const engine::TypeInfo& RowType() const override;
};

class ConfigManager : public Singleton<ConfigManager> {
public:
    // The table of a registered table class; nullptr when its file is missing (not cached, so the
    // next request tries again). Throws ConfigError for a malformed file and std::invalid_argument
    // for a repeated id.
    std::shared_ptr<ConfigBase> GetConfig(const engine::TypeInfo& tableType);
    template <class T>
    std::shared_ptr<T> GetConfig() {
        return std::dynamic_pointer_cast<T>(
            GetConfig(engine::Runtime::Current().Types().template Get<T>()));
    }
    // Row 1 of BasicDateCfg, or nullptr.
    std::shared_ptr<IConfig> BasicConficRow();

    // Reads a table's text into rows of rowType (or its first subclass). source names the file.
    static std::vector<std::shared_ptr<IConfig>> ParseTable(std::string_view text,
                                                            std::string_view source,
                                                            const engine::TypeInfo& rowType);

private:
    std::map<std::type_index, std::shared_ptr<ConfigBase>> configs_;
    std::shared_ptr<IConfig> basicConfic_;
};

template <class T>
const engine::TypeInfo& Config<T>::RowType() const {
    return engine::Runtime::Current().Types().template Get<T>();
}

// A settings asset of class T, loaded once from "ScriptableConfigs/<T's name>" through the asset
// loader registered for T.
template <class T>
struct BaseScriptConfig {
    static std::shared_ptr<const T> Instance() {
        auto& cache = engine::Runtime::Current().Service<Cache>();
        if (!cache.instance) {
            auto& run = engine::Runtime::Current();
            const engine::TypeInfo* type = run.Types().template Find<T>();
            if (type && run.Resources().HasLoader(typeid(T))) {
                cache.instance =
                    run.Resources().template Load<T>("ScriptableConfigs/" + type->name);
            }
        }
        return cache.instance;
    }

private:
    struct Cache {
        std::shared_ptr<const T> instance;
    };
};

}  // namespace framework
