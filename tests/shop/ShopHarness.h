// A run of the shop's model with small tables of its own, so that rule tests do not move when the
// game's tables are rebalanced. A test may replace any table by its text. The model is ticked with
// the game's scaled time, the main window on top.
#pragma once

#include "shop/Fronts.h"
#include "shop/Register.h"
#include "shop/components/AvatarComponent.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/CompetitorComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/SigninComponent.h"
#include "shop/components/SkinPhotoComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/components/TechnologyComponent.h"
#include "shop/components/UnLockComponent.h"
#include "shop/guide/GuideModel.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/Register.h"
#include "framework/events/EventManager.h"
#include "framework/model/ModuleManager.h"
#include "vocabulary/Events.h"
#include "vocabulary/Register.h"
#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

using Tables = std::map<std::string, std::string>;

// The small tables every rule test starts from.
Tables SmallTables();

class Shop {
public:
    // Tables named here replace the small ones ("ElemtValueCfg" → its CSV text). The game starts
    // at once unless start is false.
    explicit Shop(const Tables& replaced = {}, bool start = true);
    ~Shop();

    // Makes, restores nothing, and initialises the modules of a new game.
    void Start();
    // frames frames of seconds each, model ticks included.
    void Tick(float seconds, int frames = 1);

    engine::Runtime& Run() { return *run_; }
    shop::GameModel& Game();
    shop::StateModel& State();
    shop::GuideModel& Guide();
    shop::ShopRoom& Room();
    template <class T>
    T& Com() {
        return *Room().GetComponent<T>();
    }
    shop::ShopComponent& Table() { return Com<shop::ShopComponent>(); }
    shop::StandInFronts& Fronts() { return shop::StandIn(); }
    // Puts a new idle snack of a level on the first free table place (nullptr when none).
    std::shared_ptr<shop::Element> Place(int level,
                                         shop::Element::State state = shop::Element::State::Idle);
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> run_;
};

// Records every dispatch of one event enumeration (or one named event) while it lives.
template <class E>
struct Heard {
    std::vector<std::pair<E, engine::Args>> calls;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    Heard() {
        auto& dispatcher = framework::EventManager::Instance().GetDispatcher<E>();
        const auto& info = framework::EventManager::EnumOf<E>();
        for (const auto& [name, value] : info.values) {
            std::weak_ptr<int> live = alive;
            E key = static_cast<E>(value);
            dispatcher.AddListener(framework::EventManager::KeyOf(key),
                                   [this, live, key](const engine::Args& args) -> std::any {
                                       if (!live.expired()) calls.emplace_back(key, args);
                                       return {};
                                   });
        }
    }
    int Count(E key) const {
        int n = 0;
        for (const auto& call : calls) n += call.first == key ? 1 : 0;
        return n;
    }
    const engine::Args* Last(E key) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->first == key) return &it->second;
        }
        return nullptr;
    }
};

// The message codes of every GameMessage raised while it lives.
struct Messages {
    Heard<vocabulary::GameEvent> heard;
    std::vector<vocabulary::MessageType> Codes() const;
    bool Has(vocabulary::MessageType code) const;
};

}  // namespace test
