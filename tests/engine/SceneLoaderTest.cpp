/*
 * Loads scenes and short pieces of markup into a real runtime and checks the objects that come
 * out. A small component, Holder, is registered for this and notes what was already set when it
 * was created. Mistakes in markup do not throw here: they arrive as logged errors, which the
 * fixture collects for the tests to compare. The last test covers the translated texts and builds
 * a runtime of its own.
 */
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/types/Fields.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A component with a text, a number and a reference, enough to exercise the loader. The two
// members without a described field, created and targetSetAtCreate, are written by OnCreate alone.
class Holder : public Component {
public:
    std::string tag;
    float speed = 1.0f;
    Ref<Holder> target;
    int created = 0;
    bool targetSetAtCreate = false;
    void OnCreate() override {
        ++created;
        targetSetAtCreate = static_cast<bool>(target);
    }
    static void Describe(Type<Holder>& type) {
        type.Field("tag", &Holder::tag).Field("speed", &Holder::speed, Optional);
        type.Field("target", &Holder::target, Optional);
    }
};

struct Loading : ::testing::Test {
    std::unique_ptr<Runtime> run;
    std::vector<std::string> errors;
    int listener = 0;
    void SetUp() override {
        run = std::make_unique<Runtime>(Runtime::Options{{SNACK_TEST_ASSETS}});
        // The type has to be known before any markup names it; otherwise the loader reports an
        // unknown component.
        run->Types().Add<Holder>("Holder");
        Log::SetQuiet(true);
        listener = Log::AddListener([this](const LogEntry& e) {
            if (e.level == LogLevel::Error) errors.push_back(e.message);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is.
        Log::RemoveListener(listener);
        Log::SetQuiet(false);
    }
};

}  // namespace

TEST_F(Loading, TemplatesIncludeOverrideAndResolveReferencesBeforeCreation) {
    ASSERT_TRUE(run->Loader().LoadScene("Overrides")) << (errors.empty() ? "" : errors[0]);
    SceneObject* first = run->World().Find("Canvas/First");
    ASSERT_NE(first, nullptr);
    Holder* badge = first->GetComponent<Holder>();
    EXPECT_EQ(badge->tag, "override");
    ASSERT_TRUE(badge->target);
    EXPECT_EQ(badge->target->tag, "changed");
    // The default is 1, so 2.5 can only have come from the markup.
    EXPECT_FLOAT_EQ(badge->target->speed, 2.5f);
    EXPECT_TRUE(badge->targetSetAtCreate);
    EXPECT_EQ(badge->created, 1);
    EXPECT_NE(run->World().Find("Canvas/First/Extra"), nullptr);
    EXPECT_FLOAT_EQ(first->Transform().Position().y, -420.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Loading, MistakesNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Object name='A'>\n<Nope/>\n</Object>", "test.xml:2: unknown component 'Nope'"},
        {"<Object name='A'>\n\n<Holder colour='red'/></Object>",
         "test.xml:3: 'Holder' has no field 'colour'"},
        {"<Object name='A'>\n<Holder speed='fast'/></Object>",
         "test.xml:2: bad value 'fast' for Holder.speed"},
        {"<Object name='A'><Holder target='Missing'/></Object>",
         "test.xml:1: the reference 'Missing' points at nothing fitting"},
        {"<Object name='A'>\n<Object from='Prefabs/None'/></Object>",
         "test.xml:2: no template 'Prefabs/None'"},
        {"<Object name='A'", "test.xml:1:"},
    };
    for (auto [xml, message] : cases) {
        // Cleared for each case, so that errors[0] is the first message of this text and not of an
        // earlier one.
        errors.clear();
        run->Loader().InstantiateText(xml, "test.xml");
        ASSERT_FALSE(errors.empty()) << xml;
        // rfind with position 0 looks at the start alone, so this asks whether the error begins
        // with the message. The last case uses that to leave the parser's own wording open.
        EXPECT_EQ(errors[0].rfind(message, 0), 0u) << errors[0];
    }
}

TEST_F(Loading, ClonesRemapInnerReferencesAndKeepOuterOnes) {
    SceneObject& outside = run->World().CreateObject("Outside");
    Holder* far = outside.AddComponent<Holder>();
    SceneObject* original = run->Loader().InstantiateText(
        "<Object name='A'><Holder tag='a' target='B'/><Object name='B'><Holder "
        "tag='b'/></Object></Object>",
        "clone.xml");
    ASSERT_NE(original, nullptr);
    // Now A points at B inside the tree that is copied, and B points at an object outside it.
    original->Transform().Find("B")->Object().GetComponent<Holder>()->target = far;
    SceneObject* copy = run->Loader().Clone(*original);
    Holder* a = copy->GetComponent<Holder>();
    Holder* b = copy->Transform().Find("B")->Object().GetComponent<Holder>();
    EXPECT_EQ(a->target.Get(), b);
    EXPECT_EQ(b->target.Get(), far);
    // OnCreate ran once on the copy, and the count was not carried over from the original, which
    // would have made it 2.
    EXPECT_EQ(a->created, 1);
}

TEST(Localization, TranslatesWithParametersFallsBackAndTellsListeners) {
    Runtime run(Runtime::Options{{SNACK_TEST_ASSETS}});
    Localization& texts = run.Texts();
    ASSERT_TRUE(texts.Load(run.Resources()));
    int changes = 0;
    // Added after the load, so it counts language changes alone. The refused language below must
    // not be told, which leaves one.
    texts.AddListener([&] { ++changes; });
    EXPECT_EQ(texts.Translate("UI/Buy"), "Buy");
    ASSERT_TRUE(texts.SetLanguage("Chinese"));
    EXPECT_EQ(texts.Translate("UI/Buy"), "购买");
    // The term has no Chinese text, so the English one is used; a term that is in no language
    // gives nullopt.
    EXPECT_EQ(texts.Translate("UI/OnlyEnglish"), "Only");
    EXPECT_EQ(texts.Translate("UI/Missing"), std::nullopt);
    EXPECT_EQ(Localization::ApplyParameters(*texts.Translate("UI/Hello"), {{"name", "Mo"}}),
              "你好，Mo");
    EXPECT_FALSE(texts.SetLanguage("Klingon"));
    EXPECT_EQ(changes, 1);
    Log::SetQuiet(true);
    // The term is already loaded, so the second table is refused. The log is quiet because this
    // mistake is expected.
    EXPECT_FALSE(texts.AddTable("Term,English\nUI/Buy,Again\n", "dup.csv"));
    Log::SetQuiet(false);
}
