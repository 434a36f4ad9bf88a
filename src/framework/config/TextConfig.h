// Puts the game's texts on labels: a label bound to a localisation term (shown in the current
// language and again after every switch), the term's named parameters, snack names, the level
// and version captions, and the one-line description of a reward. The settings asset
// "ScriptableConfigs/TextConfig" names the term that describes each kind of reward.
//
// A label's font follows the language by itself, so binding a term needs no font term.
#pragma once

#include "vocabulary/Enums.h"

#include "engine/Runtime.h"
#include "engine/types/Type.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class TextConfig {
public:
    static void Describe(engine::Type<TextConfig>&) {}
    // The run's settings asset; one without terms when the asset is missing.
    static const TextConfig& Instance();

    // The term of each kind of reward, with a {value} parameter for the amount.
    std::map<vocabulary::RewardType, std::string> rewardDesDic;

    // The translation of a term in the current language, or nullopt.
    static std::optional<std::string> GetTranslation(std::string_view name);
    // The translation of term when there is one, else the default text.
    static std::string TranslationOr(std::string_view term, const std::string& defaultText);

    static void SetTextTerm(engine::Text* label, std::string_view name);
    // The parameters (names and values alternately) first, then the term.
    static void SetTextTerm(engine::Text* label, std::string_view name,
                            const std::vector<std::string>& param);
    // The term when the localisation knows it, else defaultText.
    static void SetTextTerm(engine::Text* label, std::string_view name,
                            const std::string& defaultText);
    // Names and values alternately; an empty or odd-length list sets nothing.
    static void SetParam(engine::Text* label, const std::vector<std::string>& param);
    // The snack's name term; a snack the table lacks leaves the label as it is.
    static void SetSnacksTerm(engine::Text* label, int id);

    // "Lv." followed by the level.
    static std::string GetLevelString(int level);
    void SetLevelText(engine::Text* label, int level) const;
    void SetVersionText(engine::Text* label) const;

    // Anything with a reward's type and value: a buff or a skin is named by its row, any other
    // reward by its kind's term with the amount (money in its short form).
    template <class Reward>
    void SetRewardDes(engine::Text* label, const Reward& reward) const {
        SetRewardDes(label, static_cast<vocabulary::RewardType>(reward.type),
                     static_cast<double>(reward.value));
    }
    void SetRewardDes(engine::Text* label, vocabulary::RewardType type, double value) const;
};

// Registers the loader of the settings asset (XML: <TextConfig><Reward type="Glod"
// term="..."/></TextConfig>).
void InstallTextConfigLoader(engine::Runtime& run);

}  // namespace framework
