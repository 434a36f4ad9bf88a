// Draws a scene through a GPU queue: every enabled camera's sprites and world canvases, then the
// overlay canvases, each sorted by layer, order, depth and hierarchy and batched by texture and
// material. The design size is fitted to the output without stretching. Blending is
// premultiplied everywhere and textures are filtered linearly.
#pragma once

#include "engine/render/CanvasWalk.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuQueue.h"

#include "engine/core/DesignSize.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Scene;
class Camera;
class Canvas;
class Texture;
struct Color;

struct FrameStats {
    int drawCalls = 0;
    int commands = 0;
    int culled = 0;  // commands that could not show (outside their clip, fully transparent)
    int vertices = 0;
    double submitMs = 0.0;  // collecting, sorting and building vertices
};

// One draw call of a frame, for finding what splits a screen's batches.
struct DrawCallRecord {
    const Texture* page = nullptr;  // nullptr: plain colour alone
    Material material = Material::Normal;
    uint16_t clip = 0;
    int commands = 0;
    SortKey first;  // of its first command
};

// Where the design area lands on an output of a given size (letterbox or pillarbox).
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float scale = 1.0f;  // output pixels per design pixel

    static Viewport Fit(int outputWidth, int outputHeight, glm::vec2 design = DesignSize);
    // World (design pixels, origin at the centre, y up) to output pixels (y down).
    glm::vec2 ToOutput(glm::vec2 world, glm::vec2 centre = {0, 0}, float halfHeight = 960) const;
    glm::vec2 ToWorld(glm::vec2 output, glm::vec2 centre = {0, 0}, float halfHeight = 960) const;
};

class Renderer {
public:
    // Bytes of decoded pictures uploaded ahead of their first use in one frame.
    static constexpr size_t kAheadBytesPerFrame = 4u << 20;

    explicit Renderer(GpuQueue& queue);
    // Over a queue of its own that runs inline (software renderers in tests).
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame to the window: cameras, then overlay canvases. Presenting is the window's.
    void Render(Scene& scene);
    // The camera's view (without overlay canvases) into a new picture of the given size, read
    // back to the CPU.
    std::shared_ptr<Texture> RenderToPicture(Scene& scene, const Camera& camera, int width,
                                             int height);
    // The same with overlay canvases, as the window shows it (playtest screenshots); over draws
    // on top before the picture is read (the debug GUI).
    std::shared_ptr<Texture> RenderScreenToPicture(Scene& scene, int width, int height,
                                                   const std::function<void(GpuQueue&)>& over = {});
    // The screen drawn now into a picture on the GPU, read back only when the returned reader is
    // called, best a frame later: reading waits for the driver to finish the drawing and costs
    // the main thread a few milliseconds of its own. A reader dropped unread frees the picture.
    std::function<std::shared_ptr<Texture>()> DrawScreenAside(Scene& scene, int width, int height);

    // Fills a list with what a camera sees (nullptr: the overlay canvases), walking the root
    // canvases as walks keeps them. Exposed for tests; without walks, every canvas is walked
    // afresh.
    static void Collect(Scene& scene, const Camera* camera, DrawList& list, CanvasWalks& walks);
    static void Collect(Scene& scene, const Camera* camera, DrawList& list);

    // The last frame's, once its queue has run it (Stats waits for that).
    const FrameStats& Stats();
    // While set, every draw call is added to the log (cleared by each Render); the log is
    // complete once Stats or LogCalls has been called after the frame.
    void LogCalls(std::vector<DrawCallRecord>* log);
    GpuQueue& Queue() const { return queue_; }

private:
    Renderer(GpuQueue* queue, std::unique_ptr<GpuQueue> own);
    void RenderScene(Scene& scene, bool overlay, int outputWidth, int outputHeight);
    struct Pass;
    struct GpuCopy;
    // A pass whose queue has run it, or a new one; one that was last filled for the same camera
    // (nullptr: the overlay) when there is one, so that its list finds there what it kept.
    Pass& NextPass(const Camera* camera);
    Pass& TimedCollect(Scene& scene, const Camera* camera);
    // Sends up the pages of a collected pass and hands it to the queue, which places, culls,
    // batches and draws its commands.
    void Submit(Pass& pass, const Viewport& viewport, glm::vec2 centre, float halfHeight);
    void ResetStats();

    GpuTexture Upload(const Texture* texture, Material material);
    GpuCopy* CopyOf(const Texture* texture, bool grey);
    // A texture's GPU copy when this renderer made it, else nullptr; OwnCopy makes one then.
    GpuCopy* Mine(const Texture& texture) const;
    GpuCopy* OwnCopy(const Texture& texture);
    // Rows of the GPU texture that holds a texture's own picture (made or to be made): all of
    // its and its guests' rows, or for one drawn only where applied, those rows rounded up.
    int GpuRows(const Texture& texture) const;
    // Whether a guest draws from its host's GPU texture: once the host has one. Until then (the
    // loading screen's few labels) it draws from a small texture of its own rather than have
    // the whole host made for it.
    bool OnHost(const Texture& guest) const;
    // Uploads up to rows more rows of a texture's picture; true once all of it is on the GPU.
    bool UploadRows(const Texture* texture, GpuCopy& copy, int rows);
    // Uploads up to rows more rows of the decoder's grey picture of a texture; false when the
    // decoder has none for it.
    bool UploadGreyRows(const Texture* texture, GpuCopy& copy, int rows);
    // Brings a guest's rows of its host's GPU texture up to date, the host's picture first.
    void UploadGuest(const Texture* guest);
    // Uploads pictures the decoder has read, a few megabytes a frame, before they are drawn.
    void UploadAhead();
    // Sends the queue's pictures up (grey: the decoder's grey ones) in slices, front first,
    // until the frame's bytes are spent.
    void SendAhead(std::deque<std::shared_ptr<const Texture>>& queue, bool grey, size_t& budget);
    // Rows of a texture's picture, or of the decoder's grey one, on the GPU so far.
    static int RowsSent(const Texture& texture, const GpuCopy& copy, bool grey);
    void SetDrawColor(const Color& color);

    std::unique_ptr<GpuQueue> ownQueue_;
    GpuQueue& queue_;
    std::vector<std::unique_ptr<Pass>> passes_;
    std::vector<const Pass*> framePasses_;  // the last frame's
    std::vector<const Camera*> cameras_;
    CanvasWalks walks_;
    std::shared_ptr<bool> alive_;  // GPU copies held by textures check it before freeing
    std::shared_ptr<Texture> white_;
    std::deque<std::shared_ptr<const Texture>> ahead_;
    std::deque<std::shared_ptr<const Texture>> aheadGrey_;
    FrameStats stats_;
    std::vector<DrawCallRecord>* callLog_ = nullptr;
    int normalBlend_ = 0;
    int additiveBlend_ = 0;
};

}  // namespace engine
