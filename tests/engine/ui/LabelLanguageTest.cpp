/*
 * Boots a whole runtime with sound off, loads its text tables and builds a small canvas from
 * inline XML. It then switches the language twice and reads the labels back. One label is active
 * and carries a parameter, the other starts inactive, so both ways of meeting a switch are
 * checked.
 */
#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LabelLanguage, AnOpenLabelFollowsTheLanguageWithItsParameters) {
    Runtime run({.assetRoots = {SNACK_TEST_ASSETS}});
    RegisterEngineTypes(run.Types());
    ASSERT_TRUE(StartEngineServices(run, {.sound = false}));
    ASSERT_TRUE(run.Texts().Load(run.Resources()));
    SceneObject* canvas = run.Loader().InstantiateText(
        "<Object name='Canvas' size='1080 1920'><Canvas/>"
        "<Object name='Hello'><Text term='UI/Hello'/></Object>"
        "<Object name='Hidden' active='false'><Text term='UI/Buy'/></Object></Object>",
        "labels.xml");
    ASSERT_NE(canvas, nullptr);
    auto* hello = canvas->Transform().Find("Hello")->Object().GetComponent<Text>();
    hello->SetParameter("name", "Mo");
    run.Frame(1.0 / 60.0);

    ASSERT_TRUE(run.Texts().SetLanguage("Chinese"));
    EXPECT_EQ(hello->GetText(), "你好，Mo");
    // Hidden was inactive when the language changed, so it shows whether a label picks up the
    // current language on activation.
    SceneObject& hidden = canvas->Transform().Find("Hidden")->Object();
    hidden.SetActive(true);
    EXPECT_EQ(hidden.GetComponent<Text>()->GetText(), "购买");

    hidden.SetActive(false);
    ASSERT_TRUE(run.Texts().SetLanguage("English"));
    EXPECT_EQ(hello->GetText(), "Hello, Mo");
    StopEngineServices();
}
