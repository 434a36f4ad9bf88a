// The player's numbers on the main screen: money and diamonds (with the coin flight of a reward),
// experience, level, the day with the shop clock, earnings per second, the store's earning rate
// and the countdown of the day's last seconds. PriceTextCtr is the price label of every view that
// shows a price: it turns red while the player cannot pay. None of them keeps a copy of the model.
#pragma once

#include "ui/scene/Coins.h"

#include "framework/behaviour/GameBehaviour.h"

#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace ui {
class ElementItemView;
}

namespace mainscreen {

// The queue on which the main screen's reward animations play one after another.
inline constexpr const char* kAnimtorQueue = "Animtor";

// Shared by the money and diamond counters: the label, its pulse and the queued coin flight.
class CounterView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<CounterView>& type);

    engine::Ref<engine::Text> text;
    engine::Ref<ui::CollectCoinsAnimtor> collectCoinsAnimtor;
    // How long the numbers take to roll to a new value; 0 jumps.
    float rollSeconds = 0.4f;

    void OnCreate() override;

protected:
    void ShowValue(double value);
    void Pulse();
    void QueueCoinFlight(int clip);
    virtual std::string Format(double value) const = 0;

    shop::StateModel* stateModel = nullptr;

private:
    double shown_ = 0;
    bool hasShown_ = false;
    engine::TweenHandle roll_;
    engine::TweenHandle pulse_;
};

class MoneyView : public CounterView {
public:
    static void Describe(engine::Type<MoneyView>& type);
    void OnCreate() override;
    void OnMoneyUpdate();
    void OnConfirmReward(std::shared_ptr<shop::RewardData> reward);

protected:
    std::string Format(double value) const override;
};

class DiamondView : public CounterView {
public:
    static void Describe(engine::Type<DiamondView>& type);
    void OnCreate() override;
    void OnValueUpdate();
    void OnConfirmReward(std::shared_ptr<shop::RewardData> reward);

protected:
    std::string Format(double value) const override;
};

class ExpView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ExpView>& type);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::SceneObject> head;
    shop::StateModel* stateModel = nullptr;

    void OnCreate() override;
    void OnValueUpdate(ui::ElementItemView* merged);
    void Redraw();
};

class LevelView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<LevelView>& type);
    engine::Ref<engine::Text> text;
    shop::StateModel* stateModel = nullptr;
    void OnCreate() override;
    void OnLevelUpdate();
};

// Level, day and the shop clock, which runs from 06:00 when the day opens to 24:00 at its end.
class PlayerStateView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<PlayerStateView>& type);

    engine::Ref<engine::Text> lab_level;
    engine::Ref<engine::Text> lab_day;
    engine::Ref<engine::Text> lab_time;
    engine::Ref<engine::SceneObject> clockPointer;
    shop::StateModel* stateModel = nullptr;
    shop::GameModel* gameModel = nullptr;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    // The clock's seconds since midnight for the share of the day still to come.
    static double ClockSeconds(float dayPrecent);
    // "06:00 am"; the hours stay those of a 24-hour clock ("13:30 pm").
    static std::string ClockText(double seconds);
    static float PointerAngle(double seconds);

private:
    void ShowLevel();
    void ShowDay();
    int shownMinute_ = -1;
};

class EarningView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<EarningView>& type);
    engine::Ref<engine::Text> text;
    engine::Color color1 = engine::Color::FromBytes(0xFF, 0xE4, 0x5C);
    engine::Color color2 = engine::Color::FromBytes(0xFF, 0xFF, 0xFF);
    shop::ShopComponent* shopComponent = nullptr;
    void OnCreate() override;
    void UpdateView();
};

class EarningsRateView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<EarningsRateView>& type);
    engine::Ref<engine::Text> text;
    shop::StoreComponent* storeComponent = nullptr;
    void OnCreate() override;
    void OnValueUpdate();
};

class DayTimeCounter : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<DayTimeCounter>& type);
    engine::Ref<engine::SceneObject> view;
    engine::Ref<engine::Text> timer_lab;
    shop::GameModel* gameModel = nullptr;
    void OnFrame() override;
};

class PriceTextCtr : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<PriceTextCtr>& type);

    static constexpr engine::Color kShort{1, 0, 0, 1};
    // The price label on the label's object, added there the first time a view asks for it.
    static PriceTextCtr* Of(engine::Text* label);

    engine::Ref<engine::Text> text;
    engine::Color color;
    bool isInit = false;
    vocabulary::BuyType type = vocabulary::BuyType::Glod;
    double value = 0;
    bool setColor = false;
    bool flag = false;
    shop::StateModel* stateModel = nullptr;

    bool ListenEventOnlyActive() const override { return true; }
    // A price set while its label was hidden is checked again once it shows.
    void OnEnable() override;
    void SetValue(vocabulary::BuyType buyType, double amount, bool checkColor);
    void SetText(std::string fixed);
    void UpdateView();

private:
    void Init();
};

}  // namespace mainscreen
