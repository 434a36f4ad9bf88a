// A steady frame of tweens makes no allocation.
#include "engine/Runtime.h"
#include "engine/tween/Tweens.h"

#include "AllocationCount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

using namespace engine;

TEST(TweenFrame, RunningTweensAllocateNothing) {
    if (!alloc::Counting())
        GTEST_SKIP() << "allocations are counted only without the address sanitiser";
    Runtime run{Runtime::Options{}};
    Transform& a = run.World().CreateObject("A").Transform();
    Transform& b = run.World().CreateObject("B").Transform();
    float value = 0;
    // Endless loops keep the tweens alive through the whole measurement; the callbacks are set so
    // that calling them is measured as well.
    Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1, 0.4f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([&] { value += 0.0f; });
    Tweens::Path(a, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1, PathType::CatmullRom)
        .SetLoops(-1)
        .OnWaypoint([&](int k) { value += static_cast<float>(k) * 0.0f; });
    Tweens::ShakePosition(b, 0.5f, glm::vec3(4)).SetLoops(-1);
    // One pass lasts 0.9 s: two scale loops of 0.3, the turn of 0.2 and the pause of 0.1.
    Sequence seq = Tweens::MakeSequence();
    seq.AppendCallback([&] { value += 0.0f; })
        .Append(Tweens::Scale(b, 2, 0.3f).SetLoops(2, LoopType::Yoyo))
        .Join(Tweens::PunchPosition(a, glm::vec3(5, 0, 0), 0.25f))
        .Append(Tweens::Rotate(b, {0, 0, 90}, 0.2f))
        .AppendInterval(0.1f);
    seq.SetLoops(-1);

    {
        // Without this probe, a counter that sees nothing would let the test pass.
        const uint64_t at = alloc::Count();
        auto probe = std::make_unique<int>(1);
        ASSERT_GT(alloc::Count(), at) << "the counter must see allocations";
    }
    TweenRunner& tweens = run.Tweens();
    for (int i = 0; i < 5; ++i) tweens.Tick(1 / 60.0f, 1 / 60.0f);  // everything has started
    const uint64_t before = alloc::Count();
    // 300 ticks make five seconds, so the loops wrap several times and the cost of starting a new
    // pass is counted too.
    for (int i = 0; i < 300; ++i) tweens.Tick(1 / 60.0f, 1 / 60.0f);
    EXPECT_EQ(alloc::Count() - before, 0);
    // The sequence counts as one, and the tweens inside it are not counted beside the other three.
    EXPECT_EQ(tweens.ActiveCount(), 4u);
}
