/*
 * Opens the SDL window and its opengl renderer, hands the renderer to a GpuQueue, and limits how
 * far the driver may fall behind. Open builds up a partly filled Window step by step, and
 * returning early destroys it, so the destructor has to cope with any stage. After each present
 * the queue calls FrameFences, which waits on an older frame's fence. Teardown runs in the reverse
 * order of creation: fences, queue, renderer, window, video subsystem.
 */
#include "engine/platform/Window.h"

#include "engine/render/GpuQueue.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <fmt/core.h>

namespace engine {

// A fence after each presented frame, through the renderer's own GL context. Without sync
// objects (an old driver) frames are not held back.
struct Window::FrameFences {
    PFNGLFENCESYNCPROC fenceSync = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync = nullptr;
    PFNGLDELETESYNCPROC deleteSync = nullptr;
    std::array<GLsync, kFramesInFlight> fences{};
    size_t next = 0;

    bool Load() {
        fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        clientWaitSync =
            reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        // All three functions are needed; if one is missing, Open discards the object and no fence
        // is ever made.
        return fenceSync && clientWaitSync && deleteSync;
    }

    // Waits for the frame kFramesInFlight presents ago, then fences the one just presented.
    void AfterPresent() {
        // One second in nanoseconds. The limit means a stalled driver delays a frame but cannot
        // block the queue for good.
        constexpr GLuint64 kLongestWaitNs = 1'000'000'000;
        // The array is a ring. With two slots, the first two presents find them empty and do not
        // wait; the third returns to slot 0 and waits for the first frame.
        GLsync& slot = fences[next];
        if (slot) {
            // The flush bit makes sure the fence has been submitted to the GPU; an unsubmitted one
            // might never be signalled.
            clientWaitSync(slot, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNs);
            deleteSync(slot);
        }
        slot = fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        next = (next + 1) % fences.size();
    }

    // Clears each slot as well, so a second call would delete nothing twice.
    void Release() {
        for (GLsync& fence : fences) {
            if (fence) deleteSync(fence);
            fence = nullptr;
        }
    }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // Only the opengl renderer blends premultiplied colour and filters as the art needs.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (!options.driver.empty()) {
        // Override priority makes the caller's choice win over an SDL_VIDEODRIVER environment
        // variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    }
    std::unique_ptr<Window> window(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot start the display: {}", SDL_GetError());
        return nullptr;
    }
    // Set only after a successful start, so the destructor does not quit a subsystem this window
    // never started.
    window->startedVideo_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    window->driver_ = driver ? driver : "";
    // Checked before a window is created, so a refusal has just the video subsystem to undo.
    if (window->IsOffscreen() && !options.allowOffscreen) {
        error = fmt::format(
            "no display: SDL could start only its '{}' video driver, so the game would run "
            "unseen; run it on a desktop (DISPLAY or WAYLAND_DISPLAY)",
            window->driver_);
        return nullptr;
    }
    // High DPI lets the drawable have more pixels than the window has units, so drawing sizes must
    // come from OutputSize and not from the window's size.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window->window_) {
        error = fmt::format("cannot open the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, 270, 480);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, rendererFlags);
    SDL_RendererInfo info{};
    // The driver hint is a request that SDL may not meet, so the name of the renderer it really
    // made is checked. The null test comes first, because there is nothing to describe without a
    // renderer.
    if (!window->renderer_ || SDL_GetRendererInfo(window->renderer_, &info) != 0 ||
        std::string_view(info.name) != "opengl") {
        error = fmt::format("cannot draw: no opengl renderer ({})",
                            window->renderer_ ? info.name : SDL_GetError());
        return nullptr;
    }
    auto fences = std::make_unique<FrameFences>();
    if (fences->Load()) window->fences_ = std::move(fences);
    window->queue_ = std::make_unique<GpuQueue>(window->renderer_, options.drawOnThread
                                                                       ? GpuQueue::Mode::Threaded
                                                                       : GpuQueue::Mode::Inline);
    // The callback holds a bare pointer to the fences, which is valid because the destructor drops
    // the queue before fences_ goes.
    if (FrameFences* frameFences = window->fences_.get())
        window->queue_->SetAfterPresent([frameFences] { frameFences->AfterPresent(); });
    return window;
}

Window::~Window() {
    // Fences belong to the GL context, so they are deleted by a job on the queue while the queue
    // and renderer still exist. The queue must go next, as it was given the renderer's pointer,
    // and the renderer before the window it draws to. After a failed Open, the checks skip
    // whatever was not reached.
    if (queue_ && fences_) queue_->RunNow([this](SDL_Renderer*) { fences_->Release(); });
    queue_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Reads queue_ without a check: a Window that Open returned has one.
void Window::OutputSize(int& width, int& height) const { queue_->OutputSize(width, height); }

void Window::Present() { queue_->Present(); }

}  // namespace engine
