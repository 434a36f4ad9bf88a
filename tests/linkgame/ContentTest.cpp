// The link game's shipped templates, built with every type up to this layer.
#include "kit/Register.h"
#include "linkgame/LinkGameController.h"
#include "linkgame/LinkGameTrigger.h"
#include "linkgame/Register.h"
#include "services/Register.h"
#include "shop/Register.h"
#include "ui/Register.h"

#include "framework/Register.h"
#include "vocabulary/Register.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

namespace {

// Owns a whole runtime for each test, since the test framework builds a new fixture every time.
struct ShippedLinkGame : ::testing::Test {
    // The options are filled in by a lambda called on the spot, because the runtime needs them at
    // construction. The fixed seed keeps random choices the same from run to run.
    engine::Runtime runtime{[] {
        engine::Runtime::Options options;
        options.assetRoots.emplace_back(std::string(SNACK_TEST_OUTPUT) + "/assets");
        options.assetRoots.emplace_back(std::string(SNACK_FIXTURES) + "/../../assets");
        options.seed = 1;
        options.deterministic = true;
        return options;
    }()};
    // Types go in before any template is built, as the templates name their components by type.
    ShippedLinkGame() {
        auto& types = runtime.Types();
        engine::RegisterEngineTypes(types);
        vocabulary::RegisterTypes(types);
        framework::RegisterTypes(types);
        services::RegisterTypes(types);
        shop::RegisterTypes(types);
        kit::RegisterTypes(types);
        ui::RegisterTypes(types);
        linkgame::RegisterTypes(types);
        engine::StartEngineServices(runtime, {false});
        runtime.Texts().Load(runtime.Resources());
    }
    // This body runs before the `runtime` member is destroyed, so the services stop while it still
    // exists.
    ~ShippedLinkGame() override { engine::StopEngineServices(); }
};

TEST_F(ShippedLinkGame, TemplatesBuildWithoutAnErrorAndHoldTheirParts) {
    std::vector<std::string> errors;
    engine::Log::SetQuiet(true);
    // The listener holds a reference to the local `errors`, so it has to be removed before this
    // test returns.
    const int listener = engine::Log::AddListener([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    });
    auto& loader = runtime.Loader();
    engine::SceneObject* board = loader.Instantiate("Prefabs/Scene/LinkGame/LinkGame");
    engine::SceneObject* manager = loader.Instantiate("Prefabs/Scene/LinkGame/LinkGameManager");
    engine::SceneObject* customer = loader.Instantiate("Prefabs/Scene/Actors/GameCustomer");
    // One frame runs with the listener still on, so errors from the parts' first update are caught
    // too.
    runtime.Frame(0.1);
    engine::Log::RemoveListener(listener);
    engine::Log::SetQuiet(false);
    // Comparing with an empty list prints the messages on failure, and it comes before the null
    // check so that they appear even when a template did not build.
    EXPECT_EQ(errors, std::vector<std::string>{});
    ASSERT_TRUE(board && manager && customer);

    auto* controller = board->GetComponent<linkgame::LinkGameController>();
    ASSERT_NE(controller, nullptr);
    for (auto* part : {&controller->over_img, &controller->win_img, &controller->icon_img}) {
        EXPECT_TRUE(*part);
    }
    EXPECT_TRUE(controller->lineRenderer && controller->slider);
    controller->InitBoard(9);
    // The shipped board is four by four, whatever items its template starts with.
    EXPECT_EQ(controller->linkBoard->Items().size(), 16u);
    auto* trigger = manager->GetComponentInChildren<linkgame::LinkGameTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_FALSE(trigger->view->ActiveSelf()) << "the offer waits for the manager";
}

}  // namespace
