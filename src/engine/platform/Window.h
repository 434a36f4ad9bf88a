// The game's one window: portrait, resizable, vsynced at the display's rate (60 frames a
// second), with an accelerated opengl renderer driven through a GPU queue on a thread of its
// own. With no display SDL quietly falls back to the
// offscreen driver; the game must stop then rather than run unseen, so Open refuses it unless
// the caller (a headless tool or test) allows it.
#pragma once

#include <array>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class GpuQueue;

struct WindowOptions {
    std::string title = "Snack Shop";
    int width = 540;
    int height = 960;
    bool allowOffscreen = false;  // headless tools and tests
    std::string driver;           // a video driver to insist on ("offscreen"), or SDL's choice
    bool hidden = false;
    bool vsync = true;
    // Drawing on the queue's own thread; off, it runs on the thread that presents (a tool that
    // calls the renderer itself).
    bool drawOnThread = true;
};

class Window {
public:
    // The window, or nullptr with error set to one line for the player.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    // The way to the renderer: everything drawn goes through it.
    GpuQueue& Queue() const { return *queue_; }
    // The video driver SDL picked ("x11", "wayland", "offscreen", ...).
    const std::string& Driver() const { return driver_; }
    bool IsOffscreen() const { return driver_ == "offscreen" || driver_ == "dummy"; }
    // The drawable size in pixels.
    void OutputSize(int& width, int& height) const;
    // Shows the frame: hands it to the queue's thread. The driver may still be drawing the frames
    // before it; once it is kFramesInFlight frames behind, the queue's thread waits for the
    // oldest, so that a software rasteriser neither hoards the queued frames' memory nor shows
    // input seconds late.
    void Present();

    static constexpr int kFramesInFlight = 2;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string driver_;
    bool startedVideo_ = false;
    struct FrameFences;
    std::unique_ptr<FrameFences> fences_;
    std::unique_ptr<GpuQueue> queue_;
};

}  // namespace engine
