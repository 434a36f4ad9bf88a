// Translated texts. Every file under Localization/ is a table of Term, English, Chinese; the
// current language is remembered by the game. Labels ask for a term and are told when the
// language changes, so a switch shows at once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Assets;

class Localization {
public:
    // Reads every table; false (with each problem logged) when a table is malformed or a term is
    // defined twice.
    bool Load(Assets& assets);
    // Adds one table's text; source names it in messages.
    bool AddTable(std::string_view csv, std::string_view source);

    const std::vector<std::string>& Languages() const { return languages_; }
    const std::string& Language() const { return language_; }
    // False for a language no table has.
    bool SetLanguage(std::string_view language);

    bool Has(std::string_view term) const;
    // The text of a term in the current language (the English one when that is empty), or nullopt.
    std::optional<std::string> Translate(std::string_view term) const;
    // Calls see with the text of every term in the current language, as Translate gives it.
    void ForEachText(const std::function<void(std::string_view)>& see) const;
    // Replaces each {name} in text by its value.
    static std::string ApplyParameters(
        std::string text, const std::vector<std::pair<std::string, std::string>>& parameters);

    // Called after every change of language. Returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);

private:
    std::vector<std::string> languages_;
    std::string language_ = "English";
    std::map<std::string, std::vector<std::string>, std::less<>> terms_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
