/*
 * Keeps one record per skin and moves its state upwards to owned. Init merges the config table
 * into the records; afterwards GetAvatar, UnLockAvatar and SelectAvatar change them and dispatch
 * an AvatarEvent only when something really changed. The skin tasks read the same records:
 * CanFinishTask compares the owned skins of a kind with the task row, and GetReward queues the pay
 * with RewardComponent and notes the task in finishedTask.
 */
#include "shop/components/AvatarComponent.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/RewardComponent.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"
#include "framework/save/Archive.h"
#include "vocabulary/Events.h"

#include <algorithm>
#include <string>

namespace shop {
namespace {

using vocabulary::AvatarEvent;
using vocabulary::AvatarType;
using State = AvatarData::State;

constexpr AvatarType kKinds[] = {AvatarType::Shelf, AvatarType::Table, AvatarType::Floor,
                                 AvatarType::Carpet, AvatarType::Item};
// Indexed by the numeric value of AvatarType, so the order must follow the enum. KindName gives an
// empty string outside 0 to 4.
constexpr const char* kKindNames[] = {"Shelf", "Table", "Floor", "Carpet", "Item"};

std::string KindName(AvatarType kind) {
    const int k = static_cast<int>(kind);
    return k >= 0 && k < 5 ? kKindNames[k] : "";
}

}  // namespace

// isNew is not among the serialized fields, so the mark set by UnLockAvatar is not saved.
void AvatarData::Describe(engine::Type<AvatarData>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("uid", &AvatarData::uid);
    type.Serialize("state", &AvatarData::state);
}

std::shared_ptr<GameConfig::AvatarInfo> AvatarData::Vo() const {
    return Tables::Row<GameConfig::AvatarInfoCfg>(uid);
}

void SkinPhotoData::Describe(engine::Type<SkinPhotoData>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("id", &SkinPhotoData::ID);
    type.Serialize("time", &SkinPhotoData::time);
}

std::shared_ptr<GameConfig::SkinPhotoInfo> SkinPhotoData::Vo() const {
    return Tables::Row<GameConfig::SkinPhotoInfoCfg>(ID);
}

void AvatarComponent::Describe(engine::Type<AvatarComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("avatarDatas", &AvatarComponent::avatarDatas);
    type.Serialize("currentAvatars", &AvatarComponent::currentAvatars);
    type.Serialize("finishedTask", &AvatarComponent::finishedTask);
}

void AvatarComponent::Init(framework::Entity* parent) {
    EntityComponent::Init(parent);
    InitAvatarData();
    // Without loaded data the kinds start on index 1, the skins that InitAvatarData has just
    // marked as owned.
    if (!isLoadData) {
        for (AvatarType kind : kKinds) currentAvatars[kind] = 1;
    }
    // IsTaskFinished and GetReward use binary searches, which need an ascending list whatever
    // order was loaded.
    std::sort(finishedTask.begin(), finishedTask.end());
}

// Brings the records in line with the tables without lowering a state: a skin added to the table
// gets a new record, and a saved one keeps its progress. No AvatarEvent goes out from here.
void AvatarComponent::InitAvatarData() {
    if (auto skins = Tables::Get<GameConfig::AvatarInfoCfg>()) {
        for (const auto& row : skins->Rows()) {
            auto& data = avatarDatas[row->id()];
            if (!data) {
                data = std::make_shared<AvatarData>();
                data->uid = row->id();
                data->state._value = static_cast<State>(row->State());
            }
            // Index 1 of a kind, such as uid 301, is owned whatever the table or the save says.
            // For other skins the table's State is a minimum, so raising it there also lifts older
            // records.
            if (row->id() % 100 == 1) {
                data->state._value = State::Owned;
            } else if (static_cast<int>(data->state.Value()) < row->State()) {
                data->state._value = static_cast<State>(row->State());
            }
        }
    }
    auto state = framework::ModuleManager::Instance().GetModule<StateModel>();
    if (auto levels = Tables::Get<GameConfig::LevelValueCfg>()) {
        for (const auto& row : levels->Rows()) {
            // Catches up on skins that come with a level the player has already reached. A SkinID
            // of 0 or less means the level brings none, and only locked skins are raised, so an
            // owned one stays owned.
            if (row->SkinID() <= 0 || row->id() > state->Level) continue;
            auto data = GetAvatardata(row->SkinID());
            if (data && data->state.Value() == State::Lock) data->state._value = State::UnLock;
        }
    }
}

std::shared_ptr<AvatarData> AvatarComponent::GetAvatardata(int uid) const {
    const auto* data = avatarDatas.Find(uid);
    return data ? *data : nullptr;
}

void AvatarComponent::GetAvatar(int uid) {
    auto data = GetAvatardata(uid);
    // A locked skin may become owned directly, without being unlocked first. Skins already owned
    // stop here, so the event is not sent twice.
    if (!data || data->state.Value() == State::Owned) return;
    data->state = State::Owned;
    Dispatch(AvatarEvent::OnAddAvatar, {data});
}

void AvatarComponent::UnLockAvatar(int uid) {
    auto data = GetAvatardata(uid);
    if (!data || data->state.Value() != State::Lock) return;
    data->state = State::UnLock;
    data->isNew = true;
    Dispatch(AvatarEvent::OnAvatarUnlock, {data});
}

bool AvatarComponent::SelectAvatar(int uid) {
    auto data = GetAvatardata(uid);
    if (!data || data->state.Value() != State::Owned) return false;
    // Choosing the current skin again returns false and sends neither event nor tracking.
    if (GetCurrentAvatarID(data->Type()) == data->ID()) return false;
    currentAvatars[data->Type()] = data->ID();
    Dispatch(AvatarEvent::OnAvatarChanage, {data});
    // Reports kind name and index as one word: uid 203 is kind 2, index 3, and gives Floor3.
    Track("SkinsUesd", {{"Type", KindName(data->Type()) + std::to_string(data->ID())}});
    return true;
}

int AvatarComponent::GetCurrentAvatarID(AvatarType kind) const {
    // 0 stands for no current skin. GetCurrentAvatar then looks up kind × 100, for example 200,
    // and gets null unless a skin has that uid.
    const int* index = currentAvatars.Find(kind);
    return index ? *index : 0;
}

std::shared_ptr<AvatarData> AvatarComponent::GetCurrentAvatar(AvatarType kind) const {
    return GetAvatardata(kind, GetCurrentAvatarID(kind));
}

std::vector<std::shared_ptr<AvatarData>> AvatarComponent::GetListAvatar(AvatarType kind) const {
    std::vector<std::shared_ptr<AvatarData>> result;
    for (const auto& [uid, data] : avatarDatas) {
        if (data && data->Type() == kind) result.push_back(data);
    }
    // Orders by index within the kind, whatever order the map holds the records in.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    return result;
}

std::vector<std::shared_ptr<AvatarData>> AvatarComponent::GetAvatarListByState(State state) const {
    std::vector<std::shared_ptr<AvatarData>> result;
    for (const auto& [uid, data] : avatarDatas) {
        if (data && data->state.Value() == state) result.push_back(data);
    }
    return result;
}

int AvatarComponent::GetOwendCount(AvatarType kind) const {
    int count = 0;
    for (const auto& data : GetListAvatar(kind)) count += data->state.Value() == State::Owned;
    return count;
}

bool AvatarComponent::IsTaskFinished(int id) const {
    return std::binary_search(finishedTask.begin(), finishedTask.end(), id);
}

bool AvatarComponent::CanFinishTask(int id) const {
    auto row = Tables::Row<GameConfig::AvatarTaskInfoCfg>(id);
    return row && GetOwendCount(static_cast<AvatarType>(row->Type())) >= row->Count();
}

void AvatarComponent::GetReward(int id) {
    if (IsTaskFinished(id) || !CanFinishTask(id)) return;
    auto row = Tables::Row<GameConfig::AvatarTaskInfoCfg>(id);
    if (auto rewards = GetCom<RewardComponent>()) {
        // RewardType 0 pays gold and other values pay diamonds; only the diamonds are tracked as
        // output.
        if (row->RewardType() == 0) {
            rewards->AddReward(RewardData::Make(vocabulary::RewardType::Glod, row->Num(),
                                                RewardSource::AvatarTask));
        } else {
            rewards->AddReward(RewardData::Make(vocabulary::RewardType::Dimond, row->Num(),
                                                RewardSource::AvatarTask));
            Track("DiamondOutPut",
                  {{"Type", "SkinsTask"}, {"Count", static_cast<long long>(row->Num())}});
        }
    }
    // Inserted at its sorted place, so the list stays fit for the binary search without another
    // sort.
    finishedTask.insert(std::lower_bound(finishedTask.begin(), finishedTask.end(), id), id);
    Track("SkinsTask", {{"Type", row->Type()}, {"Level", row->Count()}, {"State", "Get"}});
    Dispatch(AvatarEvent::OnGetReward, {static_cast<AvatarType>(row->Type())});
}

}  // namespace shop
