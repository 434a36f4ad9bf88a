// Counts every allocation of this test binary, so that a test can show that a steady frame of
// tweens makes none.
#include "engine/Runtime.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

// The address sanitiser owns operator new in its builds; the count is taken in the others.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

using namespace engine;

TEST(TweenFrame, RunningTweensAllocateNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are counted only without the address sanitiser";
#endif
    Runtime run{Runtime::Options{}};
    Transform& a = run.World().CreateObject("A").Transform();
    Transform& b = run.World().CreateObject("B").Transform();
    float value = 0;
    Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1, 0.4f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([&] { value += 0.0f; });
    Tweens::Path(a, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1, PathType::CatmullRom)
        .SetLoops(-1)
        .OnWaypoint([&](int k) { value += static_cast<float>(k) * 0.0f; });
    Tweens::ShakePosition(b, 0.5f, glm::vec3(4)).SetLoops(-1);
    Sequence seq = Tweens::MakeSequence();
    seq.AppendCallback([&] { value += 0.0f; })
        .Append(Tweens::Scale(b, 2, 0.3f).SetLoops(2, LoopType::Yoyo))
        .Join(Tweens::PunchPosition(a, glm::vec3(5, 0, 0), 0.25f))
        .Append(Tweens::Rotate(b, {0, 0, 90}, 0.2f))
        .AppendInterval(0.1f);
    seq.SetLoops(-1);

    {
        const long at = allocations.load();
        auto probe = std::make_unique<int>(1);
        ASSERT_GT(allocations.load(), at) << "the counter must see allocations";
    }
    TweenRunner& tweens = run.Tweens();
    for (int i = 0; i < 5; ++i) tweens.Tick(1 / 60.0f, 1 / 60.0f);  // everything has started
    const long before = allocations.load();
    for (int i = 0; i < 300; ++i) tweens.Tick(1 / 60.0f, 1 / 60.0f);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(tweens.ActiveCount(), 4u);
}
