/*
 * Builds one record per listed feature, pairs it with its config row, and tests the rows again
 * whenever the player level or the best snack level changes. Both subscriptions lead to
 * CheckUnlcok, which passes features that reach their threshold on to SetUnlock, where the flag
 * turns true and the event goes out. Init needs StateModel to be registered already; Dispose hands
 * back the ids that Init stored.
 */
#include "shop/components/UnLockComponent.h"

#include "shop/Tables.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"
#include "vocabulary/Events.h"

namespace shop {
namespace {
using vocabulary::UnlockType;
constexpr UnlockType kFeatures[] = {UnlockType::ShopLevelUp, UnlockType::Lottery,
                                    UnlockType::TimeMachine};
}  // namespace

void UnLockComponent::Describe(engine::Type<UnLockComponent>& type) {
    type.Base<framework::EntityComponent>();
}

void UnLockComponent::Init(framework::Entity* parent) {
    EntityComponent::Init(parent);
    datas.clear();
    for (UnlockType feature : kFeatures) {
        auto data = std::make_shared<UnLockData>();
        data->Vo = Tables::Row<GameConfig::UnlockInfoCfg>(static_cast<int>(feature));
        datas.emplace_back(feature, data);
    }
    auto state = framework::ModuleManager::Instance().GetModule<StateModel>();
    levelSubscription_ = state->Level.OnChange.Add([this](const int&) { CheckUnlcok(); });
    if (auto shop = GetCom<ShopComponent>()) {
        recordSubscription_ =
            shop->SnackLevelRecord.OnChange.Add([this](const int&) { CheckUnlcok(); });
    }
    // Picks up thresholds that are already met at start, without waiting for either value to
    // change.
    CheckUnlcok();
}

void UnLockComponent::Dispose() {
    auto state = framework::ModuleManager::Instance().GetModule<StateModel>();
    if (state) state->Level.OnChange.RemoveId(levelSubscription_);
    if (auto shop = GetCom<ShopComponent>())
        shop->SnackLevelRecord.OnChange.RemoveId(recordSubscription_);
    EntityComponent::Dispose();
}

void UnLockComponent::CheckUnlcok() {
    auto state = framework::ModuleManager::Instance().GetModule<StateModel>();
    auto shop = GetCom<ShopComponent>();
    for (const auto& [feature, data] : datas) {
        if (!data->Vo) continue;
        // The comparison is inclusive: a UserLevel row with value 5 stays closed at level 4 and
        // opens at level 5. A condition outside the two matches nothing.
        const bool reached =
            (data->Condition() == UnlcokCondition::UserLevel && state->Level >= data->Value()) ||
            (data->Condition() == UnlcokCondition::SnackLevel && shop &&
             shop->SnackLevelRecord >= data->Value());
        // The type comes from the row, while GetInfo searches by the key from kFeatures, so a
        // row's Type has to equal its own key.
        if (reached) SetUnlock(data->UnlockType());
    }
}

void UnLockComponent::SetUnlock(UnlockType type) {
    auto data = GetInfo(type);
    // Repeated checks end here for an open feature, so one record dispatches OnUnlock once.
    if (!data || data->IsUnlock) return;
    data->IsUnlock = true;
    Dispatch(vocabulary::UnlockEvent::OnUnlock, {data});
}

bool UnLockComponent::IsUnlock(UnlockType type) const {
    auto data = GetInfo(type);
    return data && data->IsUnlock;
}

std::shared_ptr<UnLockData> UnLockComponent::GetInfo(UnlockType type) const {
    for (const auto& [feature, data] : datas) {
        if (feature == type) return data;
    }
    return nullptr;
}

}  // namespace shop
