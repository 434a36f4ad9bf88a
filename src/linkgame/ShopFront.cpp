/*
 * Answers the game's questions about the shop by looking up the current shop's components or the
 * state module on each call, so no reference to an earlier shop is kept. Where one is absent,
 * reads give 0 or false and writes do nothing. Customers are wrapped so that the game can outlast
 * the actor on the floor.
 */
#include "linkgame/ShopFront.h"

#include "ui/scene/Actors.h"

#include "shop/Fronts.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/behaviour/ViewContext.h"
#include "framework/model/ModuleManager.h"

namespace linkgame {
namespace {

// Null means either that there is no current shop or that it lacks this component; callers treat
// both alike.
template <class C>
std::shared_ptr<C> Component() {
    auto room = shop::CurrentShop();
    return room ? room->GetComponent<C>() : nullptr;
}

// The shop floor's customer as the game sees it. The actor may go back to the pool at any time,
// so every call checks it is still the one that was sent.
class FloorCustomer : public LinkCustomer, public std::enable_shared_from_this<FloorCustomer> {
public:
    explicit FloorCustomer(ui::GameCustomer& actor) : actor_(&actor) {}

    // Must run after a shared_ptr owns the object, since weak_from_this is still empty in the
    // constructor. The actor's callbacks hold only weak references, so they neither keep the
    // wrapper alive nor act once it is gone.
    void Hook() {
        std::weak_ptr<FloorCustomer> self = weak_from_this();
        actor_->onCheckOut.push_back([self] {
            if (auto customer = self.lock(); customer && customer->onCheckOut) {
                customer->onCheckOut();
            }
        });
        actor_->onDespawn = [self] {
            // Once the actor despawns the wrapper lets go of it, so a late result or basket query
            // cannot reach an actor reused for someone else.
            if (auto customer = self.lock()) customer->actor_ = {};
        };
    }

    void SetResult(bool win) override {
        if (ui::GameCustomer* actor = actor_.TryGet()) actor->SetResult(win);
    }

    std::optional<glm::vec3> BasketPosition() const override {
        if (ui::GameCustomer* actor = actor_.TryGet()) return actor->BasketPosition();
        return std::nullopt;
    }

private:
    engine::Ref<ui::GameCustomer> actor_;
};

}  // namespace

int ShopFront::SnackLevelRecord() const {
    auto shop = Component<shop::ShopComponent>();
    return shop ? shop->SnackLevelRecord.Value() : 0;
}

bool ShopFront::IsBuffRunning(int buffId) const {
    auto buffs = Component<shop::BuffComponent>();
    return buffs && buffs->HasBuff(buffId);
}

void ShopFront::AddBuff(int buffId) {
    if (auto buffs = Component<shop::BuffComponent>()) buffs->AddBuff(buffId);
}

int ShopFront::EnergyCount() const {
    auto shop = Component<shop::ShopComponent>();
    return shop ? shop->EnergyCount.Value() : 0;
}

void ShopFront::SetEnergyCount(int count) {
    if (auto shop = Component<shop::ShopComponent>()) shop->EnergyCount = count;
}

double ShopFront::SellingEarnings() const {
    auto shop = Component<shop::ShopComponent>();
    if (!shop) return 0;
    double sum = 0;
    for (const auto& snack : shop->GetSellingElements()) {
        // Entries without a snack or a config row add nothing: earnings of 10 and 25 beside an
        // empty entry give 35.
        if (auto row = snack ? snack->Vo() : nullptr) sum += row->sanckEarning();
    }
    return sum;
}

void ShopFront::AddMoney(double money) {
    if (!framework::ModuleManager::Exists()) return;
    if (auto state = framework::ModuleManager::Instance().GetModule<shop::StateModel>()) {
        state->AddMoney(money);
    }
}

std::shared_ptr<LinkCustomer> ShopFront::AddGameCustomer(int level) {
    ui::ActorFactory* factory = ui::ActorFactory::Instance();
    ui::GameCustomer* actor = factory ? factory->AddGameCustomer(level) : nullptr;
    // Null tells LinkGameManager::Start that nobody was sent, and it then sets up no checkout or
    // flight target.
    if (!actor) return nullptr;
    auto customer = std::make_shared<FloorCustomer>(*actor);
    customer->Hook();
    return customer;
}

void ShopFront::ReportMiniGame(std::string_view state) {
    shop::Track("MiniGame", {{"State", std::string(state)}});
}

void InstallShopFront() {
    auto front = std::make_shared<ShopFront>();
    // The lambda shares ownership of the one front, keeping it alive as long as the default is
    // stored and handing out the same object on each request.
    framework::ViewContext::SetDefault(typeid(LinkGameShop), [front] { return front; });
}

}  // namespace linkgame
