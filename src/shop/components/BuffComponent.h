// Timed bonuses: higher earnings, faster customers, automatic merging, the link game's heart and
// the advance shelf. The component keeps the running buffs with their remaining game time, adds and
// extends them, counts them down, sums their strengths per kind and drives automatic merging.
#pragma once

#include "shop/model/OrderedMap.h"

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "vocabulary/Enums.h"

#include <functional>
#include <memory>
#include <vector>

namespace shop {

class BuffData : public framework::SerializableObject {
public:
    static void Describe(engine::Type<BuffData>& type);

    std::shared_ptr<GameConfig::BuffVaule> Vo() const;
    vocabulary::BuffType BuffType() const;

    int id = 0;
    float timer = 0;

private:
    mutable std::shared_ptr<GameConfig::BuffVaule> vo;
};

class BuffComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<BuffComponent>& type);

    void Init(framework::Entity* parent) override;
    void Update(float d) override;

    void AddBuff(int id);
    void AddBuff(const std::shared_ptr<BuffData>& buff);
    void RemoveBuff(int id);
    std::shared_ptr<BuffData> GetBuff(int id) const;
    bool HasBuff(int id) const;
    bool HasBuff(vocabulary::BuffType type) const;
    std::vector<std::shared_ptr<BuffData>> GetBuffsByType(vocabulary::BuffType type) const;
    float GetBuffTimeByType(vocabulary::BuffType type) const;
    float GetValueByType(vocabulary::BuffType type);

    // Running buffs, one per id, in the order first added.
    OrderedMap<int, std::shared_ptr<BuffData>> buffs;
    // Called after every add, extension and removal.
    std::function<void()> OnBuffChange;

private:
    float autotime = 0;
    // Update's copy of the running buffs and the ones found expired, kept for their room.
    std::vector<std::shared_ptr<BuffData>> running_;
    std::vector<std::shared_ptr<BuffData>> removeList;
};

}  // namespace shop
