// Feature unlocks: the store level-up, the lottery and the time machine open once the player level
// or the best snack level is high enough, and each is announced once per run. Nothing is saved;
// every start recomputes them from the saved player state, so a feature never closes again.
#pragma once

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "vocabulary/Enums.h"

#include <memory>
#include <utility>
#include <vector>

namespace shop {

enum class UnlcokCondition { UserLevel = 1, SnackLevel = 2 };

class UnLockData : public framework::Base {
public:
    static void Describe(engine::Type<UnLockData>& type) { type.Base<framework::Base>(); }

    vocabulary::UnlockType UnlockType() const {
        return static_cast<vocabulary::UnlockType>(Vo ? Vo->Type() : 0);
    }
    UnlcokCondition Condition() const {
        return static_cast<UnlcokCondition>(Vo ? Vo->Condition() : 0);
    }
    int Value() const { return Vo ? Vo->Value() : 0; }

    std::shared_ptr<GameConfig::UnlockInfo> Vo;
    bool IsUnlock = false;
};

class UnLockComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<UnLockComponent>& type);

    void Init(framework::Entity* parent) override;
    void Dispose() override;
    void CheckUnlcok();
    void SetUnlock(vocabulary::UnlockType type);
    bool IsUnlock(vocabulary::UnlockType type) const;
    std::shared_ptr<UnLockData> GetInfo(vocabulary::UnlockType type) const;

    // In the order of the features.
    std::vector<std::pair<vocabulary::UnlockType, std::shared_ptr<UnLockData>>> datas;

private:
    int levelSubscription_ = 0;
    int recordSubscription_ = 0;
};

}  // namespace shop
