/*
 * Checks saving end to end: an object graph becomes bytes and a new manager again, damaged bytes
 * are refused or loaded without a throw, and a file save survives a failure at each tested write
 * step. The fixture's MakeSave supplies the bytes and Reload turns them into a separate manager.
 * That manager becomes the current one only through SetInstance, and its Init must follow before
 * its entities hold attached components. The last two tests cover version numbers and Base64 on
 * their own.
 */
#include "SaveFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace framework;
using vocabulary::GameEvent;

// Asking for GuideLike creates it ahead of Init, so Init has to keep that instance, add the
// missing ShopModel after it, and still bring the early module's init count to exactly 1.
TEST_F(Save, NewGameMakesEveryModuleInDeclarationOrderAndInitialisesEachOnce) {
    auto early = ModuleManager::Instance().GetModule<GuideLike>();
    ModuleManager::Instance().Init();
    auto modules = ModuleManager::Instance().Modules();
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(modules[0], early) << "a module asked for before Init comes first";
    EXPECT_TRUE(std::dynamic_pointer_cast<ShopModel>(modules[1]));
    EXPECT_EQ(early->inits, 1);
    EXPECT_FALSE(early->isLoadData);
}

TEST_F(Save, AGraphComesBackWithSharedObjectsCyclesAndEveryValue) {
    Bytes bytes = MakeSave();
    auto loaded = Reload(bytes);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->modulelList.size(), 2u);
    auto shop = std::dynamic_pointer_cast<ShopModel>(loaded->modulelList[0]);
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->isLoadData);
    ASSERT_EQ(shop->table.Count(), 2u);
    // These compare pointers, not contents: a reader that built a new snack for each path would
    // pass a check of values and fail here.
    EXPECT_EQ(shop->shelf, shop->table[0]) << "one snack on two paths is one snack again";
    // Following twin twice must end at the starting snack, so a reference back to an object
    // already being read has to resolve to that object instead of starting another copy.
    EXPECT_EQ(shop->table[0]->twin->twin, shop->table[0]);
    EXPECT_EQ(shop->table[0]->level, 7);
    // The fraction .125 is exact in binary, so plain equality is fair, while a detour through a
    // 32-bit float would lose digits.
    EXPECT_EQ(shop->money.Value(), 123456789.125);
    // Thirty digits fit neither a 64-bit integer nor a double exactly, so this number has to
    // travel in a form of its own.
    EXPECT_EQ(shop->lifetime.Value().ToString(), "123456789012345678901234567890");
    EXPECT_EQ(shop->slots.size(), 2u);
    EXPECT_EQ(shop->slots[1].level, 4);
    EXPECT_EQ(shop->counts.at("y"), 2);
    EXPECT_EQ(shop->note, "kept");
    EXPECT_EQ(shop->empty, nullptr);
    EXPECT_EQ(shop->oldName, 9);
    EXPECT_EQ(loaded->Version, AppVersion());

    auto counter = shop->room->coms.at(0);
    EXPECT_EQ(std::dynamic_pointer_cast<Counter>(counter)->count.Value(), 42);
    EXPECT_EQ(counter->Parent(), nullptr) << "loaded components wait for their entity's Init";
}

TEST_F(Save, TheLoadedManagerRestoresTableOrderAndAttachesComponentsOnce) {
    Bytes bytes = MakeSave();
    auto loaded = Reload(bytes);
    // The loaded manager is made current before its Init, the order in which modules and
    // components can find it through Instance() while they start.
    ModuleManager::SetInstance(loaded);
    loaded->Init();
    auto shop = loaded->GetModule<ShopModel>();
    EXPECT_EQ(shop->inits, 1);
    auto counter = shop->room->GetComponent<Counter>();
    ASSERT_TRUE(counter);
    EventManager::Instance().Dispatch(GameEvent::OnAddCustomer);
    // A component attached both by the load and by Init would hear the single event twice and show
    // 2.
    EXPECT_EQ(counter->heard, 1) << "attached once, listening once";
    EXPECT_TRUE(shop->room->GetComponent<Shelf>());
}

TEST_F(Save, DeprecatedMembersAreReadButNeverWritten) {
    ModuleManager::Instance().Init();
    auto shop = ModuleManager::Instance().GetModule<ShopModel>();
    SaveWriter writer(run.Types());
    auto record = writer.WriteShared(std::shared_ptr<Module>(shop)).AsObject();
    EXPECT_TRUE(record->Find("newName"));
    EXPECT_FALSE(record->Find("oldName"));
    EXPECT_FALSE(record->Find("empty")) << "a null member is not written";

    test::LogCapture log;
    // A record built by hand plays the part of an old save. It has a deprecated member that is
    // still read (5 arrives in oldName), a name the class does not know, which must not stop the
    // read, and no note, which therefore stays "default".
    auto old = std::make_shared<engine::nrbf::Object>("ShopModel", kSaveLibrary);
    old->Add("oldName", std::int32_t{5});
    old->Add("unknown", std::int32_t{6});
    SaveReader reader(run.Types());
    auto restored = std::dynamic_pointer_cast<ShopModel>(reader.ReadObject(old));
    EXPECT_EQ(restored->oldName, 5);
    EXPECT_EQ(restored->note, "default") << "absent members keep their initial value";
    EXPECT_TRUE(log.Has("读取旧数据 , ShopModel.oldName "));
}

TEST_F(Save, ConversionsFailWithALogInsteadOfThrowing) {
    test::LogCapture log;
    // The failure comes back as an empty result plus a log line, so a caller has to test the
    // result. The reader used directly, further down, throws SaveError instead.
    EXPECT_FALSE(Saves().SerializeToBytes(std::make_shared<Twice>()));
    EXPECT_TRUE(log.Has("数据序列化异常！错误："));
    auto stranger = std::make_shared<engine::nrbf::Object>("NotSaved", kSaveLibrary);
    SaveReader reader(run.Types());
    EXPECT_THROW(reader.ReadObject(stranger), SaveError) << "only registered saved classes bind";
    EXPECT_EQ(SerializeManager::BindToType("SnackShop", ""), nullptr);
    // The foreign library name does not prevent the match: Snack is still found by its class name.
    EXPECT_EQ(SerializeManager::BindToType("Other, Version=1", "Snack"), &run.Types().Get<Snack>());
}

TEST_F(Save, EveryTruncationAndThousandsOfCorruptionsLoadOrFailCleanly) {
    test::LogCapture quiet;
    Bytes bytes = MakeSave();
    int loaded = 0;
    // Tries each proper prefix, from no bytes up to one byte short. The count must stay 0, so even
    // the loss of the last byte has to be noticed.
    for (size_t size = 0; size < bytes.size(); ++size) {
        Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
        loaded += SerializeManager::DeSerializeFromBytes(cut).has_value();
    }
    EXPECT_EQ(loaded, 0);
    // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    std::mt19937 random(20240601);
    for (int round = 0; round < 10000; ++round) {
        Bytes damaged = bytes;
        int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        }
        auto result = SerializeManager::DeSerializeFromBytes(damaged);
        // Damage may hit a plain value, or write back the byte that was there, and leave a
        // readable save. Success is therefore allowed, but it must come with a root object.
        if (result) {
            EXPECT_TRUE(result->root);
        }
    }
}

TEST_F(Save, AFileSaveIsTheOldOrTheNewFileWhateverStepOfTheWriteFails) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    auto folder =
        std::filesystem::temp_directory_path() / ("snack-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto path = folder / "SaveData";
    ModuleManager::Instance().Init();
    auto shop = ModuleManager::Instance().GetModule<ShopModel>();
    shop->note = "old";
    ASSERT_TRUE(Saves().SaveToFile(ModuleManager::Shared(), path));
    auto old = ReadWholeFile(path);
    shop->note = "new";
    test::LogCapture log;
    for (auto step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                      WriteStep::Rename}) {
        // The step is captured by value because the hook stays stored in fileFault after this turn
        // of the loop has ended.
        Saves().fileFault = [step](WriteStep at) { return at == step; };
        EXPECT_FALSE(Saves().SaveToFile(ModuleManager::Shared(), path));
        // After a failure at any of the five steps the old bytes are still in place and no
        // temporary file is left beside them.
        EXPECT_EQ(ReadWholeFile(path), old);
        EXPECT_FALSE(std::filesystem::exists(folder / "SaveData.tmp"));
    }
    // An empty function removes the fault, so the next save can succeed.
    Saves().fileFault = {};
    ASSERT_TRUE(Saves().SaveToFile(ModuleManager::Shared(), path));
    // Proves that the two notes give different bytes; otherwise the equality checks in the loop
    // would show nothing.
    EXPECT_NE(ReadWholeFile(path), old);

    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before LoadFromFile opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "damaged";
    EXPECT_EQ(Saves().LoadFromFile(path), nullptr);
    EXPECT_EQ(ReadWholeFile(path), (Bytes{'d', 'a', 'm', 'a', 'g', 'e', 'd'}))
        << "an unreadable file stays on disk";
    EXPECT_EQ(Saves().LoadFromFile(folder / "missing"), nullptr);

    // Renames SaveData to SaveData1. From then on GetSavePath answers the plain path with the
    // numbered file.
    Saves().MoveIndex(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(folder / "SaveData1"));
    EXPECT_EQ(Saves().GetSavePath(path), folder / "SaveData1");
    std::filesystem::remove_all(folder);
}

TEST(SaveVersion, ComparesPartByPartWithMissingPartsAsZero) {
    EXPECT_EQ(Version("1.2"), Version("1.2.0"));
    // Parts compare as numbers, 10 against 9; compared as text, "1.10" would come first.
    EXPECT_GT(Version("1.10"), Version("1.9"));
    EXPECT_EQ(Version("1.2.3").ToString(), "1.2.3");
    Version v("1.2");
    // Adds to the last part, 2 + 3 = 5, and does not append a new one, which would give 1.2.3.
    v.AddLast(3);
    EXPECT_EQ(v.ToString(), "1.5");
    EXPECT_THROW(Version("1.x"), std::invalid_argument);
}

TEST(SaveBase64, RefusesAnythingButTheStandardAlphabetWithPadding) {
    EXPECT_EQ(FromBase64(ToBase64(Bytes{0, 255, 7})), (Bytes{0, 255, 7}));
    EXPECT_EQ(FromBase64("QQ=="), (Bytes{'A'}));
    // In turn: a length that is no multiple of four, padding in the middle, data after padding, a
    // line break inside a group of four, and the URL variant's two characters.
    for (const char* bad : {"QQ=", "Q=Q=", "QQ==QQ==", "QQ\n=", "-_AA"}) {
        EXPECT_FALSE(FromBase64(bad)) << bad;
    }
}
