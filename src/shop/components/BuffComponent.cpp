/*
 * Counts running buffs down, ends them and adds up their strengths. Both AddBuff forms meet in the
 * one taking a BuffData, which either extends the buff with the same id or stores a new one;
 * Update lowers the timers and ends expired buffs through RemoveBuff. Each of these changes
 * dispatches a BuffEvent first and then calls OnBuffChange, so a callback that reads
 * GetValueByType sees the new state.
 */
#include "shop/components/BuffComponent.h"

#include "shop/Tables.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/guide/GuideModel.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"
#include "framework/save/Archive.h"
#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include <algorithm>

namespace shop {
namespace {

using vocabulary::BuffEvent;
using vocabulary::BuffType;

constexpr float kAutoMergeSeconds = 1.5f;
constexpr float kVipEarnings = 0.2f;
constexpr float kVipSpeed = 0.5f;

}  // namespace

void BuffData::Describe(engine::Type<BuffData>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("id", &BuffData::id);
    type.Serialize("timer", &BuffData::timer);
}

std::shared_ptr<GameConfig::BuffVaule> BuffData::Vo() const {
    // The row is cached, and looked up again when id no longer matches it. A missing row is not
    // remembered, so the next call tries again.
    if (vo && vo->id() == id) return vo;
    vo = Tables::Row<GameConfig::BuffVauleCfg>(id);
    return vo;
}

BuffType BuffData::BuffType() const {
    auto row = Vo();
    return static_cast<vocabulary::BuffType>(row ? row->BuffKind() : 0);
}

void BuffComponent::Describe(engine::Type<BuffComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("buffs", &BuffComponent::buffs);
}

void BuffComponent::Init(framework::Entity* parent) { EntityComponent::Init(parent); }

void BuffComponent::AddBuff(int id) {
    auto row = Tables::Row<GameConfig::BuffVauleCfg>(id);
    if (!row) return;
    auto buff = std::make_shared<BuffData>();
    buff->id = id;
    // Starts with the row's full BuffTime; the overload decides whether that extends a running
    // buff or begins a new one.
    buff->timer = static_cast<float>(row->BuffTime());
    AddBuff(buff);
}

void BuffComponent::AddBuff(const std::shared_ptr<BuffData>& buff) {
    if (!buff) return;
    // With a maximum of 600, a buff at 500 granted 300 more stops at 600, while one already at 900
    // stays at 900. If the row is missing, the present time is the maximum and the grant adds
    // nothing.
    if (auto running = GetBuff(buff->id)) {
        auto row = running->Vo();
        const float most = row ? static_cast<float>(row->BuffMaxTime()) : running->timer;
        // Capped at the row's maximum, but a grant never shortens a buff that a first grant
        // already set beyond it.
        running->timer = std::max(running->timer, std::min(most, running->timer + buff->timer));
        Dispatch(BuffEvent::OnBuffUpdate, {running});
    } else {
        // A first grant is stored without a cap, and the caller's object itself goes into the map,
        // so later changes to it change the running buff.
        buffs[buff->id] = buff;
        Dispatch(BuffEvent::OnAddBuff, {buff});
    }
    if (OnBuffChange) OnBuffChange();
}

void BuffComponent::RemoveBuff(int id) {
    auto found = GetBuff(id);
    if (!found) return;
    // Holds the buff beyond its removal from the map, so listeners of OnRemoveBuff can still read
    // it.
    auto removed = found;
    buffs.Remove(id);
    Dispatch(BuffEvent::OnRemoveBuff, {removed});
    if (OnBuffChange) OnBuffChange();
}

std::shared_ptr<BuffData> BuffComponent::GetBuff(int id) const {
    const auto* buff = buffs.Find(id);
    return buff ? *buff : nullptr;
}

bool BuffComponent::HasBuff(int id) const { return GetBuff(id) != nullptr; }

bool BuffComponent::HasBuff(BuffType type) const { return !GetBuffsByType(type).empty(); }

std::vector<std::shared_ptr<BuffData>> BuffComponent::GetBuffsByType(BuffType type) const {
    std::vector<std::shared_ptr<BuffData>> result;
    for (const auto& [id, buff] : buffs) {
        if (buff && buff->BuffType() == type) result.push_back(buff);
    }
    return result;
}

float BuffComponent::GetBuffTimeByType(BuffType type) const {
    // -1 tells the caller that no buff of this kind is running.
    float longest = -1;
    for (const auto& buff : GetBuffsByType(type)) longest = std::max(longest, buff->timer);
    return longest;
}

// Strengths are added, not multiplied: earnings buffs of 1 and 0.5, VIP at 0.2 and a store rate of
// 0.3 give 2.0. VIP and the store count even when no buff is running.
float BuffComponent::GetValueByType(BuffType type) {
    float v = 0;
    for (const auto& buff : GetBuffsByType(type)) {
        if (auto row = buff->Vo()) v += row->Vaule();
    }
    auto state = framework::ModuleManager::Loaded<StateModel>();
    if (state && state->Vip) {
        if (type == BuffType::EarningsMultiplied) v += kVipEarnings;
        if (type == BuffType::SpeedMultiplied) v += kVipSpeed;
    }
    if (type == BuffType::EarningsMultiplied) {
        auto store = GetCom<StoreComponent>();
        auto info = store ? store->CurrentInfo() : nullptr;
        if (info && info->EarningRate() > 0) v += info->EarningRate();
    }
    return v;
}

void BuffComponent::Update(float d) {
    // Walked from a copy, since merging may add or end buffs; the copies keep their room.
    running_.clear();
    removeList.clear();
    for (const auto& [id, buff] : buffs) running_.push_back(buff);
    auto guide = framework::ModuleManager::Loaded<GuideModel>();
    for (const auto& buff : running_) {
        buff->timer -= d;
        if (buff->timer <= 0) removeList.push_back(buff);
        if (buff->BuffType() != BuffType::AutoMerge) continue;
        const bool onMain =
            vocabulary::ScreenState::Current().currentWindow == vocabulary::WindowType::Main;
        // Merging time passes only on the main window and outside a guide. Elsewhere autotime
        // stands still and keeps what it had gathered.
        if (onMain && !(guide && guide->IsGuiding)) autotime += d;
        if (autotime >= kAutoMergeSeconds) {
            if (auto shop = GetCom<ShopComponent>()) shop->AutoMerge();
            // Starting again from 0 drops any excess, so one long update does not set off a series
            // of merges.
            autotime = 0;
        }
    }
    // Buffs are ended after the walk, so the countdown reaches all of them first. BuffEnd goes out
    // while the buff is still in the map, and RemoveBuff then sends OnRemoveBuff.
    for (const auto& buff : removeList) {
        Dispatch(vocabulary::LanterMes::BuffEnd, {buff->BuffType()});
        RemoveBuff(buff->id);
    }
    running_.clear();
    removeList.clear();
}

}  // namespace shop
