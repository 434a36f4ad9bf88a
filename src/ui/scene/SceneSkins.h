// What makes the shop floor feel alive besides the snacks: skin places that swap their models when
// the player changes a skin, the day or night look, the earnings-buff glow, and the floating money
// text with its coin burst at the checkout.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "shop/components/AvatarComponent.h"
#include "shop/components/BuffComponent.h"

#include "vocabulary/Enums.h"
#include "vocabulary/Events.h"

#include "engine/core/Color.h"
#include "engine/fx/Animator.h"
#include "engine/time/Task.h"
#include "engine/types/Fields.h"

#include <vector>

namespace ui {

class UIWindow;

// One skin place; its id is also the shelf position of a shelf place.
class AvatarItem : public engine::Component {
public:
    static void Describe(engine::Type<AvatarItem>& type);
    int id = 0;
    engine::Ref<engine::SceneObject> item;
    int m_id = 0;
    void SetAvatar(const shop::AvatarData& data);
};

// The places of one kind of skin.
class AvatarCtr : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<AvatarCtr>& type);
    vocabulary::AvatarType type = vocabulary::AvatarType::Shelf;
    std::vector<AvatarItem*> childs;
    int m_id = 0;
    shop::AvatarComponent* avatarComponent = nullptr;

    void OnCreate() override;
    void OnStart() override;
    bool OnOpenView(UIWindow* window);
    // The queued step: shows the new look, then holds the queue for a moment.
    virtual engine::Task<void> OnItemChange();
    virtual void OnUpdateItem();

private:
    void ShowCurrent();
};

// The shelves' skin places.
class ShelfAvatarCtr : public AvatarCtr {
public:
    static void Describe(engine::Type<ShelfAvatarCtr>& type) { type.Base<AvatarCtr>(); }
};

// Night when every kind of skin wears its ninth look.
class SceneState : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<SceneState>& type);
    engine::Ref<engine::SceneObject> view_day;
    engine::Ref<engine::SceneObject> view_night;
    shop::AvatarComponent* avatarComponent = nullptr;
    void OnStart() override;
    void UpdateViewState();
    bool IsNight() const;
};

class SceneEffectCtrl : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<SceneEffectCtrl>& type);
    engine::Ref<engine::SceneObject> earningBuffEffect;
    std::string linkGameWinEffect;
    shop::BuffComponent* buffComponent = nullptr;
    void OnStart() override;
    void UpdateEffect();
    void OnLinkGameWin();
};

// "+120" rising from the checkout with a coin burst and the coin sound.
class EarningTextView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<EarningTextView>& type);
    engine::Ref<engine::SceneObject> textTemplate;
    engine::Ref<engine::SceneObject> startPos;
    engine::Ref<engine::SceneObject> endPos;
    engine::Color add = engine::Color::FromBytes(0xFF, 0xE4, 0x5C);
    engine::Color minus = engine::Color::FromBytes(0xEB, 0x4B, 0x4B);
    // Played from the start of its "open" state with each text (the till springs open).
    engine::Ref<engine::Animator> srAnim;
    float showDelay = 0.9f;
    float duration = 1.0f;

    void OnEarningMoney(double value, bool isDouble);
    void ShowText(double value, bool isDouble);
};

}  // namespace ui
