// Rival shops: the daily paper compares the player's shop with one rival at a time. Each rival has
// a group of three earnings rewards; once all are taken and the lifetime earnings pass the
// rival's threshold, the player moves on, and the beaten rival's earnings join the player's.
#pragma once

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "framework/property/Property.h"

#include <memory>
#include <vector>

namespace shop {

class CompetitorComponent : public framework::EntityComponent {
public:
    static constexpr int kGroupSize = 3;

    static void Describe(engine::Type<CompetitorComponent>& type);

    void Init(framework::Entity* parent) override;
    std::shared_ptr<GameConfig::CompetitorDef> GetCurCompetitor() const;
    std::vector<std::shared_ptr<GameConfig::EarningReward>> GetRewards(int level) const;
    bool DidRewardGive(int id) const;
    bool CanTakeReward(int id) const;
    std::shared_ptr<GameConfig::EarningReward> GetFirstCanTakeReward() const;
    void GiveReward(int id);
    bool CanChangeCompetitro() const;
    void NextCompetitor();

    int CurCompetitorID = 1;
    // Ascending.
    std::vector<int> earningRewarded;
    framework::Property<std::shared_ptr<GameConfig::CompetitorDef>> CurCompetitor;
};

}  // namespace shop
