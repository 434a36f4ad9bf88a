/*
 * Feeds key, text and pointer events straight into an Input and reads its state back. BeginFrame
 * marks the frame boundary: it drops the presses and text of the frame before but keeps which keys
 * are held.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Input, KeysAndTextLastOneFrameWhileHeldKeysStay) {
    Input input;
    input.BeginFrame();
    input.KeyDown("Backspace");
    input.KeyDown("Backspace");  // a key repeat is another press
    input.TextEntered("é");
    input.TextEntered("a");
    EXPECT_TRUE(input.WasKeyPressed("Backspace"));
    EXPECT_EQ(input.KeysPressed().size(), 2u);
    EXPECT_EQ(input.Text(), "éa");

    input.BeginFrame();
    EXPECT_FALSE(input.WasKeyPressed("Backspace"));
    EXPECT_TRUE(input.IsKeyHeld("Backspace"));
    EXPECT_TRUE(input.Text().empty());
    input.KeyUp("Backspace");
    EXPECT_TRUE(input.WasKeyReleased("Backspace"));
    EXPECT_FALSE(input.IsKeyHeld("Backspace"));
}

TEST(Input, PointerSamplesKeepTheirOrderAndIgnoreRepeatedPresses) {
    Input input;
    input.BeginFrame();
    input.PointerPressed({10, 20});
    input.PointerPressed({10, 20});
    input.PointerReleased({30, 20});
    std::vector<PointerAction> actions;
    for (const auto& s : input.PointerSamples()) actions.push_back(s.action);
    // The press at a new point records a move first, the repeated press adds nothing while the
    // pointer is down, and the release at x 30 records a move and then the release.
    EXPECT_EQ(actions, (std::vector<PointerAction>{PointerAction::Move, PointerAction::Press,
                                                   PointerAction::Move, PointerAction::Release}));
    EXPECT_TRUE(input.WasPointerPressed());
    EXPECT_TRUE(input.WasPointerReleased());
    EXPECT_FALSE(input.IsPointerHeld());
    EXPECT_EQ(DesignPointToWorld({540, 960}), glm::vec2(0, 0));
    // The design origin is the top left with y down, while the world origin is the centre with y
    // up, so y 0 becomes 960.
    EXPECT_EQ(DesignPointToWorld({0, 0}), glm::vec2(-540, 960));
}
