/*
 * Checks conversion of std::any values and access by name to the members of a small class family
 * registered with the engine's type registry. Shop derives from Base through Middle, and their
 * Describe functions declare what can be found by name. The fixture registers these types in a new
 * Runtime for each test, then ObjectExtension and ReflectionUtil look members up through it. The
 * two differ on failure: ObjectExtension mostly answers a missing name with an empty value, while
 * ReflectionUtil::GetValue throws.
 */
#include "foundation/reflect/ObjectExtension.h"
#include "foundation/reflect/ReflectionUtil.h"

#include "engine/Runtime.h"

#include <gtest/gtest.h>

using namespace foundation;

namespace {

TEST(CastType, WholeNumbersFromTextAndNumbers) {
    // Text must be a whole number that fits an int, though blanks around it are allowed; otherwise
    // the result is 0, as for an empty value. Numbers are rounded, with halves going to the even
    // neighbour: 41.6 gives 42 but 2.5 gives 2. A number beyond the int range, such as 2 to the
    // power of 40, gives 0.
    const std::pair<std::any, int> cases[] = {{std::string("42"), 42},
                                              {std::string("-7"), -7},
                                              {std::string(" 42 "), 42},
                                              {std::string("4.2"), 0},
                                              {std::string("abc"), 0},
                                              {std::string(""), 0},
                                              {std::any(), 0},
                                              {std::string("9999999999"), 0},
                                              {41.6, 42},
                                              {2.5, 2},
                                              {int64_t{1} << 40, 0},
                                              {7u, 7},
                                              {true, 1}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ObjectExtension::CastType<int>(value), expected);
}

TEST(CastType, ColoursOnlyFromColours) {
    // A number isn't turned into a colour: the result is Clear, and a ColorBlock made from an
    // empty value has Clear in its normal colour as well.
    EXPECT_EQ(ObjectExtension::CastType<engine::Color>(std::any(5)), engine::Color::Clear());
    EXPECT_EQ(ObjectExtension::CastType<engine::Color>(std::any(engine::Color::Black())),
              engine::Color::Black());
    EXPECT_EQ(ObjectExtension::CastType<engine::ColorBlock>(std::any()).normal,
              engine::Color::Clear());
    EXPECT_EQ(ObjectExtension::CastType<std::string>(std::any(12)), "12");
    EXPECT_FLOAT_EQ(ObjectExtension::CastType<float>(std::any(std::string("0.25"))), 0.25f);
}

enum class Mood { Calm, Busy };

struct Base : engine::Object {
    int coins = 3;
    static void Describe(engine::Type<Base>& type) { type.Member("coins", &Base::coins); }
};
struct Middle : Base {
    // Adds no members of its own, so finding "coins" on a Shop means following two base links.
    static void Describe(engine::Type<Middle>& type) { type.Base<Base>(); }
};
struct Shop : Middle {
    std::string title = "snacks";
    Mood mood = Mood::Calm;
    float level_ = 1;
    // Keeps its value from test to test. One test expects exactly 1 after a single call of Open,
    // so calling Open in another test could break it.
    static int opened;
    float Level() const { return level_; }
    void SetLevel(float level) { level_ = level; }
    int Add(int a, int b) { return a + b; }
    void Poke() {}
    static int Open() { return ++opened; }
    static void Describe(engine::Type<Shop>& type) {
        type.Base<Middle>();
        type.Member("title", &Shop::title);
        type.Member("mood", &Shop::mood);
        // Declared as a property, so it is read and written through the accessors, while title is
        // a field. The two kinds are looked up separately.
        type.Property("Level", &Shop::Level, &Shop::SetLevel);
        type.Method("Add", &Shop::Add);
        type.Method("Poke", &Shop::Poke);
        // The same name is declared twice on purpose, to make a lookup by name ambiguous.
        type.Method("Twice", &Shop::Poke);
        type.Method("Twice", &Shop::Poke);
        type.MethodAttribute("Add", std::string("adds"));
        type.Attribute(std::string("a shop"));
        type.StaticMethod("Open", &Shop::Open);
        type.StaticField("opened", &Shop::opened);
    }
};
int Shop::opened = 0;

// Has no Describe function, so it stands for a registered type without declared members.
struct Point {
    int x = 0;
};

struct Reflection : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{}};
    Shop shop;
    void SetUp() override {
        run.Types().AddEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Busy", Mood::Busy}});
        run.Types().Add<Base>("Base");
        run.Types().Add<Middle>("Middle");
        // The registered name differs from the C++ name; its "Ui" prefix is what the namespace
        // search matches.
        run.Types().Add<Shop>("UiShop");
        run.Types().Add<Point>("Point");
    }
};

TEST_F(Reflection, MembersByName) {
    EXPECT_EQ(std::any_cast<std::string>(ObjectExtension::GetField(shop, "title")), "snacks");
    EXPECT_EQ(std::any_cast<int>(ObjectExtension::GetField(shop, "coins")), 3);
    // Names are case-sensitive, and an unknown one gives an empty any. Setting an unknown field,
    // as below, does nothing.
    EXPECT_FALSE(ObjectExtension::GetField(shop, "Title").has_value());
    ObjectExtension::SetField(shop, "nothing", std::any(1));
    // The number is converted to the field's enum type: 1 is Busy, the second value of Mood.
    ObjectExtension::SetField(shop, "mood", std::any(int64_t{1}));
    EXPECT_EQ(shop.mood, Mood::Busy);
    ObjectExtension::SetProperty(shop, "Level", std::any(4.0));
    EXPECT_EQ(shop.level_, 4.0f);
    // title exists, but as a field, so the property lookup doesn't find it.
    EXPECT_FALSE(ObjectExtension::GetProperty(shop, "title").has_value());
    EXPECT_EQ(ReflectionUtil::GetValue<int>(&shop, "Level"), 4);
    // A null object gives the default value, while a missing name on a real object throws.
    EXPECT_EQ(ReflectionUtil::GetValue<int>(nullptr, "Level"), 0);
    EXPECT_THROW(ReflectionUtil::GetValue<int>(&shop, "Nope"), std::invalid_argument);
    EXPECT_TRUE(ReflectionUtil::SetValue(&shop, "Level", 2.5f));
    EXPECT_FALSE(ReflectionUtil::SetValue<float>(nullptr, "Level", 1));

    EXPECT_EQ(std::any_cast<int>(ObjectExtension::InvokeMethod(shop, "Add", {2, 3})), 5);
    // A void method and a missing method both return an empty any, so the result alone doesn't
    // tell whether anything ran.
    EXPECT_FALSE(ObjectExtension::InvokeMethod(shop, "Poke", {}).has_value());
    EXPECT_FALSE(ObjectExtension::InvokeMethod(shop, "Missing", {}).has_value());
    EXPECT_THROW(ObjectExtension::InvokeMethod(shop, "Twice", {}), std::logic_error);
}

TEST_F(Reflection, ClassesBasesAndDeclarations) {
    const auto& types = run.Types();
    const auto& shopType = types.Get<Shop>();
    // A class isn't its own subclass, and the list below likewise leaves out Base itself. It
    // includes the indirect subclass, with Middle before Shop as in SetUp.
    EXPECT_FALSE(ReflectionUtil::IsSubClass(shopType, shopType));
    EXPECT_TRUE(ReflectionUtil::IsSubClass(shopType, types.Get<Base>()));
    EXPECT_EQ(ReflectionUtil::GetSubClasses(types.Get<Base>()),
              (std::vector<const engine::TypeInfo*>{&types.Get<Middle>(), &shopType}));
    const auto ui = ReflectionUtil::GetClassesInNamespace("Ui");
    // Checks membership only, so other classes whose names share the prefix don't disturb the
    // test.
    EXPECT_NE(std::find(ui.begin(), ui.end(), &shopType), ui.end());

    EXPECT_EQ(*ReflectionUtil::GetAttribute<std::string>(shopType), "a shop");
    // The attribute was declared on Shop and isn't seen from its base class.
    EXPECT_EQ(ReflectionUtil::GetAttribute<std::string>(types.Get<Middle>()), nullptr);
    EXPECT_EQ(*ReflectionUtil::GetAttribute<std::string>(*shopType.FindMethod("Add")), "adds");

    auto statics = ReflectionUtil::GetStaticMethods(shopType);
    // The result can be empty, as it is for Point below, so it is checked before it is
    // dereferenced.
    ASSERT_TRUE(statics);
    ASSERT_EQ(statics->size(), 1u);
    (*statics)[0]->invoke(nullptr, {});
    EXPECT_FALSE(ObjectExtension::GetMember(shopType, &shop, "opened", true).has_value())
        << "class-wide members are not instance members";
    EXPECT_EQ(ReflectionUtil::GetAllStaticFields(shopType).size(), 1u);
    EXPECT_EQ(Shop::opened, 1);
    EXPECT_FALSE(ReflectionUtil::GetStaticMethods(types.Get<Point>()));
}

TEST(TExtension, DoAppliesEachActionInOrder) {
    std::string text = "a";
    std::vector<std::function<void(std::string&)>> actions{[](std::string& s) { s += "b"; },
                                                           [](std::string& s) { s += "c"; }};
    // Comparing addresses shows that Do returns the object it was given, not a copy, so calls can
    // be chained.
    EXPECT_EQ(&TExtension::Do(text, actions), &text);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(TExtension::Do(text, std::vector<std::function<void(std::string&)>>{}), "abc");
}

TEST(ReflectionUtil, CurrentMethodNamesTheCaller) {
    // The test macro puts its body in a method called TestBody. The name is searched for, not
    // compared, because the text around it depends on the compiler.
    EXPECT_NE(ReflectionUtil::GetCurrentMethod().find("TestBody"), std::string::npos);
}

}  // namespace
