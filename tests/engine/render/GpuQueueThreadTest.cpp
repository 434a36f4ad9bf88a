// The queue draws on its own thread what the main thread recorded, in order: pixels as they were
// when recorded, a texture freed from another thread only after the draws that use it, a read
// that waits for them; and it lends the renderer to the calling thread and takes it back.
#include "engine/platform/Window.h"
#include "engine/render/GpuQueue.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr int kSize = 8;
using Pixel = std::array<uint8_t, 4>;

struct Queue : ::testing::Test {
    std::unique_ptr<Window> window;

    void SetUp() override {
        std::string error;
        window = Window::Open({.width = 64,
                               .height = 64,
                               .allowOffscreen = true,
                               .driver = "offscreen",
                               .hidden = true},
                              error);
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(window->Queue().Threaded());
    }

    // A quad over the target's left half, drawn from the texture.
    static void LeftHalf(GpuQueue& queue, GpuTexture texture) {
        const float h = kSize / 2.0f;
        const float xy[] = {0, 0, h, 0, h, kSize, 0, kSize};
        const float uv[] = {0, 0, 1, 0, 1, 1, 0, 1};
        const GpuColor white[4] = {
            {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        queue.Geometry(texture, xy, white, uv, 4, indices, 6);
    }

    static Pixel At(const std::vector<uint8_t>& pixels, int x, int y) {
        const uint8_t* p = &pixels[(y * kSize + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace

TEST_F(Queue, DrawsWhatWasRecordedInOrderOnItsThread) {
    GpuQueue& queue = window->Queue();
    std::vector<uint8_t> red(4 * 4 * 4);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    const GpuTexture texture = queue.Create(4, 4);
    queue.Update(texture, {0, 0, 4, 4}, red.data(), 4 * 4);
    std::fill(red.begin(), red.end(), uint8_t{0});  // recorded already: the GPU keeps red

    const GpuTexture target = queue.Create(kSize, kSize, true);
    queue.SetTarget(target);
    queue.SetDrawColor({0, 0, 255, 255});
    queue.Clear();
    LeftHalf(queue, texture);
    queue.SetTarget(0);
    // The last reference to a picture may go on a loading thread while its draw is still only
    // recorded.
    std::thread([&] { queue.Destroy(texture); }).join();
    queue.Present();

    std::vector<uint8_t> pixels(kSize * kSize * 4);
    ASSERT_TRUE(queue.ReadPixels(target, kSize, kSize, pixels.data()));
    EXPECT_EQ(At(pixels, 1, 4), (Pixel{255, 0, 0, 255})) << "drawn from the recorded pixels";
    EXPECT_EQ(At(pixels, 6, 4), (Pixel{0, 0, 255, 255})) << "the clear";

    // The freed texture's number is given again and draws its own picture.
    std::vector<uint8_t> green(4 * 4 * 4);
    for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
    const GpuTexture again = queue.Create(4, 4);
    queue.Update(again, {0, 0, 4, 4}, green.data(), 4 * 4);
    queue.SetTarget(target);
    LeftHalf(queue, again);
    queue.SetTarget(0);
    ASSERT_TRUE(queue.ReadPixels(target, kSize, kSize, pixels.data()));
    EXPECT_EQ(At(pixels, 1, 4), (Pixel{0, 255, 0, 255}));
    queue.Destroy(again);
    queue.Destroy(target);
}

TEST_F(Queue, LendsTheRendererToTheCallingThreadAndTakesItBack) {
    GpuQueue& queue = window->Queue();
    const GpuTexture target = queue.Create(kSize, kSize, true);
    auto clearAndRead = [&](GpuColor color) {
        queue.SetTarget(target);
        queue.SetDrawColor(color);
        queue.Clear();
        queue.SetTarget(0);
        Pixel pixel{};
        EXPECT_TRUE(queue.ReadPixels(target, 1, 1, pixel.data()));
        return pixel;
    };
    EXPECT_EQ(clearAndRead({0, 255, 0, 255}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr) << "the context is the queue's thread's";
    {
        GpuQueue::Lease lease(queue);
        SDL_Renderer* renderer = lease.Renderer();
        SDL_Texture* own = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, kSize, kSize);
        ASSERT_NE(own, nullptr) << SDL_GetError();
        SDL_SetRenderTarget(renderer, own);
        SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
        SDL_RenderClear(renderer);
        Pixel pixel{};
        const SDL_Rect one{0, 0, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel.data(), 4), 0)
            << SDL_GetError();
        EXPECT_EQ(pixel, (Pixel{255, 0, 0, 255})) << "the borrower draws on its own thread";
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(own);
    }
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr) << "given back";
    EXPECT_EQ(clearAndRead({0, 0, 255, 255}), (Pixel{0, 0, 255, 255}))
        << "the queue draws again after the lease";
    queue.Destroy(target);
}
