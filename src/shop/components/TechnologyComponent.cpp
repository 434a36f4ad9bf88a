/*
 * Keeps the highest level bought in each technology line and sells the next one. The state checks
 * all compare a row with CurLevel: up to that level it is owned, one above it can be bought, and
 * anything higher is locked. BuyTechnology makes the same next-level test itself, takes the money,
 * raises the level and then sends the event.
 */
#include "shop/components/TechnologyComponent.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"
#include "framework/save/Archive.h"
#include "vocabulary/Events.h"

namespace shop {
namespace {
using vocabulary::TechnologyType;
}

void TechnologyComponent::Describe(engine::Type<TechnologyComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("curLevels", &TechnologyComponent::curLevels);
}

void TechnologyComponent::Init(framework::Entity* parent) {
    EntityComponent::Init(parent);
    // Loaded levels must not be reset, so the zero entries are written only when no save was read.
    if (!isLoadData) {
        curLevels[TechnologyType::Discount] = 0;
        curLevels[TechnologyType::Earnings] = 0;
    }
}

int TechnologyComponent::CurLevel(TechnologyType type) const {
    // Find gives null for a line without an entry, which counts as level 0.
    const int* level = curLevels.Find(type);
    return level ? *level : 0;
}

bool TechnologyComponent::IsOwned(const Row& row) const {
    return CurLevel(static_cast<TechnologyType>(row.BuffName1())) >= row.Level();
}

bool TechnologyComponent::IsCanBuy(const Row& row) const {
    return row.Level() == CurLevel(static_cast<TechnologyType>(row.BuffName1())) + 1;
}

bool TechnologyComponent::IsLock(const Row& row) const {
    return row.Level() > CurLevel(static_cast<TechnologyType>(row.BuffName1())) + 1;
}

std::shared_ptr<TechnologyComponent::Row> TechnologyComponent::GetTechnologyVo(TechnologyType type,
                                                                               int level) {
    auto table = Tables::Get<GameConfig::TechnologyValueCfg>();
    if (!table) return nullptr;
    return table->Find([&](const Row& row) {
        return row.BuffName1() == static_cast<int>(type) && row.Level() == level;
    });
}

std::shared_ptr<TechnologyComponent::Row> TechnologyComponent::GetCurTechnologyVo(
    TechnologyType type) const {
    // A line at level 0 yields null unless the table has a row for that level, and the rate
    // getters then return 0.
    return GetTechnologyVo(type, CurLevel(type));
}

std::vector<std::shared_ptr<TechnologyComponent::Row>> TechnologyComponent::GetCurTechnologys()
    const {
    std::vector<std::shared_ptr<Row>> result;
    for (const auto& [line, level] : curLevels) {
        if (auto row = GetTechnologyVo(line, level)) result.push_back(row);
    }
    return result;
}

float TechnologyComponent::GetCurEarningsRate() const {
    auto row = GetCurTechnologyVo(TechnologyType::Earnings);
    return row ? row->BuffEffect() : 0;
}

float TechnologyComponent::GetCurDiscountRate() const {
    auto row = GetCurTechnologyVo(TechnologyType::Discount);
    return row ? row->BuffEffect() : 0;
}

void TechnologyComponent::BuyTechnology(const Row& row) {
    const auto line = static_cast<TechnologyType>(row.BuffName1());
    // With level 2 owned only level 3 passes, so a level can be neither skipped nor paid for
    // twice.
    if (row.Level() != CurLevel(line) + 1) return;
    // The price comes from the table's own row, not from the row passed in.
    auto priced = GetTechnologyVo(line, row.Level());
    if (!priced) return;
    auto state = framework::ModuleManager::Instance().GetModule<StateModel>();
    // The level rises only after the payment succeeds.
    if (!state->MinusMoney(priced->BuffPrice())) return;
    ++curLevels[line];
    Track("BuffOutput", {{"Type", line == TechnologyType::Earnings ? "Earning" : "Discount"},
                         {"Level", row.Level()}});
    Dispatch(vocabulary::TechnologyEvent::OnCurLevelUpdate, {line, row.Level()});
}

}  // namespace shop
