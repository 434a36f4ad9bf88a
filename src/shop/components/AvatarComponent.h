// Skins of five kinds (shelves, table, floor, carpet, decoration), each locked, unlocked (for sale)
// or owned, with one current skin per kind, and the skin tasks that pay for owning enough skins
// of a kind. A skin's uid is kind × 100 + index; index 1 of each kind is owned from the start.
#pragma once

#include "shop/model/OrderedMap.h"

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "framework/property/Property.h"
#include "vocabulary/Enums.h"

#include <memory>
#include <vector>

namespace shop {

class AvatarData : public framework::SerializableObject {
public:
    using State = vocabulary::AvatarState;
    static void Describe(engine::Type<AvatarData>& type);

    vocabulary::AvatarType Type() const { return static_cast<vocabulary::AvatarType>(uid / 100); }
    int ID() const { return uid % 100; }
    std::shared_ptr<GameConfig::AvatarInfo> Vo() const;

    int uid = 0;
    framework::Property<State> state{State::Lock};
    bool isNew = false;
};

class AvatarComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<AvatarComponent>& type);

    void Init(framework::Entity* parent) override;
    void InitAvatarData();
    void GetAvatar(int uid);
    void UnLockAvatar(int uid);
    bool SelectAvatar(int uid);
    int GetCurrentAvatarID(vocabulary::AvatarType kind) const;
    std::shared_ptr<AvatarData> GetCurrentAvatar(vocabulary::AvatarType kind) const;
    static int GetUID(vocabulary::AvatarType kind, int index) {
        return static_cast<int>(kind) * 100 + index;
    }
    std::shared_ptr<AvatarData> GetAvatardata(int uid) const;
    std::shared_ptr<AvatarData> GetAvatardata(vocabulary::AvatarType kind, int index) const {
        return GetAvatardata(GetUID(kind, index));
    }
    std::vector<std::shared_ptr<AvatarData>> GetListAvatar(vocabulary::AvatarType kind) const;
    std::vector<std::shared_ptr<AvatarData>> GetAvatarListByState(AvatarData::State state) const;
    int GetOwendCount(vocabulary::AvatarType kind) const;
    bool IsTaskFinished(int id) const;
    bool CanFinishTask(int id) const;
    void GetReward(int id);

    OrderedMap<int, std::shared_ptr<AvatarData>> avatarDatas;
    OrderedMap<vocabulary::AvatarType, int> currentAvatars;
    // Ascending.
    std::vector<int> finishedTask;
};

class SkinPhotoData : public framework::SerializableObject {
public:
    static void Describe(engine::Type<SkinPhotoData>& type);
    std::shared_ptr<GameConfig::SkinPhotoInfo> Vo() const;

    int ID = 0;
    engine::DateTime time;
};

}  // namespace shop
