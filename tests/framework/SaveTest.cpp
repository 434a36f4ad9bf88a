#include "Harness.h"

#include "framework/events/EventManager.h"
#include "framework/model/Entity.h"
#include "framework/model/ModuleManager.h"
#include "framework/property/Property.h"
#include "framework/save/PreferenceStore.h"
#include "framework/save/SerializeManager.h"
#include "vocabulary/Events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace framework;
using vocabulary::GameEvent;

namespace {

struct Slot {
    int level = 0;
    static void Describe(engine::Type<Slot>& type) { type.Serialize("level", &Slot::level); }
};

class Snack : public SerializableObject {
public:
    int level = 1;
    std::shared_ptr<Snack> twin;  // may point back: a cycle
    static void Describe(engine::Type<Snack>& type) {
        type.Base<SerializableObject>();
        type.Serialize("level", &Snack::level);
        type.Serialize("twin", &Snack::twin);
    }
};

class Counter : public EntityComponent {
public:
    Property<int> count;
    int heard = 0;
    void OnCustomer() { ++heard; }
    static void Describe(engine::Type<Counter>& type) {
        type.Base<EntityComponent>();
        type.Serialize("count", &Counter::count);
        type.Listen(GameEvent::OnAddCustomer, &Counter::OnCustomer);
    }
};
class Shelf : public EntityComponent {
public:
    static void Describe(engine::Type<Shelf>& type) { type.Base<EntityComponent>(); }
};
class Room : public Entity {
public:
    bool withShelf = true;
    void InitComponents() override {
        AddComponent<Counter>();
        if (withShelf) AddComponent<Shelf>();
    }
    static void Describe(engine::Type<Room>& type) { type.Base<Entity>(); }
};

class ShopModel : public Module {
public:
    Property<double> money{5.0};
    Property<engine::BigInt> lifetime;
    CollectionProperty<std::shared_ptr<Snack>> table;
    std::shared_ptr<Snack> shelf;  // shares a snack with the table
    std::shared_ptr<Room> room;
    std::vector<Slot> slots;
    std::map<std::string, int> counts;
    std::string note = "default";
    std::shared_ptr<Snack> empty;
    int oldName = 0;
    int inits = 0;
    void Init() override {
        Module::Init();
        ++inits;
        if (!room) room = std::make_shared<Room>();
        room->Init();
    }
    static void Describe(engine::Type<ShopModel>& type) {
        type.Base<Module>();
        type.Serialize("money", &ShopModel::money);
        type.Serialize("lifetime", &ShopModel::lifetime);
        type.Serialize("table", &ShopModel::table);
        type.Serialize("shelf", &ShopModel::shelf);
        type.Serialize("room", &ShopModel::room);
        type.Serialize("slots", &ShopModel::slots);
        type.Serialize("counts", &ShopModel::counts);
        type.Serialize("note", &ShopModel::note);
        type.Serialize("empty", &ShopModel::empty);
        type.Serialize("newName", &ShopModel::oldName);
        type.Serialize("oldName", &ShopModel::oldName, engine::Deprecated);
    }
};
class GuideLike : public Module {
public:
    int inits = 0;
    void Init() override {
        Module::Init();
        ++inits;
    }
    static void Describe(engine::Type<GuideLike>& type) { type.Base<Module>(); }
};
class Twice : public SerializableObject {
public:
    int a = 0, b = 0;
    static void Describe(engine::Type<Twice>& type) {
        type.Base<SerializableObject>();
        type.Serialize("same", &Twice::a);
        type.Serialize("same", &Twice::b);
    }
};

struct Save : ::testing::Test {
    test::Run run;
    void SetUp() override {
        auto& types = run.Types();
        types.Add<Slot>("Slot");
        types.Add<Snack>("Snack");
        types.Add<Counter>("Counter");
        types.Add<Shelf>("Shelf");
        types.Add<Room>("Room");
        types.Add<ShopModel>("ShopModel");
        types.Add<GuideLike>("GuideLike");
        types.Add<Twice>("Twice");
    }
    SerializeManager& Saves() { return SerializeManager::Instance(); }
    std::shared_ptr<ModuleManager> Reload(const Bytes& bytes) {
        auto loaded = SerializeManager::DeSerializeFromBytes(bytes);
        if (!loaded) return nullptr;
        for (auto& obj : loaded->restored) Saves().AddObject(obj);
        Saves().OnDeSerialized();
        return std::dynamic_pointer_cast<ModuleManager>(loaded->root);
    }
    // A graph with a shared snack, a cycle, an entity and every kind of member.
    Bytes MakeSave() {
        auto& modules = ModuleManager::Instance();
        modules.Init();
        auto shop = modules.GetModule<ShopModel>();
        auto a = std::make_shared<Snack>();
        auto b = std::make_shared<Snack>();
        a->level = 7;
        a->twin = b;
        b->twin = a;
        shop->table.Add(a);
        shop->table.Add(b);
        shop->shelf = a;
        shop->money = 123456789.125;
        shop->lifetime = *engine::BigInt::Parse("123456789012345678901234567890");
        shop->room->GetComponent<Counter>()->count = 42;
        shop->slots = {{3}, {4}};
        shop->counts = {{"x", 1}, {"y", 2}};
        shop->note = "kept";
        shop->oldName = 9;
        auto bytes = Saves().SerializeToBytes(ModuleManager::Shared());
        EXPECT_TRUE(bytes);
        return bytes.value_or(Bytes{});
    }
};

}  // namespace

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
    EXPECT_EQ(shop->shelf, shop->table[0]) << "one snack on two paths is one snack again";
    EXPECT_EQ(shop->table[0]->twin->twin, shop->table[0]);
    EXPECT_EQ(shop->table[0]->level, 7);
    EXPECT_EQ(shop->money.Value(), 123456789.125);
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
    ModuleManager::SetInstance(loaded);
    loaded->Init();
    auto shop = loaded->GetModule<ShopModel>();
    EXPECT_EQ(shop->inits, 1);
    auto counter = shop->room->GetComponent<Counter>();
    ASSERT_TRUE(counter);
    EventManager::Instance().Dispatch(GameEvent::OnAddCustomer);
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
    EXPECT_FALSE(Saves().SerializeToBytes(std::make_shared<Twice>()));
    EXPECT_TRUE(log.Has("数据序列化异常！错误："));
    auto stranger = std::make_shared<engine::nrbf::Object>("NotSaved", kSaveLibrary);
    SaveReader reader(run.Types());
    EXPECT_THROW(reader.ReadObject(stranger), SaveError) << "only registered saved classes bind";
    EXPECT_EQ(SerializeManager::BindToType("SnackShop", ""), nullptr);
    EXPECT_EQ(SerializeManager::BindToType("Other, Version=1", "Snack"), &run.Types().Get<Snack>());
}

TEST_F(Save, EveryTruncationAndThousandsOfCorruptionsLoadOrFailCleanly) {
    test::LogCapture quiet;
    Bytes bytes = MakeSave();
    int loaded = 0;
    for (size_t size = 0; size < bytes.size(); ++size) {
        Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
        loaded += SerializeManager::DeSerializeFromBytes(cut).has_value();
    }
    EXPECT_EQ(loaded, 0);
    std::mt19937 random(20240601);
    for (int round = 0; round < 10000; ++round) {
        Bytes damaged = bytes;
        int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        }
        auto result = SerializeManager::DeSerializeFromBytes(damaged);
        if (result) {
            EXPECT_TRUE(result->root);
        }
    }
}

TEST_F(Save, ANewerSaveIsNeverReplacedByAnOlderOneFinishingLate) {
    ModuleManager::Instance().Init();
    auto shop = ModuleManager::Instance().GetModule<ShopModel>();
    shop->note = "older";
    auto slow = Saves().SaveToPreferencesAsync(ModuleManager::Shared(), "GameData");
    shop->note = "newer";
    ASSERT_TRUE(Saves().SaveToPreferences(ModuleManager::Shared(), "GameData"));
    while (!slow.IsCompleted()) run.Frame();
    EXPECT_FALSE(slow.Result());
    auto bytes = FromBase64(PreferenceStore::Current().GetString("GameData"));
    auto loaded = Reload(*bytes);
    EXPECT_EQ(std::dynamic_pointer_cast<ShopModel>(loaded->modulelList[0])->note, "newer");
}

TEST_F(Save, UnreadableStoredTextIsKeptAsideAndLoadsAsNothing) {
    auto folder =
        std::filesystem::temp_directory_path() / ("snack-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    PreferenceStore::SetCurrent(std::make_shared<MemoryPreferenceStore>(folder));
    test::LogCapture log;
    const std::string texts[] = {"not base64!", ToBase64(Bytes{1, 2, 3, 4, 5})};
    for (const auto& text : texts) {
        PreferenceStore::Current().SetString("GameData", text);
        auto load = Saves().LoadFromPreferences("GameData");
        while (!load.IsCompleted()) run.Frame();
        EXPECT_EQ(load.Result(), nullptr);
    }
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().rfind("unreadable-", 0), 0u);
        ++copies;
    }
    EXPECT_EQ(copies, 2);
    EXPECT_TRUE(log.Has("unreadable-"));
    Saves().Enable = false;
    PreferenceStore::Current().SetString("GameData", ToBase64(MakeSave()));
    auto off = Saves().LoadFromPreferences("GameData");
    EXPECT_EQ(off.Result(), nullptr) << "loading switched off";
    std::filesystem::remove_all(folder);
}

TEST_F(Save, AFileSaveIsTheOldOrTheNewFileWhateverStepOfTheWriteFails) {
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
        Saves().fileFault = [step](WriteStep at) { return at == step; };
        EXPECT_FALSE(Saves().SaveToFile(ModuleManager::Shared(), path));
        EXPECT_EQ(ReadWholeFile(path), old);
        EXPECT_FALSE(std::filesystem::exists(folder / "SaveData.tmp"));
    }
    Saves().fileFault = {};
    ASSERT_TRUE(Saves().SaveToFile(ModuleManager::Shared(), path));
    EXPECT_NE(ReadWholeFile(path), old);

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "damaged";
    EXPECT_EQ(Saves().LoadFromFile(path), nullptr);
    EXPECT_EQ(ReadWholeFile(path), (Bytes{'d', 'a', 'm', 'a', 'g', 'e', 'd'}))
        << "an unreadable file stays on disk";
    EXPECT_EQ(Saves().LoadFromFile(folder / "missing"), nullptr);

    Saves().MoveIndex(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(folder / "SaveData1"));
    EXPECT_EQ(Saves().GetSavePath(path), folder / "SaveData1");
    std::filesystem::remove_all(folder);
}

TEST(SaveVersion, ComparesPartByPartWithMissingPartsAsZero) {
    EXPECT_EQ(Version("1.2"), Version("1.2.0"));
    EXPECT_GT(Version("1.10"), Version("1.9"));
    EXPECT_EQ(Version("1.2.3").ToString(), "1.2.3");
    Version v("1.2");
    v.AddLast(3);
    EXPECT_EQ(v.ToString(), "1.5");
    EXPECT_THROW(Version("1.x"), std::invalid_argument);
}

TEST(SaveBase64, RefusesAnythingButTheStandardAlphabetWithPadding) {
    EXPECT_EQ(FromBase64(ToBase64(Bytes{0, 255, 7})), (Bytes{0, 255, 7}));
    EXPECT_EQ(FromBase64("QQ=="), (Bytes{'A'}));
    for (const char* bad : {"QQ=", "Q=Q=", "QQ==QQ==", "QQ\n=", "-_AA"}) {
        EXPECT_FALSE(FromBase64(bad)) << bad;
    }
}
