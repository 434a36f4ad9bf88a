/*
 * Keeps the look of the shop in step with its state by reacting to events. A skin change is
 * noticed when the main window becomes current, queued as a task, and then passed from the
 * controller to each of its places, which swap their prefabs. The day or night view is recomputed
 * from the current skins, and the buff effect from the buffs held. Earnings take a path of their
 * own: sound and coins at once, then a spawned text that rises, fades and is given back.
 */
#include "ui/scene/SceneSkins.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/window/UIManager.h"

#include "framework/queue/TaskQueueManager.h"
#include "framework/util/Extend.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace ui {
namespace {
constexpr int kNightIndex = 9;
}

void AvatarItem::Describe(engine::Type<AvatarItem>& type) {
    type.Field("id", &AvatarItem::id, engine::Optional);
    type.Field("item", &AvatarItem::item, engine::Optional);
}

// The last two digits of uid pick the skin within its kind, so 209 has index 9. A place already at
// that index does nothing, which avoids rebuilding the prefab and replaying the effect.
void AvatarItem::SetAvatar(const shop::AvatarData& data) {
    const int index = data.uid % 100;
    if (index == m_id) return;
    m_id = index;
    auto row = data.Vo();
    if (!row) return;
    const std::string path = "Prefabs/Scene/Avatar/" + row->Model();
    auto& run = engine::Runtime::Current();
    // Both checks come before the old skin is destroyed, so a missing row or prefab leaves the
    // present skin standing.
    if (!run.Resources().Resolve(path, {".xml"})) return;
    if (item) run.World().DestroyImmediate(*item);
    item = run.Loader().Instantiate(path, &Object());
    if (!item) return;
    // The skin is the backdrop of its place: whatever else the place holds draws over it.
    item->Transform().SetAsFirstSibling();
    // Uids from 100 to 299 get the big effect and all others the small one: 209 is big, 305 is
    // small.
    const bool big = data.uid >= 100 && data.uid < 300;
    EffectConfig::PlayEffect(big ? EffectConfig::EffectAsset::BigAvatarEffect
                                 : EffectConfig::EffectAsset::SmaleAvatarEffect,
                             item.TryGet());
}

void AvatarCtr::Describe(engine::Type<AvatarCtr>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("type", &AvatarCtr::type);
    type.Inject(&AvatarCtr::avatarComponent);
    type.Listen(vocabulary::UIEvent::OnCurrentUIChange, &AvatarCtr::OnOpenView, -100);
}

// Only direct children holding an AvatarItem become places. m_id starts at the current skin, so
// the first opening of the main window queues nothing unless the skin has changed since.
void AvatarCtr::OnCreate() {
    GameBehaviour::OnCreate();
    for (engine::SceneObject* child : Object().Children()) {
        if (auto* place = child->GetComponent<AvatarItem>()) childs.push_back(place);
    }
    if (avatarComponent) m_id = avatarComponent->GetCurrentAvatarID(type);
}

void AvatarCtr::ShowCurrent() {
    if (!avatarComponent) return;
    auto current = avatarComponent->GetCurrentAvatar(type);
    if (!current) return;
    for (AvatarItem* place : childs) place->SetAvatar(*current);
}

void AvatarCtr::OnStart() {
    GameBehaviour::OnStart();
    ShowCurrent();
}

// A change made while another window is current waits until the main window is current again. m_id
// holds the skin last taken up here, and comparing against it tells whether there is anything to
// play.
bool AvatarCtr::OnOpenView(UIWindow* window) {
    if (!window || window->Type != WindowType::Main || !avatarComponent) return false;
    if (avatarComponent->GetCurrentAvatarID(type) == m_id) return false;
    engine::Ref<AvatarCtr> self(this);
    framework::TaskQueueManager::Instance().Enqueue("AvatarCtr", [self] {
        // The controller may be gone by the time its turn comes; the queue then gets an empty task
        // in its place.
        return self ? self->OnItemChange() : framework::TaskQueueManager::ActionToTask({}, 0);
    });
    return false;
}

engine::Task<void> AvatarCtr::OnItemChange() {
    return framework::TaskQueueManager::ActionToTask([this] { OnUpdateItem(); }, 0.001f);
}

void AvatarCtr::OnUpdateItem() {
    if (!avatarComponent) return;
    // The ID is read again when the task runs, so a skin changed while the task was waiting is
    // shown at its latest.
    m_id = avatarComponent->GetCurrentAvatarID(type);
    AudioManager::PlayClip(AudioManager::Clip::开箱子, 1);
    ShowCurrent();
}

void SceneState::Describe(engine::Type<SceneState>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("view_day", &SceneState::view_day, engine::Optional);
    type.Field("view_night", &SceneState::view_night, engine::Optional);
    type.Inject(&SceneState::avatarComponent);
    type.Listen(vocabulary::AvatarEvent::OnAvatarChanage, &SceneState::UpdateViewState);
}

void SceneState::OnStart() {
    GameBehaviour::OnStart();
    UpdateViewState();
}

// Night needs every current skin to have index 9: 9, 109 and 209 together are night, but a single
// 203 among them makes it day. With no component or no skins at all the answer is also night.
bool SceneState::IsNight() const {
    if (!avatarComponent) return true;
    for (const auto& [kind, index] : avatarComponent->currentAvatars.items) {
        if (index % 100 != kNightIndex) return false;
    }
    return true;
}

void SceneState::UpdateViewState() {
    const bool night = IsNight();
    if (view_day) view_day->SetActive(!night);
    if (view_night) view_night->SetActive(night);
}

void SceneEffectCtrl::Describe(engine::Type<SceneEffectCtrl>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("earningBuffEffect", &SceneEffectCtrl::earningBuffEffect, engine::Optional);
    type.Field("linkGameWinEffect", &SceneEffectCtrl::linkGameWinEffect, engine::Optional);
    type.Inject(&SceneEffectCtrl::buffComponent);
    type.ListenAll<vocabulary::BuffEvent>(&SceneEffectCtrl::UpdateEffect);
    type.Listen(vocabulary::GameEvent::OnLinkGameWin, &SceneEffectCtrl::OnLinkGameWin);
}

void SceneEffectCtrl::OnStart() {
    GameBehaviour::OnStart();
    UpdateEffect();
}

// Asks for the buff's present state instead of tracking which event came, so any buff event can
// call it. OnStart calls it too, for a buff that is already running when the scene starts.
void SceneEffectCtrl::UpdateEffect() {
    if (!earningBuffEffect) return;
    earningBuffEffect->SetActive(buffComponent &&
                                 buffComponent->HasBuff(vocabulary::BuffType::EarningsMultiplied));
}

void SceneEffectCtrl::OnLinkGameWin() { EffectConfig::PlayEffect(linkGameWinEffect, &Object()); }

void EarningTextView::Describe(engine::Type<EarningTextView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("textTemplate", &EarningTextView::textTemplate);
    type.Field("startPos", &EarningTextView::startPos);
    type.Field("endPos", &EarningTextView::endPos);
    type.Field("add", &EarningTextView::add, engine::Optional);
    type.Field("minus", &EarningTextView::minus, engine::Optional);
    type.Field("showDelay", &EarningTextView::showDelay, engine::Optional);
    type.Field("duration", &EarningTextView::duration, engine::Optional);
    type.Field("srAnim", &EarningTextView::srAnim, engine::Optional);
    type.Listen(vocabulary::GameStateEvent::OnEarnMoney, &EarningTextView::OnEarningMoney);
}

// The sound and the coins play at once, while the text and the till animation follow together
// after showDelay.
void EarningTextView::OnEarningMoney(double value, bool isDouble) {
    AudioManager::PlayClip(AudioManager::Clip::获得金币, 0.5f);
    EffectConfig::PlayEffect(EffectConfig::EffectAsset::Coins, startPos.TryGet());
    DoAction(
        [this, value, isDouble] {
            ShowText(value, isDouble);
            if (engine::Animator* till = srAnim.TryGet()) till->Play("open", 0.0f);
        },
        showDelay);
}

void EarningTextView::ShowText(double value, bool isDouble) {
    engine::SceneObject* made = Spawn(textTemplate.TryGet(), &Object());
    if (!made) return;
    engine::Transform& t = made->Transform();
    // Position, scale and alpha are set anew for each text, because the tweens below change them
    // and a copy that had been given back could still carry their end values, such as an alpha of
    // 0.
    t.SetPosition(startPos->Transform().Position());
    t.SetLocalScale(glm::vec3(1.0f));
    made->SetActive(true);
    auto* label = made->GetComponentInChildren<engine::Text>();
    if (label) {
        label->SetText(framework::Extend::NumberToString(value, true));
        // A doubled earning is gold whatever its sign. Otherwise zero counts as a gain and takes
        // the add colour.
        label->SetColor(isDouble ? engine::Color::FromBytes(0xFF, 0xD2, 0x1F)
                                 : (value >= 0 ? add : minus));
        label->SetAlpha(1.0f);
    }
    if (isDouble) engine::Tweens::PunchScale(t, glm::vec3(1.0f), 1.0f, 1, 1);
    engine::Ref<engine::SceneObject> ref(made);
    engine::Ref<engine::Text> text(label);
    // Rises, fading over the last third.
    engine::Tweens::Move(t, endPos->Transform().Position(), duration)
        .SetEase(engine::EaseType::EaseOutQuad)
        .OnComplete([this, ref] {
            // The text is given back when the rise ends, provided it still exists.
            if (ref) DeSpawn(ref.TryGet());
        });
    if (label) {
        // The delay and the length add up to duration, so the fade ends together with the rise:
        // with a duration of 3 seconds it runs from 2 to 3. The tween reads and writes through a
        // reference that it tests each time, since the label may go before the fade is over.
        engine::Tweens::To<float>([text] { return text ? text->Alpha() : 0.0f; },
                                  [text](const float& a) {
                                      if (text) text->SetAlpha(a);
                                  },
                                  0.0f, duration / 3)
            .SetDelay(duration * 2 / 3)
            .SetOwner(*made);
    }
}

}  // namespace ui
