/*
 * Checks the life of pooled instances: spawning from a template, parking, reuse, and removal by a
 * cap or a timer. The pools do their removal in Update, which the tests call by hand, with frames
 * between the calls to move the clock a quarter second at a time. The later tests cover clamped
 * settings, error texts and instances destroyed behind the pool's back.
 */
#include "kit/KitRun.h"

#include "kit/pool/PoolManager.h"

using namespace kit;

namespace {

// The template is inactive, so a spawned instance that is active must have been activated by the
// pool.
struct Pools : kittest::KitRun {
    engine::SceneObject& coin = Build(R"(<Object name="Coin" active="false"/>)");
    Pool pool;
};

}  // namespace

TEST_F(Pools, ParkedInstancesComeBackBeforeNewOnesAreMade) {
    engine::SceneObject* first = pool.Spawn(&coin);
    engine::SceneObject* second = pool.Spawn(&coin);
    EXPECT_EQ(second->Name(), "Coin 2");
    EXPECT_FALSE(second->ActiveSelf()) << "a new instance keeps the template's active state";
    pool.Despawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.Spawn(&coin), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(pool[&coin].AllInstancesCount(), 2);
    engine::SceneObject& stranger = Build(R"(<Object name="Stranger"/>)");
    pool.Despawn(&stranger);  // ignored
    EXPECT_EQ(pool[&coin].SpawnInstancesCount(), 2);
}

TEST_F(Pools, CapAndTimerDestroyOneInstanceAtATime) {
    pool.SetMaxInstances(3);
    std::vector<engine::Ref<engine::SceneObject>> made;
    for (int i = 0; i < 5; ++i) made.emplace_back(pool.Spawn(&coin));
    // Five instances against a cap of three leave two to remove, one for each Update. The oldest
    // go first: made[0] and made[1] are lost, made[2] stays.
    pool.Update();
    Frames(1);
    pool.Update();
    Frames(1);
    EXPECT_FALSE(made[0]);
    EXPECT_FALSE(made[1]);
    EXPECT_TRUE(made[2]);

    Pool timed(nullptr, -1, true, 5);
    engine::SceneObject* a = timed.Spawn(&coin);
    engine::SceneObject* b = timed.Spawn(&coin);
    timed.Despawn(a);
    timed.Despawn(b);
    int frames = 0;
    // Twenty frames make exactly 5 s, which is not yet enough; the 21st makes 5.25 s. The limit of
    // 100 ends the loop if nothing is ever destroyed.
    while (timed[&coin].AllInstancesCount() == 2 && frames < 100) {
        Frames(1);
        timed.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 21) << "more than 5 s, at quarter seconds";
    // Another 19 frames add 4.75 s, short of a second full wait.
    for (int i = 0; i < 19; ++i) {
        Frames(1);
        timed.Update();
    }
    EXPECT_EQ(timed[&coin].AllInstancesCount(), 1) << "not both together";
}

TEST_F(Pools, SettingsClampAndFailuresSayWhy) {
    pool.SetMaxInstances(-7);
    EXPECT_EQ(pool.MaxInstances(), -1);
    pool.SetAutoDestoryIntervial(0);
    EXPECT_FLOAT_EQ(pool.AutoDestoryIntervial(), 0.1f);
    EXPECT_THROW(pool.Spawn(nullptr), PoolError);
    pool.CreatePoolList(&coin);
    try {
        pool.CreatePoolList(&coin);
        ADD_FAILURE();
    } catch (const PoolError& e) {
        EXPECT_STREQ(e.what(), "Pool Coin has been created.");
    }
    // Indexing with an unknown key makes the pool, and CreatePool then refuses the same key.
    PoolManager* manager = PoolManager::Ins();
    (*manager)["Effect"];
    try {
        manager->CreatePool("Effect", -1, false, 5);
        ADD_FAILURE();
    } catch (const PoolError& e) {
        EXPECT_STREQ(e.what(), "Pool Effect exist!");
    }
}

TEST_F(Pools, InstancesDestroyedElsewhereAreForgotten) {
    engine::SceneObject* live = pool.Spawn(&coin);
    engine::SceneObject* parked = pool.Spawn(&coin);
    pool.Despawn(parked);
    run.World().DestroyImmediate(*live);
    run.World().DestroyImmediate(*parked);
    EXPECT_NO_THROW(pool.Despawn(live));
    EXPECT_NO_THROW(pool[&coin].Despawn(live, false));
    EXPECT_NO_THROW(pool[&coin].AutoDestory());
    // The parked instance is gone, so Spawn has to make a new one.
    engine::SceneObject* fresh = pool.Spawn(&coin);
    EXPECT_TRUE(fresh->Alive());
    pool.SetMaxInstances(1);
    EXPECT_NO_THROW(pool.Update());
}
