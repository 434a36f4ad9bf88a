/*
 * Gathers terms and their texts from CSV tables and looks them up in the current language.
 * languages_ grows as tables name new languages, and a term's texts are stored by the language's
 * index there, whatever the column order of a table. Lookups fall back to English when the current
 * language has no text. A change of language calls the listeners, which can then ask for the new
 * texts.
 */
#include "engine/i18n/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/core/Csv.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

bool Localization::Load(Assets& assets) {
    bool ok = true;
    for (const std::string& path : assets.List("Localization", ".csv")) {
        auto file = assets.Resolve(path, {".csv"});
        auto text = file ? assets.ReadText(*file) : std::nullopt;
        if (!text) {
            Log::Error("{}: cannot be read", path);
            ok = false;
            continue;
        }
        // AddTable stands before ok so that && cannot skip it: after one bad table the rest are
        // still loaded and their problems logged.
        ok = AddTable(*text, file->string()) && ok;
    }
    return ok;
}

bool Localization::AddTable(std::string_view csv, std::string_view source) {
    CsvError error;
    auto table = ParseCsv(csv, &error);
    if (!table) {
        Log::Error("{}:{}: {}", source, error.line, error.message);
        return false;
    }
    if (table->header.empty() || table->header[0] != "Term") {
        Log::Error("{}:1: the first column must be Term", source);
        return false;
    }
    // Holds the languages_ index of each table column after Term. With English and Chinese known
    // in that order, a header of Term, Chinese, English gives {1, 0}.
    std::vector<size_t> columns;
    for (size_t c = 1; c < table->header.size(); ++c) {
        const std::string& language = table->header[c];
        auto it = std::find(languages_.begin(), languages_.end(), language);
        if (it == languages_.end()) {
            languages_.push_back(language);
            it = languages_.end() - 1;
        }
        columns.push_back(static_cast<size_t>(it - languages_.begin()));
    }
    bool ok = true;
    for (size_t r = 0; r < table->rows.size(); ++r) {
        auto& row = table->rows[r];
        auto [entry, added] = terms_.try_emplace(row[0]);
        if (!added) {
            Log::Error("{}:{}: the term '{}' is defined twice", source, table->rowLines[r], row[0]);
            ok = false;
            continue;
        }
        // Terms of earlier tables are not resized when a later table brings a new language, so a
        // term's list can be shorter than languages_ and readers must check the index against it.
        entry->second.resize(languages_.size());
        for (size_t c = 1; c < row.size(); ++c) entry->second[columns[c - 1]] = std::move(row[c]);
    }
    return ok;
}

bool Localization::SetLanguage(std::string_view language) {
    if (std::find(languages_.begin(), languages_.end(), language) == languages_.end()) return false;
    if (language_ == language) return true;
    language_ = std::string(language);
    // The copy lets a listener add or remove listeners during the round without upsetting the
    // loop; such a change counts from the next round.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener();
    return true;
}

bool Localization::Has(std::string_view term) const { return terms_.find(term) != terms_.end(); }

void Localization::ForEachText(const std::function<void(std::string_view)>& see) const {
    const auto index = [&](std::string_view language) {
        return static_cast<size_t>(std::find(languages_.begin(), languages_.end(), language) -
                                   languages_.begin());
    };
    // An unknown language gives languages_.size(), which is past the end of every term's list, so
    // the size checks below pass it over.
    const size_t current = index(language_);
    const size_t english = index("English");
    for (const auto& [term, texts] : terms_) {
        if (current < texts.size() && !texts[current].empty()) {
            see(texts[current]);
        } else if (english < texts.size()) {
            see(texts[english]);
        }
    }
}

std::optional<std::string> Localization::Translate(std::string_view term) const {
    auto it = terms_.find(term);
    if (it == terms_.end()) return std::nullopt;
    auto at = [&](std::string_view language) -> const std::string* {
        auto l = std::find(languages_.begin(), languages_.end(), language);
        if (l == languages_.end()) return nullptr;
        const size_t index = static_cast<size_t>(l - languages_.begin());
        return index < it->second.size() && !it->second[index].empty() ? &it->second[index]
                                                                       : nullptr;
    };
    if (const std::string* text = at(language_)) return *text;
    if (const std::string* text = at("English")) return *text;
    // The term exists but has no text to show; nullopt is kept for an unknown term.
    return std::string();
}

std::string Localization::ApplyParameters(
    std::string text, const std::vector<std::pair<std::string, std::string>>& parameters) {
    for (const auto& [name, value] : parameters) {
        const std::string key = "{" + name + "}";
        // Searching on after the inserted value keeps a value that contains its own key, such as
        // {n} for n, from being replaced for ever.
        for (size_t at = text.find(key); at != std::string::npos;
             at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

int Localization::AddListener(std::function<void()> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Ids count up and are not reused, so removing a stale one does nothing.
    return nextListener_++;
}

void Localization::RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& entry) { return entry.first == id; });
}

}  // namespace engine
