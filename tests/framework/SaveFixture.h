// The saved classes and the fixture that the save tests share: a module with every kind of saved
// member, an entity with components, and a graph with a shared object and a cycle.
#pragma once

#include "Harness.h"

#include "framework/events/EventManager.h"
#include "framework/model/Entity.h"
#include "framework/model/ModuleManager.h"
#include "framework/property/Property.h"
#include "framework/save/PreferenceStore.h"
#include "framework/save/SerializeManager.h"
#include "vocabulary/Events.h"

#include <gtest/gtest.h>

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

    Snack() { Live().push_back(this); }
    ~Snack() override { std::erase(Live(), this); }
    // Every snack not yet freed; the fixture breaks their cycles when a test ends.
    static std::vector<Snack*>& Live() {
        static std::vector<Snack*> live;  // test fixture only
        return live;
    }
    static void BreakCycles() {
        std::vector<std::shared_ptr<Snack>> released;
        for (Snack* snack : Live()) released.push_back(std::move(snack->twin));
        released.clear();
    }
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
    void TearDown() override { Snack::BreakCycles(); }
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
