/*
 * Runs the shipped shop floor on top of a live shop model and checks that the views follow it.
 * SetUp starts the model first and builds the floor after, so the views find a shop to show. Tests
 * then change the model through Shop() or act on a view as the player would, step both sides with
 * Frames, and compare the two. View changes that follow from the model need a frame; the calls
 * checked without one take effect directly.
 */
#include "Harness.h"

#include "ui/scene/Actors.h"
#include "ui/scene/SceneSkins.h"
#include "ui/scene/ShelfViews.h"
#include "ui/scene/TableViews.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowParts.h"

#include "shop/Register.h"
#include "shop/components/AvatarComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/config/Config.h"
#include "framework/config/TextConfig.h"
#include "framework/model/ModuleManager.h"

#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/fx/Animator.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

// The shipped shop floor over a new game with the shipped tables.
struct Floor : ::testing::Test {
    test::UiRun run{false};
    engine::SceneObject* floor = nullptr;

    // The order matters: types and view context come before the modules' Init, and the init event
    // and one tick come before the floor is built, since its views read the table and shelves laid
    // out by then.
    void SetUp() override {
        shop::RegisterTypes(run.Types());
        shop::InstallViewContext();
        // The clock is set before Init, so the new game starts from the same moment on each run.
        run.runtime.Device().Set(engine::DateTime(2027, 1, 4, 9, 0, 0));
        framework::ModuleManager::Instance().Init();
        framework::EventManager::Instance().Dispatch(vocabulary::NamedEvent::OnGameInitFinshed);
        Frames(1);  // the model's first tick lays out the table and shelves, as start-up does
        vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Main;
        run.Make("<Object name='EventSystem'><EventSystem/></Object>");
        floor = run.runtime.Loader().Instantiate("Prefabs/Scene/ShopFloor");
        ASSERT_NE(floor, nullptr);
        Frames(2);
    }
    // The engine steps first and the modules second, so what a module changes in its Update is
    // seen by the engine's objects on the next frame.
    void Frames(int n, float seconds = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            run.Frame(seconds);
            framework::ModuleManager::Instance().Update(seconds);
        }
    }
    shop::ShopRoom& Room() {
        return *framework::ModuleManager::Instance().GetModule<shop::GameModel>()->world->CurShop();
    }
    shop::ShopComponent& Shop() { return *Room().GetComponent<shop::ShopComponent>(); }
    // The path is relative to the floor's root and must lead to an object that carries a T.
    template <class T>
    T& Find(std::string_view path) {
        T* found = floor->Transform().Find(path)->Object().GetComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Puts an idle, normal snack of the given level in the slot the shop reports as empty. Tests
    // go on to read Slot0, so they rely on slot 0 being free at that moment.
    std::shared_ptr<shop::Element> Place(int level) {
        auto slot = Shop().FindEmptyTableSlot();
        auto element = shop::Element::Make(level, shop::Element::State::Idle,
                                           shop::Element::SourceType::Normal);
        Shop().AddElementOnTable(element, slot);
        return element;
    }
};

TEST_F(Floor, ABlockedShelfNamesTheLevelAtWhichItOpens) {
    // Counted over the normal shelves only, whatever the super shelf holds.
    int unlocked = 0;
    for (const auto& shelf : Shop().shelfes) {
        if (shelf->pos == shop::Shelf::kSuperShelfPos) continue;
        for (const auto& slot : shelf->shelfSlots) unlocked += slot->isLock.Value() ? 0 : 1;
    }
    auto levels = framework::ConfigManager::Instance().GetConfig<GameConfig::LevelValueCfg>();
    // Works out the expected label apart from the view. A shelf counts as two slots, so shelf pos
    // opens once pos * 2 + 1 slots are unlocked. For example, shelf 3 needs 7: with 4 unlocked and
    // levels 2, 3 and 4 adding 0, 2 and 1, the sum goes 4, 6, 7 and the answer is level 4.
    const auto openingLevel = [&](int pos) {
        int sum = unlocked;
        for (int id = 2; id <= static_cast<int>(levels->Count()); ++id) {
            // A negative field adds nothing, so the sum never falls from one level to the next.
            sum += std::max(levels->Get(id)->ShelfField(), 0);
            if (sum >= pos * 2 + 1) return framework::TextConfig::GetLevelString(id);
        }
        // No level in the table unlocks enough slots for this shelf.
        return std::string("V.I.P");
    };
    int blocked = 0;
    for (int pos = 0; pos < shop::Shelf::kSuperShelfPos; ++pos) {
        auto& view = Find<ShelfItemView>(fmt::format("Stage/Shelf{}/View", pos));
        // A view with a shelf bound is open and has no level to name.
        if (view.shelf) continue;
        ++blocked;
        EXPECT_TRUE(view.obstacle->ActiveSelf()) << pos;
        EXPECT_EQ(view.unlockLab->GetText(), openingLevel(pos)) << pos;
    }
    // If all the shelves were open, the loop above would have checked nothing.
    EXPECT_GT(blocked, 0);
    // The super shelf without its buff shows its closed look and no level.
    auto& super = Find<ShelfItemView>("Stage/Shelf5/View");
    EXPECT_TRUE(super.obstacle->ActiveSelf());
    EXPECT_FALSE(super.unlockLab->Object().ActiveSelf());
}

TEST_F(Floor, ASnackTakenAwayMidDragEndsTheDragWithoutADrop) {
    auto element = Place(3);
    Frames(2);
    auto& slot = Find<TableSlotItem>("Table/Slots/Slot0");
    // The view itself is kept, not looked up again through the slot, because it is still read
    // after its snack is gone.
    ElementItemView& view = *slot.curElement;
    ASSERT_EQ(view.element, element);
    int ended = 0;
    framework::EventManager::Instance().GetDispatcher<vocabulary::InputEvent>().AddListener(
        framework::EventManager::KeyOf(vocabulary::InputEvent::OnEndDrag),
        [&](const engine::Args&) -> std::any {
            ++ended;
            return {};
        });
    // currentEventData keeps the address of this event, so it must live as long as the drag.
    engine::PointerEvent pointer;
    view.drag->OnBeginDrag(pointer);
    ASSERT_TRUE(view.drag->IsDraging);
    EXPECT_EQ(DragableComponent::currentEventData(), &pointer);

    // Only the model is told. The view has to notice on the next frame, end its own drag and raise
    // OnEndDrag exactly once.
    Shop().DeleteElement(element);
    Frames(1);
    EXPECT_FALSE(view.drag->IsDraging);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(DragableComponent::currentEventData(), nullptr);
    EXPECT_FALSE(view.Object().ActiveSelf());
}

TEST_F(Floor, CustomersStandStillWhileTheGuideHoldsThemAndWalkOnAfter) {
    ActorFactory* factory = ActorFactory::Instance();
    ASSERT_NE(factory, nullptr);
    CustomerActor* customer = factory->AddActor();
    ASSERT_NE(customer, nullptr);
    Frames(30);
    const glm::vec3 before = customer->Transform().Position();
    // Shows that the customer had really set out, without which standing still below would prove
    // nothing.
    EXPECT_NE(before, factory->spwnPos->Transform().Position());

    Actor::SetGlobalSpeed(0);
    Frames(30);
    EXPECT_EQ(customer->Transform().Position(), before);
    // The speed is set for the actors as a whole, so it is put back to 1 before the rest of the
    // walk.
    Actor::SetGlobalSpeed(1);
    Frames(30);
    EXPECT_NE(customer->Transform().Position(), before);

    // The walk ends off the floor, and the customer goes back to the pool.
    Frames(60 * 30, 1.0f / 60);
    // 1800 frames, or 30 seconds, are enough for the whole walk; an actor back in the pool is no
    // longer listed.
    EXPECT_TRUE(factory->Actors().empty());
}

// An advance snack goes to the bin only when the player says yes, and yes deletes that snack:
// one that took its place while the question was up stays.
TEST_F(Floor, TheBinAsksBeforeAnAdvanceSnackAndDeletesOnlyTheOneAskedAbout) {
    // The alert belongs to the UI root, so this must be built before UIManager is asked for it.
    ASSERT_NE(run.runtime.Loader().Instantiate("Prefabs/UI/UIRoot"), nullptr);
    AlertView& alert = *UIManager::Instance()->alertView;
    auto& bin = Find<DeleteSlotItem>("Table/Bin");
    auto& slot = Find<TableSlotItem>("Table/Slots/Slot0");
    // A level the bin asks about; the level 1 snack further down is deleted without a question.
    const int kAdvance = 31;

    auto asked = Place(kAdvance);
    // The slot takes up the new snack on a frame, and the drop needs its view.
    Frames(1);
    bin.OnDrop(slot.curElement->Object(), nullptr);
    ASSERT_TRUE(alert.Object().ActiveSelf());
    alert.no_btn->Press();
    EXPECT_EQ(Shop().GetTableSolt(0)->element.Value(), asked) << "no keeps it";

    bin.OnDrop(slot.curElement->Object(), nullptr);
    // The question is still open while its snack goes and another takes slot 0. Yes must then
    // delete nothing: the answer is tied to the snack asked about, not to the slot.
    Shop().DeleteElement(asked);
    auto other = Place(1);
    Frames(1);
    ASSERT_EQ(slot.curElement->element, other);
    alert.yes_btn->Press();
    EXPECT_EQ(Shop().GetTableSolt(0)->element.Value(), other);

    bin.OnDrop(slot.curElement->Object(), nullptr);
    EXPECT_EQ(Shop().GetTableSolt(0)->element.Value(), nullptr) << "a normal snack goes at once";
}

// A sale rises as a money text over the till, and the shopkeeper hops as it shows.
TEST_F(Floor, ASaleShowsItsMoneyAndTheShopkeeperHops) {
    auto& earnings = Find<EarningTextView>("Earnings");
    auto* till =
        floor->Transform().Find("Stage/Cashier")->Object().GetComponent<engine::Animator>();
    ASSERT_NE(till, nullptr);
    EXPECT_EQ(earnings.srAnim.TryGet(), till);
    earnings.OnEarningMoney(25, false);
    // Three looks half a second apart: not yet open at 0.5, open at 1.0 and idle again at 1.5
    // seconds. The hop starts with a delay, so moving its timing by much needs new frame counts
    // here.
    Frames(30);
    EXPECT_EQ(till->CurrentState(), "Idle");
    Frames(30);
    EXPECT_EQ(till->CurrentState(), "open");
    Frames(30);
    EXPECT_EQ(till->CurrentState(), "Idle") << "one hop";
}

// Standing still (the guide holds the walk) keeps the way the customer faces.
TEST_F(Floor, ACustomerFacesLeftOnlyWhileWalkingLeft) {
    CustomerActor* customer = ActorFactory::Instance()->AddActor();
    ASSERT_NE(customer, nullptr);
    // Each step is a move and the x scale expected after it, where 1 faces left. The steps build
    // on each other: the zero move keeps the 1 from the step before, while a move straight up or
    // down turns the customer to -1.
    const std::pair<glm::vec3, float> steps[] = {{{-1, 0, 0}, 1}, {{0, 0, 0}, 1},
                                                 {{0, 1, 0}, -1}, {{-1, 0, 0}, 1},
                                                 {{1, 0, 0}, -1}, {{0, -1, 0}, -1}};
    for (auto [delta, facing] : steps) {
        customer->Move(delta);
        EXPECT_EQ(customer->Transform().LocalScale().x, facing) << delta.x << "," << delta.y;
    }
}

TEST_F(Floor, EveryKindInItsNinthLookIsNight) {
    auto& state = *floor->GetComponent<SceneState>();
    auto& avatars = *Room().GetComponent<shop::AvatarComponent>();
    EXPECT_FALSE(state.IsNight());
    // The binding is a reference, so this writes to the room's own avatars, which IsNight reads
    // without a frame in between.
    for (auto& [kind, index] : avatars.currentAvatars.items) index = 9;
    EXPECT_TRUE(state.IsNight());
    // One kind in another look is enough to end the night.
    avatars.currentAvatars.items.front().second = 1;
    EXPECT_FALSE(state.IsNight());
}

}  // namespace
