/*
 * Records drawing as commands that name textures by number, and runs them later against the SDL
 * renderer, on a thread of its own or on the caller's. Recording fills one of two frames; HandOver
 * passes it to the thread and goes on in the other, so the recorder is at most one frame ahead.
 * Finish hands over and waits until what was recorded has run, which the calls that need a result
 * or the thread idle build on. Textures given up lie in the graveyard until a handover turns them
 * into Destroy commands, and their numbers are free again once those have run.
 */
#include "engine/render/GpuQueue.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <pthread.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

SDL_Rect ToSdl(const GpuRect& r) { return {r.x, r.y, r.w, r.h}; }

// Whether the renderer takes a premultiplied custom blend mode, tried on a texture of its own.
bool TakesCustomBlending(SDL_Renderer* renderer) {
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return false;
    // Gives source + destination * (1 - source alpha): a premultiplied 0.5 at alpha 0.5 over 0.2
    // makes 0.5 + 0.2 * 0.5 = 0.6. Composing the mode does not ask the renderer; only setting it
    // on a texture shows whether it is taken.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const bool takes = SDL_SetTextureBlendMode(probe, premultiplied) == 0;
    SDL_DestroyTexture(probe);
    return takes;
}

}  // namespace

// Only notes the number, under the lock; the texture itself lives until the Destroy command that
// the next HandOver records has run.
void GpuQueue::Graveyard::Bury(GpuTexture texture) {
    if (texture == 0) return;
    std::lock_guard lock(mutex_);
    dead_.push_back(texture);
}

void GpuQueue::Frame::Clear() {
    commands.clear();
    bytes.clear();
    floats.clear();
    colors.clear();
    indices.clear();
    calls.clear();
    held.clear();
    // A frame that uploaded a whole page keeps no page-sized buffer for the quiet ones after.
    constexpr size_t kKeptBytes = 8u << 20;
    // clear() leaves the capacity as it is, so swapping with an empty vector is what gives the
    // memory back. An upload of 2048x2048 pixels takes 16 MiB, over the 8 MiB kept.
    if (bytes.capacity() > kKeptBytes) std::vector<uint8_t>().swap(bytes);
}

GpuQueue::GpuQueue(SDL_Renderer* renderer, Mode mode)
    : renderer_(renderer), graveyard_(std::make_shared<Graveyard>()) {
    // Tried while the renderer still belongs to this thread, before its context may go to the
    // queue's.
    customBlending_ = TakesCustomBlending(renderer);
    SDL_RendererInfo info{};
    const bool gl = SDL_GetRendererInfo(renderer, &info) == 0 &&
                    (info.flags & SDL_RENDERER_SOFTWARE) == 0 && SDL_GL_GetCurrentContext();
    if (mode == Mode::Threaded && gl) {
        context_ = SDL_GL_GetCurrentContext();
        // A GL context can be current on one thread at a time, so this one lets go of it before
        // the new thread binds it.
        SDL_GL_MakeCurrent(SDL_RenderGetWindow(renderer), nullptr);
        thread_ = std::thread([this] { ThreadMain(); });
    }
}

GpuQueue::~GpuQueue() {
    Finish();
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex so that the thread cannot miss it between testing its condition
            // and going to sleep.
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
        // The thread let go of the context as it ended, so after the join it can be current here
        // again.
        SDL_GL_MakeCurrent(SDL_RenderGetWindow(renderer_), context_);
    }
}

void GpuQueue::SetAfterPresent(std::function<void()> afterPresent) {
    // The thread calls afterPresent_ while it runs a frame, so it has to be idle before the
    // function is replaced.
    Finish();
    afterPresent_ = std::move(afterPresent);
}

// The reference holds only until the next Record, which may move the commands.
GpuQueue::Command& GpuQueue::Record(Op op, GpuTexture texture) {
    Command& command = recording_->commands.emplace_back();
    command.op = op;
    command.texture = texture;
    return command;
}

// Returns the number at once, though the texture is made only when the command runs. Numbers whose
// Destroy has run are used again first, which keeps the table of textures small.
GpuTexture GpuQueue::Create(int width, int height, bool target) {
    GpuTexture texture = 0;
    {
        std::lock_guard lock(graveyard_->mutex_);
        if (!graveyard_->free_.empty()) {
            texture = graveyard_->free_.back();
            graveyard_->free_.pop_back();
        }
    }
    if (texture == 0) texture = next_++;
    Command& command = Record(Op::Create, texture);
    command.rect = {0, 0, width, height};
    command.value = target ? 1 : 0;
    return texture;
}

void GpuQueue::SetLinear(GpuTexture texture, bool linear) {
    Record(Op::Linear, texture).value = linear ? 1 : 0;
}

void GpuQueue::SetBlendMode(GpuTexture texture, int blendMode) {
    Record(Op::Blend, texture).value = blendMode;
}

// Copies the pixels, so the caller may change them on return. Rows are packed without gaps: 10x2
// pixels at a pitch of 64 have rows of 40 bytes, so they are copied one by one into 80.
void GpuQueue::Update(GpuTexture texture, const GpuRect& rows, const uint8_t* pixels, int pitch) {
    if (rows.w <= 0 || rows.h <= 0) return;
    Command& command = Record(Op::Update, texture);
    command.rect = rows;
    std::vector<uint8_t>& bytes = recording_->bytes;
    // An offset and not a pointer, because later uploads into this frame may move the buffer.
    command.offset = bytes.size();
    const size_t row = static_cast<size_t>(rows.w) * 4;
    bytes.resize(bytes.size() + row * rows.h);
    uint8_t* out = bytes.data() + command.offset;
    if (static_cast<size_t>(pitch) == row) {
        std::memcpy(out, pixels, row * rows.h);
    } else {
        for (int y = 0; y < rows.h; ++y)
            std::memcpy(out + row * y, pixels + static_cast<size_t>(pitch) * y, row);
    }
}

// Copies nothing: the frame shares ownership of the pixels until it is cleared. They are read when
// the command runs, from offset on, and must be packed at width * 4 bytes a row.
void GpuQueue::Update(GpuTexture texture, const GpuRect& rows, const SharedPixels& pixels,
                      size_t offset) {
    if (rows.w <= 0 || rows.h <= 0 || !pixels) return;
    Command& command = Record(Op::Update, texture);
    command.rect = rows;
    command.from = pixels->data() + offset;
    recording_->held.push_back(pixels);
}

void GpuQueue::SetClip(const GpuRect* clip) {
    if (clip) {
        Record(Op::Clip).rect = *clip;
    } else {
        Record(Op::NoClip);
    }
}

void GpuQueue::SetDrawBlendMode(int blendMode) { Record(Op::DrawBlend).value = blendMode; }

void GpuQueue::SetDrawColor(GpuColor color) { Record(Op::DrawColor).color = color; }

void GpuQueue::Clear() { Record(Op::Clear); }

void GpuQueue::FillRect(const GpuRect& rect) { Record(Op::Fill).rect = rect; }

void GpuQueue::Geometry(GpuTexture texture, const float* xy, const GpuColor* colors,
                        const float* uv, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Command& command = Record(Op::Geometry, texture);
    Frame& frame = *recording_;
    const size_t count = static_cast<size_t>(vertexCount);
    command.value = vertexCount;
    command.offset = frame.floats.size();
    command.colors = frame.colors.size();
    command.indices = frame.indices.size();
    command.indexCount = indexCount;
    // All positions come first, then all texture coordinates: 4 vertices add 8 floats and 8 more,
    // and RunCommand finds the second half at offset + 4 * 2.
    frame.floats.insert(frame.floats.end(), xy, xy + count * 2);
    frame.floats.insert(frame.floats.end(), uv, uv + count * 2);
    frame.colors.insert(frame.colors.end(), colors, colors + count);
    frame.indices.insert(frame.indices.end(), indices, indices + indexCount);
}

void GpuQueue::SetTarget(GpuTexture target) {
    // The target as of what is recorded so far; the renderer switches only when the command runs.
    target_ = target;
    Record(Op::Target, target);
}

void GpuQueue::Run(std::function<void(SDL_Renderer*)> call) {
    Record(Op::Call).value = static_cast<int>(recording_->calls.size());
    recording_->calls.push_back(std::move(call));
}

// Keeps just the address, so the job must outlive the running of this frame.
void GpuQueue::Run(Job& job) { Record(Op::Job).job = &job; }

// With a thread this waits for the frame before, not for the one it hands over.
void GpuQueue::Present() {
    Record(Op::Present);
    HandOver();
}

void GpuQueue::Finish() {
    HandOver();
    Wait();
}

bool GpuQueue::ReadPixels(GpuTexture target, int width, int height, uint8_t* into) {
    bool read = false;
    Command& command = Record(Op::Read, target);
    command.rect = {0, 0, width, height};
    command.into = into;
    // The command points at a local variable and at the caller's buffer; both are still there when
    // it runs because Finish waits for it.
    command.read = &read;
    Finish();
    return read;
}

void GpuQueue::RunNow(const std::function<void(SDL_Renderer*)>& call) {
    // Captures the caller's function by reference, which holds because Finish returns only after
    // it has run.
    Run([&call](SDL_Renderer* renderer) { call(renderer); });
    Finish();
}

// Lends the GL context to the calling thread for as long as the lease lives. Hand over no frame
// meanwhile, since the thread would try to bind the context for it.
GpuQueue::Lease::Lease(GpuQueue& queue) : queue_(queue) {
    queue_.Finish();
    if (!queue_.Threaded()) return;
    // Only the thread on which a context is current can let go of it, so the queue's thread has to
    // run this itself.
    queue_.RunNow([this](SDL_Renderer*) {
        SDL_GL_MakeCurrent(SDL_RenderGetWindow(queue_.renderer_), nullptr);
    });
    SDL_GL_MakeCurrent(SDL_RenderGetWindow(queue_.renderer_), queue_.context_);
}

GpuQueue::Lease::~Lease() {
    // The thread takes the context back in Bind, before its next frame.
    if (queue_.Threaded()) SDL_GL_MakeCurrent(SDL_RenderGetWindow(queue_.renderer_), nullptr);
}

void GpuQueue::OutputSize(int& width, int& height) const {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
}

SDL_Window* GpuQueue::Window() const { return SDL_RenderGetWindow(renderer_); }

void GpuQueue::HandOver() {
    {
        // Destroy commands go after all that the frame recorded, so earlier uses of the texture
        // still find it. The lock ends with this block because running a Destroy takes it again,
        // on this same thread when the queue has none.
        std::lock_guard lock(graveyard_->mutex_);
        for (GpuTexture texture : graveyard_->dead_) Record(Op::Destroy, texture);
        graveyard_->dead_.clear();
    }
    if (recording_->commands.empty()) return;
    // Counts only frames that held commands; RunFrame adds one to ran_ for each, so the two counts
    // meet when nothing is left to run.
    ++handed_;
    if (!thread_.joinable()) {
        RunFrame(*recording_);
        recording_->Clear();
        return;
    }
    std::unique_lock lock(mutex_);
    // There are just two frames, so the other one must have finished before recording can move
    // into it.
    done_.wait(lock, [this] { return running_ == nullptr; });
    running_ = recording_;
    recording_ = recording_ == &frames_[0] ? &frames_[1] : &frames_[0];
    lock.unlock();
    wake_.notify_one();
    // The frame recorded next goes into the one the thread finished last.
    recording_->Clear();
}

void GpuQueue::Wait() {
    // Without a thread HandOver has already run everything.
    if (!thread_.joinable()) return;
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return running_ == nullptr; });
}

void GpuQueue::ThreadMain() {
    // Named for profilers and the benchmark's list of threads.
    pthread_setname_np(pthread_self(), "gpu-queue");
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return running_ != nullptr || stop_; });
        // A frame still waiting is run even when stop_ is set; the loop ends only when there is
        // none.
        if (!running_) break;
        Frame* frame = running_;
        // Run without the lock, so that the recorder can reach its own wait in HandOver or Wait
        // meanwhile.
        lock.unlock();
        // Asked before each frame because a lease may have taken the context away since the last
        // one.
        Bind();
        RunFrame(*frame);
        lock.lock();
        running_ = nullptr;
        lock.unlock();
        done_.notify_all();
    }
    SDL_GL_MakeCurrent(SDL_RenderGetWindow(renderer_), nullptr);
}

void GpuQueue::Bind() {
    if (SDL_GL_GetCurrentContext() != context_)
        SDL_GL_MakeCurrent(SDL_RenderGetWindow(renderer_), context_);
}

void GpuQueue::RunFrame(Frame& frame) {
    std::lock_guard lock(rendererMutex_);
    for (const Command& command : frame.commands) RunCommand(frame, command);
    // Released after the frame's work, so whoever reads the new count with acquire order sees what
    // the frame did.
    ran_.fetch_add(1, std::memory_order_release);
}

SDL_Texture* GpuQueue::Find(GpuTexture texture) const {
    return texture < textures_.size() ? textures_[texture] : nullptr;
}

void GpuQueue::RunCommand(const Frame& frame, const Command& command) {
    SDL_Texture* texture = Find(command.texture);
    switch (command.op) {
        case Op::Create: {
            // Numbers can arrive beyond the table's end: with 3 slots, number 5 grows it to 6, the
            // new ones null until made.
            if (command.texture >= textures_.size()) textures_.resize(command.texture + 1);
            SDL_Texture* made = SDL_CreateTexture(
                renderer_, SDL_PIXELFORMAT_RGBA32,
                command.value ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, command.rect.w,
                command.rect.h);
            if (!made) {
                Log::Error("cannot make a GPU texture of {}x{}: {}", command.rect.w, command.rect.h,
                           SDL_GetError());
            }
            // A failed texture is stored as null, and later updates and settings for its number
            // are skipped.
            textures_[command.texture] = made;
            break;
        }
        case Op::Destroy:
            if (texture) SDL_DestroyTexture(texture);
            if (command.texture < textures_.size()) {
                textures_[command.texture] = nullptr;
                std::lock_guard lock(graveyard_->mutex_);
                // The number is given back only now, after each command recorded before the
                // Destroy has run, and even if its texture could not be made.
                graveyard_->free_.push_back(command.texture);
            }
            break;
        case Op::Linear:
            if (texture)
                SDL_SetTextureScaleMode(texture,
                                        command.value ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            break;
        case Op::Blend:
            if (texture)
                SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(command.value));
            break;
        case Op::Update:
            if (texture) {
                const SDL_Rect rows = ToSdl(command.rect);
                const uint8_t* pixels =
                    command.from ? command.from : frame.bytes.data() + command.offset;
                SDL_UpdateTexture(texture, &rows, pixels, command.rect.w * 4);
            }
            break;
        case Op::Clip: {
            const SDL_Rect clip = ToSdl(command.rect);
            SDL_RenderSetClipRect(renderer_, &clip);
            break;
        }
        case Op::NoClip:
            SDL_RenderSetClipRect(renderer_, nullptr);
            break;
        case Op::DrawBlend:
            SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(command.value));
            break;
        case Op::DrawColor:
            SDL_SetRenderDrawColor(renderer_, command.color.r, command.color.g, command.color.b,
                                   command.color.a);
            break;
        case Op::Clear:
            SDL_RenderClear(renderer_);
            break;
        case Op::Fill: {
            const SDL_Rect rect = ToSdl(command.rect);
            SDL_RenderFillRect(renderer_, &rect);
            break;
        }
        case Op::Geometry: {
            // A texture the driver could not make draws nothing rather than plain white.
            if (command.texture != 0 && !texture) break;
            const float* xy = frame.floats.data() + command.offset;
            const float* uv = xy + static_cast<size_t>(command.value) * 2;
            SDL_RenderGeometryRaw(
                renderer_, texture, xy, 2 * sizeof(float),
                reinterpret_cast<const SDL_Color*>(frame.colors.data() + command.colors),
                sizeof(GpuColor), uv, 2 * sizeof(float), command.value,
                frame.indices.data() + command.indices, command.indexCount, sizeof(int));
            break;
        }
        case Op::Target:
            SDL_SetRenderTarget(renderer_, texture);
            break;
        case Op::Read: {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            SDL_SetRenderTarget(renderer_, texture);
            const SDL_Rect rect = ToSdl(command.rect);
            // Null as a target means the renderer's default one, so without this test a texture
            // that could not be made would read back the wrong picture.
            const bool read = (command.texture == 0 || texture) &&
                              SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32,
                                                   command.into, command.rect.w * 4) == 0;
            if (!read) Log::Error("cannot read the picture back: {}", SDL_GetError());
            *command.read = read;
            SDL_SetRenderTarget(renderer_, previous);
            break;
        }
        case Op::Call:
            frame.calls[command.value](renderer_);
            break;
        case Op::Job:
            command.job->Run(renderer_, *this);
            break;
        case Op::Present:
            SDL_RenderPresent(renderer_);
            // Runs on the queue's thread if there is one, with the frame still marked as running:
            // a Finish from here would wait for itself.
            if (afterPresent_) afterPresent_();
            break;
    }
}

}  // namespace engine
