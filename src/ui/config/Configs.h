// The settings assets that give views their pictures and effects by game meaning rather than by
// asset name: SpriteConfig (snacks, boxes, buy types, earnings icons, baskets, skin icons),
// RewardTypeConfig (the icon of any reward) and EffectConfig (effect templates by kind or slot).
#pragma once

#include "vocabulary/Enums.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameConfig {
class ElemtValue;
class TechnologyValue;
}  // namespace GameConfig

namespace ui {

// Whatever shows a sprite: a UI image or a world sprite renderer. Either may be absent.
struct SpriteTarget {
    engine::Image* image = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    SpriteTarget() = default;
    SpriteTarget(engine::Image* i) : image(i) {}
    SpriteTarget(engine::SpriteRenderer* r) : renderer(r) {}
    explicit operator bool() const { return image || renderer; }
    void Set(const engine::SpriteRef& sprite) const;
};

class SpriteConfig {
public:
    static std::shared_ptr<const SpriteConfig> Instance();
    static void Read(const pugi::xml_node& root, SpriteConfig& into);

    std::string ElementAtlas;
    std::string ShopAtlas;
    std::vector<engine::SpriteRef> boxSprites;
    std::vector<engine::SpriteRef> boxShadowSprites;
    std::vector<engine::SpriteRef> buyTypes;
    std::vector<engine::SpriteRef> earningsBuffs;
    std::vector<engine::SpriteRef> blaskets;

    engine::SpriteRef GetElementSprite(const ::GameConfig::ElemtValue& row) const;
    engine::SpriteRef GetElementSprite(int lv) const;
    engine::SpriteRef GetElementShadow(int lv) const;
    void SetElementSprite(int level, SpriteTarget image, SpriteTarget shadow) const;
    void SetSprite(const ::GameConfig::ElemtValue& row, SpriteTarget image,
                   SpriteTarget shadow) const;
    // By a snack's source type (0 ordinary, 1 gift, 2 advance).
    void SetBoxSprite(int sourceType, SpriteTarget image, SpriteTarget shadow) const;
    void SetSprite(SpriteTarget image, int buyType) const;
    void SetSprite(SpriteTarget image, const ::GameConfig::TechnologyValue& row) const;
    void SetEarningsBuffSprite(SpriteTarget image, float value) const;
    engine::SpriteRef GetBlasketSprite(int blasketId) const;
    engine::SpriteRef GetAvatarSprite(int uid) const;
    void SetAvatarSprite(SpriteTarget image, int uid) const;
    static void SetSprite(SpriteTarget image, const engine::SpriteRef& sprite);

    // A sprite by path, nullptr when missing.
    static engine::SpriteRef Load(const std::string& path);
};

class RewardTypeConfig {
public:
    static std::shared_ptr<const RewardTypeConfig> Instance();
    static void Read(const pugi::xml_node& root, RewardTypeConfig& into);

    std::map<vocabulary::BuffType, engine::SpriteRef> buff_icons;
    std::map<vocabulary::RewardType, engine::SpriteRef> reward_icons;

    // By a reward's type and value: a buff's kind icon, a snack's icon, a skin's icon, otherwise
    // the type's icon.
    engine::SpriteRef GetRewardSprite(vocabulary::RewardType type, double value) const;
    void SetRewardSprite(SpriteTarget image, vocabulary::RewardType type, double value) const;
};

class EffectConfig {
public:
    enum class EffectAsset {
        PointClick = 0,
        RewardIcon = 1,
        Boots = 2,
        DeleteElement = 3,
        Coins = 4,
        SigninEffect = 5,
        CustomerTime = 6,
        BigAvatarEffect = 7,
        SmaleAvatarEffect = 8,
        SuperShelf = 9,
        StoreLvUp = 10,
    };

    static std::shared_ptr<const EffectConfig> Instance();
    static void Read(const pugi::xml_node& root, EffectConfig& into);

    std::map<EffectAsset, std::string> effectAssets;
    std::string boxBorn, merge, expPar, expUp, putOn, dragElement, click, drag, Lottery;

    // An effect from the pool under parent (at its origin when a parent is given), played;
    // nullptr when there is no such template.
    static engine::SceneObject* PlayEffect(EffectAsset type, engine::SceneObject* parent);
    static engine::SceneObject* PlayEffect(const std::string& templatePath,
                                           engine::SceneObject* parent);
    static engine::SceneObject* DragElementEffect(engine::SceneObject* parent);
    static engine::SceneObject* BoxBornEffect(engine::SceneObject* parent);
    static engine::SceneObject* MergeEffect(engine::SceneObject* parent);
    static engine::SceneObject* ExpEffect(engine::SceneObject* parent);
    static engine::SceneObject* ExpUpEffect(engine::SceneObject* parent);
    static engine::SceneObject* PutOnEffect(engine::SceneObject* parent);
    static void DeSpawn(engine::SceneObject* effect);
};

}  // namespace ui
