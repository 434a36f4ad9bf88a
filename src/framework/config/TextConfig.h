// Texts for labels: translations of terms, the level caption. Binding labels to terms lives with
// the text widgets of the UI.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace framework::TextConfig {

// The translation of a term in the current language, or nullopt.
std::optional<std::string> GetTranslation(std::string_view name);
// The translation of term when there is one, else the default text.
std::string TranslationOr(std::string_view term, const std::string& defaultText);
// "Lv." followed by the level.
std::string GetLevelString(int level);

}  // namespace framework::TextConfig
