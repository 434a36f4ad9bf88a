/*
 * Turns CSV files into tables of row objects and keeps each table for the run. GetConfig finds the
 * file by the table class's registered name, ParseTable makes one object per data row and fills it
 * through the field descriptions of its class, and Init indexes the result by id. CellContext is
 * what the field parsers talk to, so that a value they refuse comes back as a message for the
 * ConfigError. Row and table classes must be in the type registry before the first request.
 */
#include "framework/config/Config.h"

#include "framework/config/TextConfig.h"
#include "framework/core/TypeExtend.h"

#include "engine/core/Csv.h"
#include "engine/core/Log.h"
#include "engine/types/Fields.h"

#include <fmt/format.h>

namespace framework {
namespace {

// One context serves a whole table: ParseTable clears failure before a cell is parsed and reads it
// afterwards.
class CellContext : public engine::FieldContext {
public:
    explicit CellContext(const engine::TypeRegistry& types) : types_(types) {}
    const engine::TypeRegistry& Registry() const override { return types_; }
    // Returns nothing, so the refusal reaches ParseTable only through failure.
    void ResolveLater(std::string, std::function<bool(engine::SceneObject*)>) override {
        Fail("references cannot stand in a table");
    }
    std::shared_ptr<const void> LoadAsset(std::type_index, std::string_view) override {
        Fail("assets cannot stand in a table");
        return nullptr;
    }
    void Fail(std::string message) override { failure = std::move(message); }
    std::string failure;

private:
    const engine::TypeRegistry& types_;
};

}  // namespace

std::shared_ptr<IConfig> ConfigBase::operator[](int id) const {
    auto it = Dic.find(id);
    return it == Dic.end() ? nullptr : it->second;
}

void ConfigBase::Init(std::vector<std::shared_ptr<IConfig>> rows) {
    Dic.clear();
    datas.clear();
    if (rows.empty()) return;
    for (auto& row : rows) {
        // emplace keeps the first row of an id: with ids 1, 2, 2 the third row throws, and Dic and
        // datas both hold rows 1 and 2.
        if (!Dic.emplace(row->id(), row).second) {
            throw std::invalid_argument(fmt::format("the table has row {} twice", row->id()));
        }
        datas.push_back(row);
    }
}

std::vector<std::shared_ptr<IConfig>> ConfigManager::ParseTable(std::string_view text,
                                                                std::string_view source,
                                                                const engine::TypeInfo& rowType) {
    engine::CsvError csvError;
    auto table = engine::ParseCsv(text, &csvError);
    if (!table)
        throw ConfigError(fmt::format("{}:{}: {}", source, csvError.line, csvError.message));
    auto& types = engine::Runtime::Current().Types();
    const engine::TypeInfo* made = &rowType;
    auto subTypes = TypeExtend::GetSubTypes(rowType);
    // The first subclass stands in for the row class: a Boosts table is made of BoostsEx rows,
    // while BoxValue has no subclass in Rows.h and is made as itself.
    if (!subTypes.empty()) made = subTypes.front();
    if (!made->createShared) throw ConfigError(fmt::format("{}: rows cannot be made", source));

    std::vector<const engine::FieldInfo*> columns;
    for (size_t c = 0; c < table->header.size(); ++c) {
        // Fields are looked up once per column, before the rows, so an unknown header fails even
        // in a table without rows.
        const engine::FieldInfo* field = made->FindField(table->header[c]);
        if (!field || !field->parse) {
            throw ConfigError(fmt::format("{}:1: column {} ({}): {} has no such field", source,
                                          c + 1, table->header[c], rowType.name));
        }
        columns.push_back(field);
    }
    if (!table->rows.empty()) engine::Log::Info("Init config --->{}", rowType.name);
    std::vector<std::shared_ptr<IConfig>> rows;
    CellContext context(types);
    for (size_t r = 0; r < table->rows.size(); ++r) {
        auto object = made->createShared();
        object->SetClassInfo(made);
        auto row = std::dynamic_pointer_cast<IConfig>(object);
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string& cell = table->rows[r][c];
            // An empty cell leaves the member at its initializer, such as 0 for a number.
            if (cell.empty()) continue;
            context.failure.clear();
            if (!columns[c]->parse(engine::SelfOf(object.get()), cell, context) ||
                !context.failure.empty()) {
                throw ConfigError(fmt::format(
                    "{}:{}: column {} ({}): cannot read '{}'{}", source, table->rowLines[r], c + 1,
                    table->header[c], cell, context.failure.empty() ? "" : ": " + context.failure));
            }
        }
        rows.push_back(std::move(row));
    }
    if (made != &rowType && !rows.empty()) engine::Log::Info("overrid config --->{}", made->name);
    return rows;
}

std::shared_ptr<ConfigBase> ConfigManager::GetConfig(const engine::TypeInfo& tableType) {
    if (auto it = configs_.find(tableType.id); it != configs_.end()) return it->second;
    auto& assets = engine::Runtime::Current().Resources();
    std::string path = "Configs/" + tableType.name;
    auto file = assets.Resolve(path, {".csv"});
    if (!file) return nullptr;
    auto text = assets.ReadText(*file);
    if (!text || !tableType.createShared) return nullptr;
    auto table = std::dynamic_pointer_cast<ConfigBase>(tableType.createShared());
    if (!table) return nullptr;
    configs_.emplace(tableType.id, table);
    table->Init(ParseTable(*text, path + ".csv", table->RowType()));
    return table;
}

std::shared_ptr<IConfig> ConfigManager::BasicConficRow() {
    // A null result is not kept, so the lookup is repeated until row 1 is found.
    if (!basicConfic_) {
        const engine::TypeInfo* type = engine::Runtime::Current().Types().Find("BasicDateCfg");
        if (auto table = type ? GetConfig(*type) : nullptr) basicConfic_ = (*table)[1];
    }
    return basicConfic_;
}

}  // namespace framework
