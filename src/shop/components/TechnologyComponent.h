// Technology: two ladders of badges, earnings and discount, bought one level after the other with
// money. The bonuses the shop applies come from the store level, not from these levels.
#pragma once

#include "shop/model/OrderedMap.h"

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "vocabulary/Enums.h"

#include <memory>
#include <utility>
#include <vector>

namespace shop {

class TechnologyComponent : public framework::EntityComponent {
public:
    using Row = GameConfig::TechnologyValue;
    static void Describe(engine::Type<TechnologyComponent>& type);

    void Init(framework::Entity* parent) override;

    bool IsOwned(const Row& row) const;
    bool IsCanBuy(const Row& row) const;
    bool IsLock(const Row& row) const;
    static std::shared_ptr<Row> GetTechnologyVo(vocabulary::TechnologyType type, int level);
    std::shared_ptr<Row> GetCurTechnologyVo(vocabulary::TechnologyType type) const;
    std::vector<std::shared_ptr<Row>> GetCurTechnologys() const;
    float GetCurEarningsRate() const;
    float GetCurDiscountRate() const;
    void BuyTechnology(const Row& row);
    int CurLevel(vocabulary::TechnologyType type) const;

    // The highest level bought per line; a new game records Discount, then Earnings.
    OrderedMap<vocabulary::TechnologyType, int> curLevels;
};

}  // namespace shop
