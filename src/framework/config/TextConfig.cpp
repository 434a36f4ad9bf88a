/*
 * Loads a table of reward terms from XML and puts terms, parameters and plain text on labels.
 * Instance makes sure the current runtime has a loader before it asks for the asset, and falls
 * back to an empty table. SetRewardDes first chooses by reward kind between a row's name and an
 * amount, and reads the loaded table only for the amount. A config lookup that finds no row leaves
 * the label untouched.
 */
#include "framework/config/TextConfig.h"

#include "framework/config/Config.h"
#include "framework/config/Rows.h"
#include "framework/model/ModuleManager.h"
#include "framework/util/Extend.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>

namespace framework {
namespace {

// A path that does not resolve gives null without a log entry, while a file that cannot be read or
// parsed is logged first. A bad row costs only itself: the rest of the table still loads.
std::shared_ptr<const TextConfig> LoadTextConfig(engine::Assets& assets, std::string_view path) {
    auto file = assets.Resolve(path, {".xml"});
    if (!file) return nullptr;
    auto text = assets.ReadText(*file);
    pugi::xml_document document;
    if (!text || !document.load_string(text->c_str())) {
        engine::Log::Error("{}: not a readable settings file", file->string());
        return nullptr;
    }
    const engine::EnumInfo* kinds =
        engine::Runtime::Current().Types().FindEnum<vocabulary::RewardType>();
    auto config = std::make_shared<TextConfig>();
    for (const auto& reward : document.child("TextConfig").children("Reward")) {
        // Without enum information every row counts as unknown, and the result is an empty table
        // rather than null.
        auto kind = kinds ? kinds->Parse(reward.attribute("type").value()) : std::nullopt;
        if (!kind) {
            engine::Log::Error("{}: unknown reward type '{}'", file->string(),
                               reward.attribute("type").value());
            continue;
        }
        // A kind listed twice keeps the term of its last row.
        config->rewardDesDic[static_cast<vocabulary::RewardType>(*kind)] =
            reward.attribute("term").value();
    }
    return config;
}

// The general number format: up to 15 significant digits, no group separators.
std::string GeneralNumber(double value) { return fmt::format("{:.15g}", value); }

}  // namespace

void InstallTextConfigLoader(engine::Runtime& run) {
    // The check lets Instance call this on every access and keeps a loader that was registered
    // earlier.
    if (!run.Resources().HasLoader(typeid(TextConfig))) {
        run.Resources().SetLoader<TextConfig>(LoadTextConfig);
    }
}

const TextConfig& TextConfig::Instance() {
    InstallTextConfigLoader(engine::Runtime::Current());
    if (auto loaded = BaseScriptConfig<TextConfig>::Instance()) return *loaded;
    static const TextConfig none;
    return none;
}

std::optional<std::string> TextConfig::GetTranslation(std::string_view name) {
    // An empty name never reaches the localisation, so TranslationOr gives its default for it.
    if (name.empty()) return std::nullopt;
    return engine::Runtime::Current().Texts().Translate(name);
}

std::string TextConfig::TranslationOr(std::string_view term, const std::string& defaultText) {
    auto translated = GetTranslation(term);
    return translated ? *translated : defaultText;
}

void TextConfig::SetTextTerm(engine::Text* label, std::string_view name) {
    if (label) label->SetTerm(std::string(name));
}

void TextConfig::SetTextTerm(engine::Text* label, std::string_view name,
                             const std::vector<std::string>& param) {
    SetParam(label, param);
    SetTextTerm(label, name);
}

void TextConfig::SetTextTerm(engine::Text* label, std::string_view name,
                             const std::string& defaultText) {
    Extend::SetTerm(label, name, defaultText, {});
}

void TextConfig::SetParam(engine::Text* label, const std::vector<std::string>& param) {
    Extend::SetTermParam(label, param);
}

void TextConfig::SetSnacksTerm(engine::Text* label, int id) {
    auto table = ConfigManager::Instance().GetConfig<GameConfig::ElemtValueCfg>();
    auto row = table ? table->Get(id) : nullptr;
    if (row) SetTextTerm(label, row->name_keys());
}

std::string TextConfig::GetLevelString(int level) { return fmt::format("Lv.{}", level); }

void TextConfig::SetLevelText(engine::Text* label, int level) const {
    if (label) label->SetText(GetLevelString(level));
}

void TextConfig::SetVersionText(engine::Text* label) const {
    if (label) label->SetText("Version:" + AppVersion());
}

void TextConfig::SetRewardDes(engine::Text* label, vocabulary::RewardType type,
                              double value) const {
    using vocabulary::RewardType;
    // For a buff or an avatar the value is a row id, cut toward zero: 12.9 looks up row 12.
    const int id = static_cast<int>(std::trunc(value));
    if (type == RewardType::Buff) {
        auto table = ConfigManager::Instance().GetConfig<GameConfig::BuffVauleCfg>();
        if (auto row = table ? table->Get(id) : nullptr) SetTextTerm(label, row->name_keys());
        // Returning even when no row was found keeps the id from being shown as an amount.
        return;
    }
    if (type == RewardType::Avatar) {
        auto table = ConfigManager::Instance().GetConfig<GameConfig::AvatarInfoCfg>();
        if (auto row = table ? table->Get(id) : nullptr) SetTextTerm(label, row->name_Keys());
        return;
    }
    // In the general format 5.0 reads "5" and 2.5 reads "2.5"; from 1e15 on it turns to an
    // exponent, "1e+15".
    const std::string amount =
        type == RewardType::Glod ? Extend::NumberToString(value, false) : GeneralNumber(value);
    auto term = rewardDesDic.find(type);
    if (term == rewardDesDic.end()) {
        // A kind without a term shows its amount alone.
        if (label) label->SetText(amount);
        return;
    }
    SetTextTerm(label, term->second, std::vector<std::string>{"value", amount});
}

}  // namespace framework
