/*
 * Reads the sprite, reward icon and effect settings and turns game values into pictures or spawned
 * effects. Sprites are found either by position in a list from the settings or by a name in a game
 * table row, joined to an atlas path. RewardTypeConfig relies on SpriteConfig for elements and
 * avatars and keeps its own icons for the rest. Lookups that fail mostly end in null, which the
 * setters take as a reason to leave the current picture alone, and effects come from a shared pool
 * to which DeSpawn returns them.
 */
#include "ui/config/Configs.h"

#include "ui/config/EffectController.h"
#include "ui/config/SettingsAsset.h"

#include "framework/behaviour/PoolSpawnManager.h"
#include "framework/config/Rows.h"

#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

namespace rows = ::GameConfig;

// Gives null when the table itself is not available, so callers cover a missing table and a
// missing row with one test.
template <class Table>
auto RowOf(int id) -> decltype(std::declval<Table>().Get(id)) {
    auto table = framework::ConfigManager::Instance().GetConfig<Table>();
    return table ? table->Get(id) : nullptr;
}

engine::SpriteRef At(const std::vector<engine::SpriteRef>& list, int index) {
    // With three sprites, index 2 gives the last one, while -1 and 3 give null instead of reading
    // outside the list.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index];
}

std::vector<engine::SpriteRef> SpriteList(const pugi::xml_node& root, const char* element,
                                          const char* attribute = "sprite") {
    std::vector<engine::SpriteRef> list;
    for (pugi::xml_node node : root.children(element)) {
        // An element whose path is empty still adds a null entry. Skipping it would shift the
        // later sprites, whose position is the index they are asked for by.
        list.push_back(SpriteConfig::Load(node.attribute(attribute).value()));
    }
    return list;
}

}  // namespace

void SpriteTarget::Set(const engine::SpriteRef& sprite) const {
    // A null sprite keeps the picture already shown, so setters can pass on a failed lookup
    // without a test of their own.
    if (!sprite) return;
    if (image) image->SetSprite(sprite);
    if (renderer) renderer->SetSprite(sprite);
}

engine::SpriteRef SpriteConfig::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    return engine::Runtime::Current().Resources().Load<engine::Sprite>(path);
}

std::shared_ptr<const SpriteConfig> SpriteConfig::Instance() {
    return SettingsInstance<SpriteConfig>("SpriteConfig");
}

void SpriteConfig::Read(const pugi::xml_node& root, SpriteConfig& into) {
    into.ElementAtlas = root.attribute("ElementAtlas").value();
    into.ShopAtlas = root.attribute("ShopAtlas").value();
    // The order of elements in the settings is the numbering: the first box belongs to source type
    // 0. Both box lists are read from the same elements, so a box and its shadow share an index.
    into.boxSprites = SpriteList(root, "box");
    into.boxShadowSprites = SpriteList(root, "box", "shadow");
    into.buyTypes = SpriteList(root, "buyType");
    into.earningsBuffs = SpriteList(root, "earningsBuff");
    into.blaskets = SpriteList(root, "blasket");
}

engine::SpriteRef SpriteConfig::GetElementSprite(const rows::ElemtValue& row) const {
    return Load(ElementAtlas + "/" + row.IconName());
}

engine::SpriteRef SpriteConfig::GetElementSprite(int lv) const {
    auto row = RowOf<rows::ElemtValueCfg>(lv);
    return row ? GetElementSprite(*row) : nullptr;
}

engine::SpriteRef SpriteConfig::GetElementShadow(int lv) const {
    auto row = RowOf<rows::ElemtValueCfg>(lv);
    return row ? Load(ElementAtlas + "/" + row->ShadowName()) : nullptr;
}

void SpriteConfig::SetElementSprite(int level, SpriteTarget image, SpriteTarget shadow) const {
    // One row serves both picture and shadow. Without a row neither target changes, so they cannot
    // end up showing different levels.
    if (auto row = RowOf<rows::ElemtValueCfg>(level)) SetSprite(*row, image, shadow);
}

void SpriteConfig::SetSprite(const rows::ElemtValue& row, SpriteTarget image,
                             SpriteTarget shadow) const {
    // Testing the target first saves loading a sprite that has nowhere to go, such as the shadow
    // of a view without one.
    if (image) image.Set(GetElementSprite(row));
    if (shadow) shadow.Set(Load(ElementAtlas + "/" + row.ShadowName()));
}

void SpriteConfig::SetBoxSprite(int sourceType, SpriteTarget image, SpriteTarget shadow) const {
    image.Set(At(boxSprites, sourceType));
    shadow.Set(At(boxShadowSprites, sourceType));
}

void SpriteConfig::SetSprite(SpriteTarget image, int buyType) const {
    image.Set(At(buyTypes, buyType));
}

void SpriteConfig::SetSprite(SpriteTarget image, const rows::TechnologyValue& row) const {
    image.Set(Load(ShopAtlas + "/" + row.Icon()));
}

void SpriteConfig::SetEarningsBuffSprite(SpriteTarget image, float value) const {
    const int n = static_cast<int>(earningsBuffs.size());
    if (n == 0) return;
    // The value is divided by the number of sprites, truncated and held within the list. With 4
    // sprites, 6 gives 1.5 and so index 1, 20 gives 5 and is held at 3, and -8 gives -2 and is
    // raised to 0. Adding a sprite therefore moves the steps between the pictures as well.
    const int index = std::min(static_cast<int>(std::trunc(value / static_cast<float>(n))), n - 1);
    image.Set(At(earningsBuffs, std::max(index, 0)));
}

engine::SpriteRef SpriteConfig::GetBlasketSprite(int blasketId) const {
    return At(blaskets, blasketId);
}

engine::SpriteRef SpriteConfig::GetAvatarSprite(int uid) const {
    auto row = RowOf<rows::AvatarInfoCfg>(uid);
    return row ? Load("Sprites/Avatar/" + row->Icon()) : nullptr;
}

void SpriteConfig::SetAvatarSprite(SpriteTarget image, int uid) const {
    image.Set(GetAvatarSprite(uid));
}

void SpriteConfig::SetSprite(SpriteTarget image, const engine::SpriteRef& sprite) {
    if (image && sprite) image.Set(sprite);
}

std::shared_ptr<const RewardTypeConfig> RewardTypeConfig::Instance() {
    return SettingsInstance<RewardTypeConfig>("RewardTypeConfig");
}

void RewardTypeConfig::Read(const pugi::xml_node& root, RewardTypeConfig& into) {
    auto& types = engine::Runtime::Current().Types();
    const auto* buffs = types.FindEnum<vocabulary::BuffType>();
    const auto* rewards = types.FindEnum<vocabulary::RewardType>();
    for (pugi::xml_node node : root.children()) {
        // An entry that is stored leaves by continue, so the error at the end of the loop is
        // reached by an unknown element name, an unknown key or an enum that is not registered.
        // RegisterTypes does not add these two enums, so they must come into the registry by
        // another call before this runs.
        const std::string_view kind = node.name();
        const char* key = node.attribute("key").value();
        auto sprite = SpriteConfig::Load(node.attribute("sprite").value());
        if (kind == "buff" && buffs) {
            if (auto value = buffs->Parse(key)) {
                into.buff_icons[static_cast<vocabulary::BuffType>(*value)] = sprite;
                continue;
            }
        } else if (kind == "reward" && rewards) {
            if (auto value = rewards->Parse(key)) {
                into.reward_icons[static_cast<vocabulary::RewardType>(*value)] = sprite;
                continue;
            }
        }
        engine::Log::Error("RewardTypeConfig: unknown {} '{}'", kind, key);
    }
}

engine::SpriteRef RewardTypeConfig::GetRewardSprite(vocabulary::RewardType type,
                                                    double value) const {
    using vocabulary::RewardType;
    // What the number means depends on the type: a buff row's id, an element's level or an
    // avatar's uid. The default branch ignores it, since there the type alone selects the icon.
    const int id = static_cast<int>(value);
    switch (type) {
        case RewardType::Buff: {
            auto row = RowOf<rows::BuffVauleCfg>(id);
            if (!row) return nullptr;
            // A buff takes two steps, from id to row and from the row's kind to the icon, so buffs
            // of one kind share a picture whatever their ids.
            auto icon = buff_icons.find(static_cast<vocabulary::BuffType>(row->BuffKind()));
            return icon == buff_icons.end() ? nullptr : icon->second;
        }
        case RewardType::Element: {
            auto sprites = SpriteConfig::Instance();
            return sprites ? sprites->GetElementSprite(id) : nullptr;
        }
        case RewardType::Avatar: {
            auto sprites = SpriteConfig::Instance();
            return sprites ? sprites->GetAvatarSprite(id) : nullptr;
        }
        default: {
            auto icon = reward_icons.find(type);
            return icon == reward_icons.end() ? nullptr : icon->second;
        }
    }
}

void RewardTypeConfig::SetRewardSprite(SpriteTarget image, vocabulary::RewardType type,
                                       double value) const {
    if (auto sprite = GetRewardSprite(type, value)) image.Set(sprite);
}

std::shared_ptr<const EffectConfig> EffectConfig::Instance() {
    return SettingsInstance<EffectConfig>("EffectConfig");
}

void EffectConfig::Read(const pugi::xml_node& root, EffectConfig& into) {
    const auto* kinds = engine::Runtime::Current().Types().FindEnum<EffectAsset>();
    const std::pair<const char*, std::string*> slots[] = {
        {"boxBorn", &into.boxBorn}, {"merge", &into.merge}, {"expPar", &into.expPar},
        {"expUp", &into.expUp},     {"putOn", &into.putOn}, {"dragElement", &into.dragElement},
        {"click", &into.click},     {"drag", &into.drag},   {"Lottery", &into.Lottery}};
    // A missing attribute reads as an empty string, which PlayEffect takes as no effect, so a slot
    // may be left out of the settings.
    for (auto [name, slot] : slots) *slot = root.attribute(name).value();
    for (pugi::xml_node node : root.children("effect")) {
        const char* key = node.attribute("key").value();
        // An unregistered enum is handled like an unknown key: the entry is logged and skipped,
        // and the loop goes on.
        auto value = kinds ? kinds->Parse(key) : std::nullopt;
        if (!value) {
            engine::Log::Error("EffectConfig: unknown effect '{}'", key);
            continue;
        }
        into.effectAssets[static_cast<EffectAsset>(*value)] = node.attribute("template").value();
    }
}

// Returns the spawned object so that the caller can hand it to DeSpawn later, or null when there
// is nothing to play.
engine::SceneObject* EffectConfig::PlayEffect(const std::string& templatePath,
                                              engine::SceneObject* parent) {
    if (templatePath.empty()) return nullptr;
    engine::SceneObject* effect =
        framework::PoolSpawnManager::Instance().Spawn(templatePath, parent);
    if (!effect) return nullptr;
    // Under a parent the effect is moved to the parent's origin, whatever position it came with.
    // Without one its position is left alone, and placing it is up to the caller.
    if (parent) effect->Transform().SetLocalPosition(glm::vec3(0.0f));
    // The object is made active before Play, so the controller starts on an active object.
    effect->SetActive(true);
    if (auto* controller = effect->GetComponent<EffectController>()) controller->Play();
    return effect;
}

engine::SceneObject* EffectConfig::PlayEffect(EffectAsset type, engine::SceneObject* parent) {
    auto config = Instance();
    if (!config) return nullptr;
    auto found = config->effectAssets.find(type);
    return found == config->effectAssets.end() ? nullptr : PlayEffect(found->second, parent);
}

namespace {
// The pointer to member lets one function serve the named slots: &EffectConfig::merge reads the
// merge path from the loaded settings. Missing settings give null, as an empty slot does.
engine::SceneObject* PlaySlot(std::string EffectConfig::*slot, engine::SceneObject* parent) {
    auto config = EffectConfig::Instance();
    return config ? EffectConfig::PlayEffect((*config).*slot, parent) : nullptr;
}
}  // namespace

engine::SceneObject* EffectConfig::DragElementEffect(engine::SceneObject* parent) {
    return PlaySlot(&EffectConfig::dragElement, parent);
}
engine::SceneObject* EffectConfig::BoxBornEffect(engine::SceneObject* parent) {
    return PlaySlot(&EffectConfig::boxBorn, parent);
}
engine::SceneObject* EffectConfig::MergeEffect(engine::SceneObject* parent) {
    return PlaySlot(&EffectConfig::merge, parent);
}
engine::SceneObject* EffectConfig::ExpEffect(engine::SceneObject* parent) {
    return PlaySlot(&EffectConfig::expPar, parent);
}
engine::SceneObject* EffectConfig::ExpUpEffect(engine::SceneObject* parent) {
    return PlaySlot(&EffectConfig::expUp, parent);
}
engine::SceneObject* EffectConfig::PutOnEffect(engine::SceneObject* parent) {
    return PlaySlot(&EffectConfig::putOn, parent);
}

void EffectConfig::DeSpawn(engine::SceneObject* effect) {
    // Null is accepted, so the result of a play call can be passed back without a test.
    if (effect) framework::PoolSpawnManager::Instance().DeSpawn(effect);
}

}  // namespace ui
