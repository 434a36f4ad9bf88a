// The one way to the SDL renderer. A frame's drawing (textures made, filled and freed, clips,
// geometry, render targets, read-backs, jobs) is recorded on the main thread and run in order by
// the queue's own thread, which holds the GL context: the driver's vertex work, triangle setup
// and binning then cost the main thread nothing, and it goes on with the next frame while the
// last one is drawn. A queue made inline runs what was recorded on the thread that hands it
// over instead (software renderers in tests and tools).
//
// Recording copies pixels and vertices, so the caller may change or free them at once, unless
// they are handed over held (SharedPixels). At most one frame runs while the next is recorded:
// Present waits for the frame before to be done. Nothing but the queue's thread calls the
// renderer while the queue lives; code that must call SDL itself does it through Run, RunNow, a
// Job or a Lease. SDL's renderer watches the window's events (a resize sets its viewport), so
// event pumping holds HoldRenderer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// A texture made through a queue; 0 is none. The SDL texture behind it lives on the queue's
// thread only.
using GpuTexture = uint32_t;

struct GpuRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct GpuColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

class GpuQueue {
public:
    enum class Mode { Inline, Threaded };

    // Where textures are freed from any thread: a texture's GPU copy may go with the last
    // reference to its picture, held by a loading thread. Freeing after the queue has gone does
    // nothing; the renderer took its textures along.
    class Graveyard {
    public:
        void Bury(GpuTexture texture);

    private:
        friend class GpuQueue;
        std::mutex mutex_;
        std::vector<GpuTexture> dead_;
        std::vector<GpuTexture> free_;  // numbers ready to be given again
    };

    // The renderer stays the caller's; it must outlive the queue. A threaded queue takes the
    // GL context over from the calling thread.
    GpuQueue(SDL_Renderer* renderer, Mode mode);
    // Runs what is recorded and, threaded, gives the context back to the calling thread.
    ~GpuQueue();
    GpuQueue(const GpuQueue&) = delete;
    GpuQueue& operator=(const GpuQueue&) = delete;

    // Runs on the queue's thread after each present (the window's frame fences).
    void SetAfterPresent(std::function<void()> afterPresent);

    // ---- recording, on the main thread ----
    // A new RGBA32 texture, premultiplied-blended and linearly filtered until told otherwise.
    GpuTexture Create(int width, int height, bool target = false);
    // Frees a texture after everything recorded so far; safe from any thread.
    void Destroy(GpuTexture texture) { graveyard_->Bury(texture); }
    std::weak_ptr<Graveyard> Graves() const { return graveyard_; }
    void SetLinear(GpuTexture texture, bool linear);
    // Blend modes are SDL's (custom ones from SDL_ComposeCustomBlendMode).
    void SetBlendMode(GpuTexture texture, int blendMode);
    void Update(GpuTexture texture, const GpuRect& rows, const uint8_t* pixels, int pitch);
    // The same from a picture that nobody changes any more, held rather than copied (a page's
    // tens of megabytes): rows of rows.w * 4 bytes from offset on.
    using SharedPixels = std::shared_ptr<const std::vector<uint8_t>>;
    void Update(GpuTexture texture, const GpuRect& rows, const SharedPixels& pixels, size_t offset);
    void SetClip(const GpuRect* clip);  // nullptr: none
    void SetDrawBlendMode(int blendMode);
    void SetDrawColor(GpuColor color);
    void Clear();
    void FillRect(const GpuRect& rect);
    // Triangles (texture 0: plain colour) from packed arrays: two floats of position and of UV
    // and a colour for each vertex.
    void Geometry(GpuTexture texture, const float* xy, const GpuColor* colors, const float* uv,
                  int vertexCount, const int* indices, int indexCount);
    void SetTarget(GpuTexture target);  // 0: the window
    GpuTexture Target() const { return target_; }
    // Runs a call of the caller's own, in order, on the queue's thread.
    void Run(std::function<void(SDL_Renderer*)> call);

    // Work of the caller's own, run in order on the queue's thread with the renderer and the
    // queue's textures (Find); it must live until it has run (Ran).
    class Job {
    public:
        virtual void Run(SDL_Renderer* renderer, const GpuQueue& queue) = 0;

    protected:
        ~Job() = default;
    };
    void Run(Job& job);
    // The SDL texture behind a number, on the queue's thread alone (jobs); nullptr when the
    // driver could not make it.
    SDL_Texture* Find(GpuTexture texture) const;
    // Frames handed over so far; what was recorded while it was n has run once Ran() > n.
    uint64_t HandedOver() const { return handed_; }
    uint64_t Ran() const { return ran_.load(std::memory_order_acquire); }

    // ---- handing over ----
    // Ends the frame: presents it and hands it to the queue's thread.
    void Present();
    // Runs everything recorded so far and waits for it.
    void Finish();
    // Waits for the frame handed over last to have run (been presented), without handing over
    // what was recorded since.
    void Wait();
    // Reads the top left width x height pixels of a target (0: the window) as RGBA32 rows of
    // width * 4 bytes, once all recorded before is drawn; false, logged, when the driver cannot.
    bool ReadPixels(GpuTexture target, int width, int height, uint8_t* into);
    // Runs the call after everything recorded and waits for it.
    void RunNow(const std::function<void(SDL_Renderer*)>& call);

    // The renderer for the calling thread alone while the lease lives: the queue has run what
    // was recorded and given the context up (the benchmark's bare loop on the same window).
    class Lease {
    public:
        explicit Lease(GpuQueue& queue);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SDL_Renderer* Renderer() const { return queue_.renderer_; }

    private:
        GpuQueue& queue_;
    };

    // Held while the window's events are pumped or the window is changed on the main thread.
    std::unique_lock<std::mutex> HoldRenderer() { return std::unique_lock(rendererMutex_); }

    // The output's size in pixels; the window's, whatever the target.
    void OutputSize(int& width, int& height) const;
    SDL_Window* Window() const;
    // Whether the renderer blends custom (premultiplied) modes; the software one does not.
    bool CustomBlending() const { return customBlending_; }
    bool Threaded() const { return thread_.joinable(); }

private:
    enum class Op : uint8_t {
        Create,
        Destroy,
        Linear,
        Blend,
        Update,
        Clip,
        NoClip,
        DrawBlend,
        DrawColor,
        Clear,
        Fill,
        Geometry,
        Target,
        Read,
        Call,
        Job,
        Present,
    };
    struct Command {
        Op op;
        GpuTexture texture = 0;
        GpuRect rect;
        int value = 0;       // a blend mode, a count of vertices, the number of a call
        size_t offset = 0;   // into the frame's bytes (pixels) or floats (positions, then UVs)
        size_t colors = 0;   // into the frame's colours
        size_t indices = 0;  // into the frame's indices
        int indexCount = 0;
        const uint8_t* from = nullptr;  // an update's pixels held by the frame, else its bytes
        uint8_t* into = nullptr;        // a read's pixels
        bool* read = nullptr;           // and its outcome
        Job* job = nullptr;
        GpuColor color;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<uint8_t> bytes;
        std::vector<float> floats;
        std::vector<GpuColor> colors;
        std::vector<int> indices;
        std::vector<std::function<void(SDL_Renderer*)>> calls;
        std::vector<SharedPixels> held;
        void Clear();
    };

    Command& Record(Op op, GpuTexture texture = 0);
    // Hands the frame being recorded to the thread, after the frame before is done.
    void HandOver();
    void ThreadMain();
    void RunFrame(Frame& frame);
    void RunCommand(const Frame& frame, const Command& command);
    // The GL context current on the queue's thread (threaded, before each frame it runs).
    void Bind();

    SDL_Renderer* renderer_;
    void* context_ = nullptr;  // the GL context, threaded
    bool customBlending_ = false;
    std::function<void()> afterPresent_;
    GpuTexture target_ = 0;
    GpuTexture next_ = 1;
    uint64_t handed_ = 0;
    std::atomic<uint64_t> ran_{0};
    std::shared_ptr<Graveyard> graveyard_;

    Frame frames_[2];
    Frame* recording_ = &frames_[0];
    Frame* running_ = nullptr;            // handed over, not done yet
    std::vector<SDL_Texture*> textures_;  // by number, the thread's alone

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    bool stop_ = false;
    std::mutex rendererMutex_;
    std::thread thread_;
};

}  // namespace engine
