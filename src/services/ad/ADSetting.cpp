/*
 * Reads the placements of an advert setting from its child elements, one ADLocationParam for each
 * element, while AppID is an optional described field.
 */
#include "services/ad/ADSetting.h"

#include "engine/types/Fields.h"

namespace services {

void ADSetting::Describe(engine::Type<ADSetting>& type) {
    type.Base<SettingAsset>();
    type.Field("AppID", &ADSetting::AppID, engine::Optional);
}

bool ADSetting::ReadChild(std::string_view name, const SettingAttributes& attributes) {
    // The element name picks the list; an unknown name is refused.
    std::vector<ADLocationParam>* list = name == "Banners"          ? &Banners
                                         : name == "Interstitials"  ? &Interstitials
                                         : name == "RewardedVideos" ? &RewardedVideos
                                                                    : nullptr;
    if (!list) return false;
    ADLocationParam param;
    for (const auto& [key, value] : attributes) {
        if (key == "Key") {
            param.Key = value;
        } else if (key == "IDs") {
            // The value "unit-a; ;unit-b" gives two ids, as blanks are trimmed and empty parts
            // dropped.
            for (std::string_view id : engine::detail::SplitFields(value, ';')) {
                id = engine::detail::Trim(id);
                if (!id.empty()) param.IDs.emplace_back(id);
            }
        } else {
            // Returning before the push leaves the lists unchanged.
            return false;
        }
    }
    list->push_back(std::move(param));
    return true;
}

}  // namespace services
