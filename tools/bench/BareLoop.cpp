/*
 * Builds two small pictures in memory, uploads them once as SDL textures and draws them with
 * moving quads. The index list is fixed at construction, so a frame only steps the motions,
 * rewrites the vertices and submits them. Drawing needs the renderer, which is held only between
 * BeginTurn and EndTurn, so Frame must run inside such a turn. Motion depends on the sprite's
 * number and the step alone, which makes runs repeatable.
 */
#include "BareLoop.h"

#include "engine/core/DesignSize.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace bench {
namespace {

// The source colour is added unscaled, as suits pixels already multiplied by their alpha; scaling
// by alpha here would darken soft edges a second time.
uint32_t Blend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* Upload(SDL_Renderer* renderer, const engine::Texture& texture) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.Width(), texture.Height());
    // The pitch is in bytes: four per pixel, with no padding between rows.
    SDL_UpdateTexture(t, nullptr, texture.Pixels().data(), texture.Width() * 4);
    SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(Blend()));
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A round sweet with a soft edge, the kind of picture every sprite of the shop is.
std::shared_ptr<engine::Texture> SweetTexture() {
    constexpr int n = 64;
    std::vector<uint8_t> rgba(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f);
            uint8_t* p = &rgba[(y * n + x) * 4];
            p[0] = 0xFF;
            p[1] = static_cast<uint8_t>(0x85 + y);
            p[2] = 0x70;
            // Alpha is 31 - d, clamped: full up to 30 pixels from the centre, about half at 30.5
            // and zero from 31 on, so the edge fades over one pixel inside the picture.
            p[3] = static_cast<uint8_t>(std::clamp(n / 2.0f - 1.0f - d, 0.0f, 1.0f) * 255);
        }
    }
    return engine::Texture::FromStraightRgba(n, n, rgba.data(), "sweet");
}

// The wall above the floor, stretched over the whole screen.
std::shared_ptr<engine::Texture> BackgroundTexture() {
    constexpr int h = 64;
    std::vector<uint8_t> rgba(4 * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = &rgba[(y * 4 + x) * 4];
            // The limit is 28.8, so rows 0 to 28 are wall and 29 to 63 floor.
            const bool wall = y < h * 0.45f;
            p[0] = wall ? 0xA4 : 0xFD;
            p[1] = wall ? 0xE3 : 0xE4;
            p[2] = wall ? 0xCC : 0xB6;
            p[3] = 0xFF;
        }
    }
    return engine::Texture::FromStraightRgba(4, h, rgba.data(), "background");
}

// Sprite 30 starts at (1110 mod 1000 - 500, 1590 - 900) = (110 - 500, 690) = (-390, 690). Every
// sprite has speed 180; only the direction differs.
Motion Motion::For(int i) {
    const float a = i * 2.39996f;
    return {{std::fmod(i * 37.0f, 1000.0f) - 500.0f, std::fmod(i * 53.0f, 1800.0f) - 900.0f},
            {std::cos(a) * 180.0f, std::sin(a) * 180.0f}};
}

void Motion::Step(float dt) {
    position += velocity * dt;
    const glm::vec2 edge = engine::DesignSize * 0.5f - kSprite * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(position[axis]) > edge[axis]) {
            velocity[axis] = -velocity[axis];
            // Without the clamp, a sprite still outside after turning round would turn again on
            // the next step and never get back in.
            position[axis] = std::clamp(position[axis], -edge[axis], edge[axis]);
        }
    }
}

// Sorts the caller's samples in place and needs at least one. For an even count the median is the
// upper middle value: 1, 2, 3, 10 gives median 3 and mean 4.
Result Summarise(std::vector<double>& samples, uint64_t allocations) {
    Result r;
    for (double s : samples) r.meanMs += s;
    r.meanMs /= samples.size();
    std::sort(samples.begin(), samples.end());
    r.medianMs = samples[samples.size() / 2];
    r.allocationsPerFrame = static_cast<double>(allocations) / samples.size();
    return r;
}

BareLoop::BareLoop(engine::GpuQueue& queue, int count) : queue_(queue), count_(count) {
    BeginTurn();
    sweet_ = Upload(renderer_, *SweetTexture());
    wall_ = Upload(renderer_, *BackgroundTexture());
    EndTurn();
    for (int i = 0; i < count; ++i) motions_.push_back(Motion::For(i));
    vertices_.resize(count * 4);
    indices_.resize(count * 6);
    for (int i = 0; i < count; ++i) {
        const int quad[] = {0, 1, 2, 0, 2, 3};
        // Sprite 1 gets 4, 5, 6, 4, 6, 7: two triangles over its own four vertices.
        for (int k = 0; k < 6; ++k) indices_[i * 6 + k] = i * 4 + quad[k];
    }
}

BareLoop::~BareLoop() {
    // Does nothing if a turn is still open. The lease is a member, so it outlives this body and
    // the textures go while the renderer is held.
    BeginTurn();
    SDL_DestroyTexture(sweet_);
    SDL_DestroyTexture(wall_);
}

void BareLoop::BeginTurn() {
    if (lease_) return;
    lease_.emplace(queue_);
    renderer_ = lease_->Renderer();
}

void BareLoop::EndTurn() {
    lease_.reset();
    renderer_ = nullptr;
}

void BareLoop::Frame() {
    const float scale = kHeight / engine::DesignSize.y;
    const SDL_Color white{255, 255, 255, 255};
    for (int i = 0; i < count_; ++i) {
        Motion& m = motions_[i];
        m.Step(1.0f / 60.0f);
        const float x = kWidth * 0.5f + m.position.x * scale;
        // Positions grow upwards but screen rows grow downwards, hence the minus.
        const float y = kHeight * 0.5f - m.position.y * scale;
        const float h = kSprite * 0.5f * scale;
        SDL_Vertex* v = &vertices_[i * 4];
        v[0] = {{x - h, y + h}, white, {0, 1}};
        v[1] = {{x - h, y - h}, white, {0, 0}};
        v[2] = {{x + h, y - h}, white, {1, 0}};
        v[3] = {{x + h, y + h}, white, {1, 1}};
    }
    const SDL_Vertex background[4] = {{{0, 0}, white, {0, 0}},
                                      {{kWidth, 0}, white, {1, 0}},
                                      {{kWidth, kHeight}, white, {1, 1}},
                                      {{0, kHeight}, white, {0, 1}}};
    const int backgroundIndices[] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The wall goes first because later geometry covers earlier.
    SDL_RenderGeometry(renderer_, wall_, background, 4, backgroundIndices, 6);
    SDL_RenderGeometry(renderer_, sweet_, vertices_.data(), count_ * 4, indices_.data(),
                       count_ * 6);
    SDL_RenderPresent(renderer_);
}

}  // namespace bench
