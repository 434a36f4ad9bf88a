// The advert settings of one network: its application id and its placements of each kind, each
// with the network's ad unit ids in order of preference.
//
//     <ADSetting AppID="...">
//       <RewardedVideos Key="Main" IDs="unit-a;unit-b"/>
//       <Interstitials Key="Main" IDs="unit-c"/>
//     </ADSetting>
#pragma once

#include "services/core/SettingBase.h"

#include <string>
#include <vector>

namespace services {

struct ADLocationParam {
    std::string Key;
    std::vector<std::string> IDs;
};

class ADSetting : public SettingBase<ADSetting> {
public:
    static void Describe(engine::Type<ADSetting>& type);
    bool ReadChild(std::string_view name, const SettingAttributes& attributes) override;

    std::string AppID;
    std::vector<ADLocationParam> Banners;
    std::vector<ADLocationParam> Interstitials;
    std::vector<ADLocationParam> RewardedVideos;
};

}  // namespace services
