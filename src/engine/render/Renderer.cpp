#include "engine/render/Renderer.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasWalk.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/RenderLists.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureDecoder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

namespace engine {

Viewport Viewport::Fit(int outputWidth, int outputHeight, glm::vec2 design) {
    Viewport v;
    v.scale = std::min(outputWidth / design.x, outputHeight / design.y);
    v.width = static_cast<int>(std::lround(design.x * v.scale));
    v.height = static_cast<int>(std::lround(design.y * v.scale));
    v.x = (outputWidth - v.width) / 2;
    v.y = (outputHeight - v.height) / 2;
    return v;
}

glm::vec2 Viewport::ToOutput(glm::vec2 world, glm::vec2 centre, float halfHeight) const {
    const float s = height / (2.0f * halfHeight);
    return {x + width * 0.5f + (world.x - centre.x) * s,
            y + height * 0.5f - (world.y - centre.y) * s};
}

glm::vec2 Viewport::ToWorld(glm::vec2 output, glm::vec2 centre, float halfHeight) const {
    const float s = height / (2.0f * halfHeight);
    return {centre.x + (output.x - x - width * 0.5f) / s,
            centre.y - (output.y - y - height * 0.5f) / s};
}

namespace {

// Where a texture's picture lies on the GPU texture that holds it, as a UV's scale and offset:
// u * x + y, v * z + w. On its host's, for a guest drawn there, or on its own of gpuRows rows,
// which may hold guests below the picture.
glm::vec4 GpuUvMap(const Texture& texture, bool onHost, int gpuRows) {
    if (!onHost) return {1.0f, 0.0f, static_cast<float>(texture.Height()) / gpuRows, 0.0f};
    const Texture& host = *texture.GpuHost();
    const float hostRows = static_cast<float>(host.GpuHeight());
    return {static_cast<float>(texture.Width()) / host.Width(), 0.0f, texture.Height() / hostRows,
            texture.GpuTop() / hostRows};
}

glm::vec2 MapUv(const glm::vec4& map, float u, float v) {
    return {u * map.x + map.y, v * map.z + map.w};
}

}  // namespace

// The GPU side of a texture, owned by the texture so that it goes when the texture does.
struct Renderer::GpuCopy {
    GpuTexture normal = 0;
    GpuTexture grey = 0;
    uint32_t version = 0;  // of the picture wholly on the GPU
    uint32_t greyVersion = 0;
    GpuQueue::SharedPixels greyPixels;  // the decoder's grey picture while it goes up in slices
    int greyRows = 0;                   // of greyPixels uploaded so far
    GpuQueue::SharedPixels pixels;      // the picture while it goes up in slices
    int rows = 0;                       // rows of the normal slot uploaded so far, of rowsVersion
    uint32_t rowsVersion = 0;
    int height = 0;             // rows the normal slot was made with
    GpuTexture into = 0;        // a guest's: the host's texture holding its version
    std::weak_ptr<bool> alive;  // the renderer's that made it
    std::weak_ptr<GpuQueue::Graveyard> graves;

    GpuCopy() = default;
    GpuCopy(const GpuCopy&) = delete;
    GpuCopy& operator=(const GpuCopy&) = delete;
    // The last reference to a picture may go on a loading thread.
    ~GpuCopy() {
        if (auto graveyard = graves.lock()) {
            graveyard->Bury(normal);
            graveyard->Bury(grey);
        }
    }
};

Renderer::Renderer(SDL_Renderer* renderer)
    : Renderer(nullptr, std::make_unique<GpuQueue>(renderer, GpuQueue::Mode::Inline)) {}

Renderer::Renderer(GpuQueue& queue) : Renderer(&queue, nullptr) {}

Renderer::Renderer(GpuQueue* queue, std::unique_ptr<GpuQueue> own)
    : ownQueue_(std::move(own)),
      queue_(queue ? *queue : *ownQueue_),
      alive_(std::make_shared<bool>(true)) {
    normalBlend_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    additiveBlend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    white_ = std::make_shared<Texture>(4, 4, "white");
    std::fill(white_->MutablePixels().begin(), white_->MutablePixels().end(), uint8_t{255});
    white_->SetWhiteSpot(0.5f, 0.5f);
}

Renderer::~Renderer() {
    alive_.reset();
    // What was recorded goes out before an own queue does.
    queue_.Finish();
}

void Renderer::Collect(Scene& scene, const Camera* camera, DrawList& list) {
    CanvasWalks walks;
    Collect(scene, camera, list, walks);
}

namespace {
// Where the canvases' sequence numbers start: above any frame's sprites and particles.
constexpr uint32_t kCanvasSequences = 1u << 31;
}  // namespace

void Renderer::Collect(Scene& scene, const Camera* camera, DrawList& list, CanvasWalks& walks) {
    list.Clear();
    RenderLists& lists = RenderLists::Of(scene);
    // The canvases come first in the list, so that what they keep of it stays where it was however
    // many particles and sprites there are this frame; they are numbered above those, which they
    // follow in hierarchy order.
    uint32_t sequence = kCanvasSequences;
    for (Canvas* canvas : walks.Roots(scene, lists.canvases)) {
        const bool wanted =
            camera ? canvas->Mode() == CanvasMode::World && camera->Sees(canvas->Object().Layer())
                   : canvas->Mode() == CanvasMode::Overlay;
        if (!wanted) continue;
        walks.Of(scene, *canvas).Draw(CanvasGroup::StateOf(canvas->Object()).alpha, list, sequence);
    }
    sequence = 0;
    if (camera) {
        for (const SpriteRenderer* sprite : lists.sprites) {
            const SceneObject& object = sprite->Object();
            if (object.ActiveInHierarchy() && camera->Sees(object.Layer()))
                sprite->Draw(list, sequence++);
        }
    }
    for (const CustomRenderer* custom : lists.custom) {
        const SceneObject& object = custom->Object();
        if (!object.ActiveInHierarchy()) continue;
        const bool wanted = camera ? camera->Sees(object.Layer()) && !custom->UnderOverlayCanvas()
                                   : custom->UnderOverlayCanvas();
        if (wanted) custom->Draw(list, sequence++);
    }
    list.Sort();
}

GpuTexture Renderer::Upload(const Texture* texture, Material material) {
    if (!texture) texture = white_.get();
    const bool grey = material == Material::Grey;
    GpuCopy* copy = CopyOf(texture, grey);
    const GpuTexture slot = grey ? copy->grey : copy->normal;
    if ((grey ? copy->greyVersion : copy->version) == texture->Version()) return slot;

    queue_.SetLinear(slot, texture->Filter() == TextureFilter::Linear);
    if (grey) {
        // The decoder's grey picture when it has made one (whatever of it is not up yet goes up
        // now), else the page's own pixels greyed here.
        if (!UploadGreyRows(texture, *copy, texture->Height())) {
            std::vector<uint8_t> out = texture->Pixels();
            Texture::ToGrey(out);
            queue_.Update(slot, {0, 0, texture->Width(), texture->Height()},
                          std::make_shared<const std::vector<uint8_t>>(std::move(out)), 0);
            copy->greyVersion = texture->Version();
            texture->ReleasePixels();
        }
    } else if (copy->version == 0 && texture->drawnOnlyWhereApplied_ &&
               texture->appliedBottom_ < texture->Height()) {
        // The rows ever applied are the only ones drawn from.
        const int width = texture->Width();
        const GpuRect band{0, 0, width, std::max(texture->appliedBottom_, 1)};
        queue_.Update(slot, band, texture->Pixels().data(), width * 4);
        copy->version = texture->Version();
    } else if (copy->version != 0 && texture->dirtyTop_ < texture->dirtyBottom_ &&
               texture->dirtyBottom_ - texture->dirtyTop_ < texture->Height()) {
        // Only the rows changed since the last upload.
        const int width = texture->Width();
        const GpuRect band{0, texture->dirtyTop_, width,
                           texture->dirtyBottom_ - texture->dirtyTop_};
        queue_.Update(
            slot, band,
            texture->Pixels().data() + static_cast<size_t>(texture->dirtyTop_) * width * 4,
            width * 4);
        copy->version = texture->Version();
    } else if (copy->version == 0 || texture->dirtyTop_ < texture->dirtyBottom_) {
        UploadRows(texture, *copy, texture->Height());
    } else {
        copy->version = texture->Version();  // only the filter changed
    }
    texture->dirtyTop_ = texture->dirtyBottom_ = 0;
    return slot;
}

// The GPU copy of a texture with its slot for the material made. A texture the driver cannot
// make is logged on the queue's thread and draws nothing.
Renderer::GpuCopy* Renderer::CopyOf(const Texture* texture, bool grey) {
    GpuCopy* copy = OwnCopy(*texture);
    if (!grey && copy->normal && copy->height < GpuRows(*texture)) {
        // A guest came after the texture was first drawn, or rows were applied below those it
        // was made with: made again, taller.
        queue_.Destroy(copy->normal);
        copy->normal = 0;
        copy->version = copy->rowsVersion = 0;
    }
    // Guests draw grey from copies of their own, so the grey slot holds the picture alone.
    GpuTexture& slot = grey ? copy->grey : copy->normal;
    if (!slot) {
        if (!grey) copy->height = GpuRows(*texture);
        slot = queue_.Create(texture->Width(), grey ? texture->Height() : copy->height);
        queue_.SetBlendMode(slot, normalBlend_);
        // Set here too, since a slot filled ahead of its first draw is not seen by Upload.
        queue_.SetLinear(slot, texture->Filter() == TextureFilter::Linear);
    }
    return copy;
}

Renderer::GpuCopy* Renderer::Mine(const Texture& texture) const {
    auto* copy = static_cast<GpuCopy*>(texture.gpu_.get());
    return copy && copy->alive.lock() == alive_ ? copy : nullptr;
}

Renderer::GpuCopy* Renderer::OwnCopy(const Texture& texture) {
    if (GpuCopy* copy = Mine(texture)) return copy;
    auto made = std::make_shared<GpuCopy>();
    made->alive = alive_;
    made->graves = queue_.Graves();
    texture.gpu_ = made;
    return made.get();
}

int Renderer::GpuRows(const Texture& texture) const {
    if (!texture.drawnOnlyWhereApplied_) return texture.GpuHeight();
    constexpr int kStep = 256;
    int rows = (std::max(texture.appliedBottom_, 1) + kStep - 1) / kStep * kStep;
    const GpuCopy* copy = Mine(texture);
    if (copy && copy->normal) rows = std::max(rows, copy->height);
    return std::min(rows, texture.GpuHeight());
}

bool Renderer::OnHost(const Texture& guest) const {
    const GpuCopy* copy = Mine(*guest.GpuHost());
    return copy && copy->normal;
}

bool Renderer::UploadGreyRows(const Texture* texture, GpuCopy& copy, int rows) {
    if (!copy.greyPixels) {
        if (!texture->greyPending_) return false;
        std::optional<std::vector<uint8_t>> pixels = texture->greyPending_->Take();
        texture->greyPending_.reset();
        // A page painted since it was queued no longer shows what its file holds.
        if (!pixels || texture->source_.empty()) return false;
        copy.greyPixels = std::make_shared<const std::vector<uint8_t>>(std::move(*pixels));
        copy.greyRows = 0;
    }
    const int width = texture->Width();
    const int count = std::clamp(rows, 1, texture->Height() - copy.greyRows);
    const GpuRect band{0, copy.greyRows, width, count};
    queue_.Update(copy.grey, band, copy.greyPixels, static_cast<size_t>(copy.greyRows) * width * 4);
    copy.greyRows += count;
    if (copy.greyRows >= texture->Height()) {
        copy.greyVersion = texture->Version();
        copy.greyPixels.reset();
    }
    return true;
}

bool Renderer::UploadRows(const Texture* texture, GpuCopy& copy, int rows) {
    if (copy.rowsVersion != texture->Version() || !copy.pixels) {
        copy.rows = 0;
        copy.rowsVersion = texture->Version();
        // A page read from a file lives on in the GPU copy; the file gives the pixels back if
        // asked. They go to the queue as they are, however many frames the slices take.
        copy.pixels = texture->PixelsToUpload();
    }
    const int width = texture->Width();
    const int count = std::clamp(rows, 1, texture->Height() - copy.rows);
    const GpuRect band{0, copy.rows, width, count};
    queue_.Update(copy.normal, band, copy.pixels, static_cast<size_t>(copy.rows) * width * 4);
    copy.rows += count;
    if (copy.rows < texture->Height()) return false;
    copy.version = texture->Version();
    copy.pixels.reset();
    return true;
}

void Renderer::UploadGuest(const Texture* guest) {
    const GpuTexture slot = Upload(guest->GpuHost(), Material::Normal);
    GpuCopy* copy = OwnCopy(*guest);
    if (copy->normal) {
        // The texture of its own that it drew from before the host had one.
        queue_.Destroy(copy->normal);
        copy->normal = 0;
        copy->version = copy->rowsVersion = 0;
    }
    if (!slot || (copy->into == slot && copy->version == guest->Version())) return;
    // Only the rows changed since the last upload, when the host's texture already holds it.
    const bool rowsOnly = copy->into == slot && guest->dirtyTop_ < guest->dirtyBottom_;
    const int top = rowsOnly ? guest->dirtyTop_ : 0;
    int bottom = rowsOnly ? guest->dirtyBottom_ : guest->Height();
    // The rows ever applied are the only ones drawn from, when the guest says so.
    if (!rowsOnly && guest->drawnOnlyWhereApplied_)
        bottom = std::clamp(guest->appliedBottom_, 1, guest->Height());
    const int width = guest->Width();
    const GpuRect band{0, guest->GpuTop() + top, width, bottom - top};
    queue_.Update(slot, band, guest->Pixels().data() + static_cast<size_t>(top) * width * 4,
                  width * 4);
    for (int edge = 1; top == 0 && edge <= Texture::kGpuEdgeRows; ++edge) {
        const GpuRect row{0, guest->GpuTop() - edge, width, 1};
        queue_.Update(slot, row, guest->Pixels().data(), width * 4);
    }
    copy->into = slot;
    copy->version = guest->Version();
    guest->dirtyTop_ = guest->dirtyBottom_ = 0;
}

void Renderer::UploadAhead() {
    if (!Runtime::Exists()) return;
    if (auto* decoder = Runtime::Current().FindService<TextureDecoder>()) {
        for (auto& texture : decoder->TakeDecoded()) ahead_.push_back(std::move(texture));
        for (auto& texture : decoder->TakeDecodedGrey()) aheadGrey_.push_back(std::move(texture));
    }
    size_t budget = kAheadBytesPerFrame;
    SendAhead(ahead_, false, budget);
    // Then the grey pictures of the pages drawn grey, in what is left of the frame's bytes.
    SendAhead(aheadGrey_, true, budget);
}

int Renderer::RowsSent(const Texture& texture, const GpuCopy& copy, bool grey) {
    if (grey) {
        if (copy.greyPixels) return copy.greyRows;
        return copy.greyVersion == texture.Version() ? texture.Height() : 0;
    }
    return copy.rowsVersion == texture.Version() ? copy.rows : 0;
}

void Renderer::SendAhead(std::deque<std::shared_ptr<const Texture>>& queue, bool grey,
                         size_t& budget) {
    while (!queue.empty() && budget > 0) {
        const Texture* texture = queue.front().get();
        GpuCopy* copy = CopyOf(texture, grey);
        auto whole = [&] {
            return (grey ? copy->greyVersion : copy->version) == texture->Version();
        };
        if (whole()) {
            queue.pop_front();
            continue;
        }
        const size_t rowBytes = static_cast<size_t>(texture->Width()) * 4;
        const int rows = static_cast<int>(std::max<size_t>(1, budget / rowBytes));
        const int before = RowsSent(*texture, *copy, grey);
        if (!grey) {
            UploadRows(texture, *copy, rows);
        } else if (!UploadGreyRows(texture, *copy, rows)) {
            queue.pop_front();  // the decoder made no grey picture of it after all
            continue;
        }
        if (whole()) queue.pop_front();
        const size_t spent =
            static_cast<size_t>(RowsSent(*texture, *copy, grey) - before) * rowBytes;
        budget = spent >= budget ? 0 : budget - spent;
    }
}

// A draw list on its way to the queue's thread: the list itself, where it lands on the output,
// and what the main thread decided of each command's texture (the GPU page it draws from, that
// page's slot for its material, the mapping of its UVs there), so that placing, culling and
// batching the vertices cost the main thread nothing.
struct Renderer::Pass final : GpuQueue::Job {
    // A page with a material, as the commands of a list draw from it.
    struct Slot {
        const Texture* page = nullptr;  // nullptr: plain colour, from the white texture
        Material material = Material::Normal;
        GpuTexture texture = 0;
        bool white = false;  // the page has a white spot for plain colour, at whiteUv
        glm::vec2 whiteUv{0.0f};
    };
    // Maps a command's UVs onto the GPU texture (GpuUvMap).
    struct Mapping {
        uint16_t slot = 0;
        bool mapped = false;
        glm::vec4 uv{1.0f, 0.0f, 1.0f, 0.0f};
    };

    DrawList list;
    Viewport viewport;
    glm::vec2 centre{0.0f};
    float halfHeight = 0.0f;
    std::vector<Slot> slots;
    std::vector<Mapping> mappings;  // by command
    int normalBlend = 0;
    int additiveBlend = 0;
    uint64_t recordedAt = 0;  // the queue's hand-overs when it was recorded
    bool recorded = false;
    bool filled = false;
    const Camera* camera = nullptr;  // what it was last filled for; nullptr: the overlay

    // Written on the queue's thread, read once it has run.
    int drawCalls = 0;
    int culled = 0;
    std::vector<DrawCallRecord>* log = nullptr;

    void Run(SDL_Renderer* renderer, const GpuQueue& queue) override;

private:
    std::vector<float> xy_;
    std::vector<float> uv_;  // the vertices' UVs, plain colour moved onto its batch's white spot
    std::vector<int> batchIndices_;  // a call's, into its own vertices below
    std::vector<float> batchXy_;
    std::vector<float> batchUv_;
    std::vector<GpuColor> batchColors_;
    std::vector<glm::uvec2> spans_;     // each command's first and last vertex
    std::vector<size_t> members_;       // the commands a batch has taken in
    std::vector<glm::vec4> bounds_;     // each command's box on the output: x0, y0, x1, y1
    std::vector<glm::vec4> clipBoxes_;  // each clip's box on the output, 0 the view
    std::vector<uint8_t> taken_;        // drawn already, by an earlier batch
    std::vector<size_t> blockers_;      // commands a batch has passed over
    std::vector<size_t> plain_;         // plain-colour commands a batch has taken in
};

Renderer::Pass& Renderer::NextPass(const Camera* camera) {
    Pass* free = nullptr;
    for (const auto& pass : passes_) {
        if (pass->recorded && queue_.Ran() <= pass->recordedAt) continue;
        pass->recorded = false;
        if (pass->filled && pass->camera == camera) return *pass;
        if (!free) free = pass.get();
    }
    if (!free) free = passes_.emplace_back(std::make_unique<Pass>()).get();
    free->filled = true;
    free->camera = camera;
    return *free;
}

void Renderer::Submit(Pass& pass, const Viewport& viewport, glm::vec2 centre, float halfHeight) {
    const DrawList& list = pass.list;
    const auto& commands = list.Commands();
    if (commands.empty()) return;
    stats_.commands += static_cast<int>(commands.size());
    stats_.vertices += static_cast<int>(list.Vertices().size());
    pass.viewport = viewport;
    pass.centre = centre;
    pass.halfHeight = halfHeight;
    pass.normalBlend = normalBlend_;
    pass.additiveBlend = additiveBlend_;
    pass.log = callLog_;
    pass.slots.clear();
    pass.mappings.resize(commands.size());

    // Each command's GPU page: a texture drawn from another's GPU texture (the glyph page below
    // the UI's page), or one holding guests below its picture, has its UVs mapped onto the rows
    // it fills there. Every page a command draws from is sent up here, also for commands that
    // turn out not to show.
    const Texture* guestUploaded = nullptr;
    const Texture* guestSeen = nullptr;
    bool guestOnHost = false;
    for (size_t c = 0; c < commands.size(); ++c) {
        const DrawCommand& command = commands[c];
        const Texture* texture = command.texture;
        const Texture* page = texture;
        Pass::Mapping& mapping = pass.mappings[c];
        mapping = {};
        if (texture && texture->GpuHost() && texture != guestSeen) {
            guestSeen = texture;
            guestOnHost = OnHost(*texture);
        }
        const bool guest =
            texture && texture->GpuHost() && command.material != Material::Grey && guestOnHost;
        if (guest) {
            page = texture->GpuHost();
            if (texture != guestUploaded) UploadGuest(texture);
            guestUploaded = texture;
            mapping.mapped = true;
            mapping.uv = GpuUvMap(*texture, true, 0);
        } else if (texture && command.material != Material::Grey) {
            const int gpuRows = GpuRows(*texture);
            if (gpuRows != texture->Height()) {
                mapping.mapped = true;
                mapping.uv = GpuUvMap(*texture, false, gpuRows);
            }
        }
        // The page's slot for the material: lists draw from a handful.
        size_t slot = 0;
        while (slot < pass.slots.size() &&
               (pass.slots[slot].page != page || pass.slots[slot].material != command.material))
            ++slot;
        if (slot == pass.slots.size()) {
            Pass::Slot& made = pass.slots.emplace_back();
            made.page = page;
            made.material = command.material;
        }
        mapping.slot = static_cast<uint16_t>(slot);
    }
    // Sent up once every guest knows where it draws from: a host first drawn in this frame
    // takes its guests in the next.
    for (Pass::Slot& slot : pass.slots) {
        slot.texture = Upload(slot.page, slot.material);
        if (slot.page && slot.page->WhiteSpot()) {
            const auto [u, v] = *slot.page->WhiteSpot();
            slot.white = true;
            slot.whiteUv = slot.material == Material::Grey
                               ? glm::vec2(u, v)
                               : MapUv(GpuUvMap(*slot.page, false, GpuRows(*slot.page)), u, v);
        }
    }
    pass.recordedAt = queue_.HandedOver();
    pass.recorded = true;
    framePasses_.push_back(&pass);
    queue_.Run(pass);
}

void Renderer::Pass::Run(SDL_Renderer* renderer, const GpuQueue& queue) {
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    const auto& commands = list.Commands();
    drawCalls = 0;
    culled = 0;
    xy_.resize(vertices.size() * 2);
    uv_.resize(vertices.size() * 2);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec2 p = viewport.ToOutput(vertices[i].position, centre, halfHeight);
        xy_[i * 2] = p.x;
        xy_[i * 2 + 1] = p.y;
        uv_[i * 2] = vertices[i].uv.x;
        uv_[i * 2 + 1] = vertices[i].uv.y;
    }
    const SDL_Rect view{viewport.x, viewport.y, viewport.width, viewport.height};

    // A batch takes in later commands of its texture, material and clip when nothing drawn
    // between them overlaps them on the screen, so that a canvas of labels and icons from a few
    // atlas pages draws in a few calls and still looks as its order says. Plain-colour commands
    // join any page with a white spot and draw from that spot.
    const size_t count = commands.size();
    auto overlaps = [](const glm::vec4& a, const glm::vec4& b) {
        return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
    };
    // Each clip's box on the output; 0 is the view itself.
    clipBoxes_.assign(1, glm::vec4(view.x, view.y, view.x + view.w, view.y + view.h));
    for (size_t i = 1; i < list.Clips().size(); ++i) {
        const glm::vec2 a = viewport.ToOutput(list.Clips()[i].min, centre, halfHeight);
        const glm::vec2 b = viewport.ToOutput(list.Clips()[i].max, centre, halfHeight);
        clipBoxes_.emplace_back(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y));
    }
    bounds_.resize(count);
    spans_.resize(count);
    taken_.assign(count, 0);
    for (size_t c = 0; c < count; ++c) {
        glm::vec4 box(INFINITY, INFINITY, -INFINITY, -INFINITY);
        const DrawCommand& command = commands[c];
        uint32_t ink = 0;
        uint32_t low = UINT32_MAX;
        uint32_t high = 0;
        for (uint32_t k = 0; k < command.indexCount; ++k) {
            const uint32_t v = indices[command.firstIndex + k];
            box.x = std::min(box.x, xy_[v * 2]);
            box.y = std::min(box.y, xy_[v * 2 + 1]);
            box.z = std::max(box.z, xy_[v * 2]);
            box.w = std::max(box.w, xy_[v * 2 + 1]);
            ink |= vertices[v].color;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        bounds_[c] = box;
        spans_[c] = {low, high};
        const Mapping& mapping = mappings[c];
        if (mapping.mapped && low <= high) {
            for (uint32_t v = low; v <= high; ++v) {
                const glm::vec2 uv = MapUv(mapping.uv, uv_[v * 2], uv_[v * 2 + 1]);
                uv_[v * 2] = uv.x;
                uv_[v * 2 + 1] = uv.y;
            }
        }
        // What cannot show is not drawn, nor does it hold back the batching of what it covers:
        // a command wholly outside its clip or the view (rows scrolled away), or one whose
        // every vertex is fully transparent (an invisible catcher of taps).
        if (ink == 0 || !overlaps(box, clipBoxes_[command.clip])) {
            taken_[c] = 1;
            ++culled;
        }
    }
    constexpr size_t kLookAhead = 256;  // commands a batch looks past
    constexpr size_t kMostBlockers = 64;

    for (size_t i = 0; i < count; ++i) {
        if (taken_[i]) continue;
        const DrawCommand& first = commands[i];
        members_.clear();
        blockers_.clear();
        plain_.clear();
        members_.push_back(i);
        taken_[i] = 1;
        // The batch's slot: one of plain colour while it holds only plain colour, which any
        // page with a white spot can take over.
        const Slot* batch = &slots[mappings[i].slot];
        if (!batch->page) plain_.push_back(i);
        int joined = 1;
        size_t looked = 0;
        for (size_t j = i + 1; j < count && looked < kLookAhead; ++j) {
            if (taken_[j]) continue;
            ++looked;
            const DrawCommand& c = commands[j];
            const Slot& slot = slots[mappings[j].slot];
            bool joins = c.material == first.material && c.clip == first.clip;
            if (joins && slot.page != batch->page) {
                joins = slot.page ? !batch->page && slot.white : batch->white;
            }
            bool free = joins;
            for (size_t b = 0; free && b < blockers_.size(); ++b) {
                free = !overlaps(bounds_[j], bounds_[blockers_[b]]);
            }
            if (free) {
                members_.push_back(j);
                taken_[j] = 1;
                ++joined;
                if (!slot.page) plain_.push_back(j);
                if (!batch->page) batch = &slot;
            } else {
                blockers_.push_back(j);
                if (blockers_.size() >= kMostBlockers) break;
            }
        }
        if (batch->page && !plain_.empty()) {
            for (size_t p : plain_) {
                const DrawCommand& c = commands[p];
                for (uint32_t k = 0; k < c.indexCount; ++k) {
                    const uint32_t at = indices[c.firstIndex + k];
                    uv_[at * 2] = batch->whiteUv.x;
                    uv_[at * 2 + 1] = batch->whiteUv.y;
                }
            }
        }
        // The call gets its commands' vertices alone, one after another: the commands of a batch
        // may lie far apart in the frame's vertices, and SDL and the driver handle every vertex
        // of a call's span.
        batchXy_.clear();
        batchUv_.clear();
        batchColors_.clear();
        batchIndices_.clear();
        for (size_t m : members_) {
            const DrawCommand& c = commands[m];
            const auto [low, high] = spans_[m];
            if (c.indexCount == 0 || low > high) continue;
            const int shift = static_cast<int>(batchColors_.size()) - static_cast<int>(low);
            batchXy_.insert(batchXy_.end(), xy_.begin() + low * 2, xy_.begin() + (high + 1) * 2);
            batchUv_.insert(batchUv_.end(), uv_.begin() + low * 2, uv_.begin() + (high + 1) * 2);
            for (uint32_t v = low; v <= high; ++v)
                batchColors_.push_back(std::bit_cast<GpuColor>(vertices[v].color));
            for (uint32_t k = 0; k < c.indexCount; ++k)
                batchIndices_.push_back(static_cast<int>(indices[c.firstIndex + k]) + shift);
        }
        if (batchIndices_.empty()) continue;
        SDL_Rect clip = view;
        if (first.clip != 0) {
            const Rect& world = list.Clips()[first.clip];
            const glm::vec2 a = viewport.ToOutput(world.min, centre, halfHeight);
            const glm::vec2 b = viewport.ToOutput(world.max, centre, halfHeight);
            const SDL_Rect masked{static_cast<int>(std::floor(std::min(a.x, b.x))),
                                  static_cast<int>(std::floor(std::min(a.y, b.y))),
                                  static_cast<int>(std::ceil(std::fabs(b.x - a.x))),
                                  static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
            if (!SDL_IntersectRect(&view, &masked, &clip)) continue;
        }
        // A page the driver could not make draws nothing rather than plain white.
        SDL_Texture* texture = queue.Find(batch->texture);
        if (!texture) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetTextureBlendMode(
            texture, static_cast<SDL_BlendMode>(
                         first.material == Material::Additive ? additiveBlend : normalBlend));
        SDL_RenderGeometryRaw(renderer, texture, batchXy_.data(), 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(batchColors_.data()),
                              sizeof(GpuColor), batchUv_.data(), 2 * sizeof(float),
                              static_cast<int>(batchColors_.size()), batchIndices_.data(),
                              static_cast<int>(batchIndices_.size()), sizeof(int));
        ++drawCalls;
        if (log) log->push_back({batch->page, first.material, first.clip, joined, first.key});
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

Renderer::Pass& Renderer::TimedCollect(Scene& scene, const Camera* camera) {
    const auto start = std::chrono::steady_clock::now();
    Pass& pass = NextPass(camera);
    Collect(scene, camera, pass.list, walks_);
    stats_.submitMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return pass;
}

void Renderer::RenderScene(Scene& scene, bool overlay, int outputWidth, int outputHeight) {
    const Viewport viewport = Viewport::Fit(outputWidth, outputHeight);
    cameras_.clear();
    for (const Camera* camera : RenderLists::Of(scene).cameras) {
        if (camera->Object().ActiveInHierarchy()) cameras_.push_back(camera);
    }
    std::sort(cameras_.begin(), cameras_.end(),
              [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });

    // When the design fills the output, the first camera's background is the clear itself: a
    // fill of the whole screen costs the driver's main thread as much as hundreds of sprites.
    const bool fills = viewport.x == 0 && viewport.y == 0 && viewport.width == outputWidth &&
                       viewport.height == outputHeight;
    const Camera* clearing = fills && !cameras_.empty() && cameras_.front()->ClearsBackground()
                                 ? cameras_.front()
                                 : nullptr;
    queue_.SetDrawBlendMode(SDL_BLENDMODE_NONE);
    const Color margin = cameras_.empty() ? Color{0, 0, 0, 1} : cameras_.front()->MarginColor();
    SetDrawColor(clearing ? clearing->BackgroundColor() : margin);
    queue_.Clear();
    for (const Camera* camera : cameras_) {
        if (camera->ClearsBackground() && camera != clearing) {
            SetDrawColor(camera->BackgroundColor());
            queue_.FillRect({viewport.x, viewport.y, viewport.width, viewport.height});
        }
        Pass& pass = TimedCollect(scene, camera);
        const glm::vec3 at = camera->Transform().Position();
        Submit(pass, viewport, glm::vec2(at), camera->OrthographicSize());
    }
    if (overlay) Submit(TimedCollect(scene, nullptr), viewport, {0.0f, 0.0f}, DesignSize.y * 0.5f);
}

void Renderer::SetDrawColor(const Color& color) {
    queue_.SetDrawColor({static_cast<uint8_t>(color.r * 255 + 0.5f),
                         static_cast<uint8_t>(color.g * 255 + 0.5f),
                         static_cast<uint8_t>(color.b * 255 + 0.5f), 255});
}

void Renderer::ResetStats() {
    stats_ = {};
    framePasses_.clear();
}

const FrameStats& Renderer::Stats() {
    // Calls and culls are counted where the passes run.
    queue_.Finish();
    stats_.drawCalls = 0;
    stats_.culled = 0;
    for (const Pass* pass : framePasses_) {
        stats_.drawCalls += pass->drawCalls;
        stats_.culled += pass->culled;
    }
    return stats_;
}

void Renderer::LogCalls(std::vector<DrawCallRecord>* log) {
    queue_.Finish();
    callLog_ = log;
}

void Renderer::Render(Scene& scene) {
    ResetStats();
    if (callLog_) {
        queue_.Finish();
        callLog_->clear();
    }
    int width = 0;
    int height = 0;
    queue_.OutputSize(width, height);
    if (Runtime::Exists()) {
        Runtime::Current().Service<Screen>() = Screen{width, height};
        // The glyph page takes its place below its host's picture before that is first sent up.
        if (auto* fonts = Runtime::Current().FindService<FontLibrary>()) fonts->Atlas();
    }
    UploadAhead();
    RenderScene(scene, true, width, height);
}

namespace {

// A picture drawn on the GPU and not read back yet; it frees its target texture.
struct DrawnAside {
    DrawnAside() = default;
    DrawnAside(const DrawnAside&) = delete;
    DrawnAside& operator=(const DrawnAside&) = delete;
    GpuQueue* queue = nullptr;
    GpuTexture target = 0;
    int width = 0;
    int height = 0;
    std::weak_ptr<GpuQueue::Graveyard> graves;  // the queue's, gone when it is

    ~DrawnAside() {
        if (auto graveyard = graves.lock()) graveyard->Bury(target);
    }
};

// Draws into a fresh target texture; the previous target is restored.
template <class Draw>
std::shared_ptr<DrawnAside> DrawIntoTarget(GpuQueue& queue, int width, int height, Draw&& draw) {
    auto drawn = std::make_shared<DrawnAside>();
    drawn->queue = &queue;
    drawn->target = queue.Create(width, height, true);
    drawn->width = width;
    drawn->height = height;
    drawn->graves = queue.Graves();
    const GpuTexture previous = queue.Target();
    queue.SetTarget(drawn->target);
    draw();
    queue.SetTarget(previous);
    return drawn;
}

std::shared_ptr<Texture> ReadBack(const DrawnAside& drawn) {
    if (drawn.graves.expired()) return nullptr;
    auto picture = std::make_shared<Texture>(drawn.width, drawn.height, "picture");
    if (!drawn.queue->ReadPixels(drawn.target, drawn.width, drawn.height,
                                 picture->MutablePixels().data()))
        picture.reset();
    return picture;
}

// Renders into a fresh target texture and reads it back at once.
template <class Draw>
std::shared_ptr<Texture> RenderIntoPicture(GpuQueue& queue, int width, int height, Draw&& draw) {
    auto drawn = DrawIntoTarget(queue, width, height, std::forward<Draw>(draw));
    return ReadBack(*drawn);
}

}  // namespace

std::shared_ptr<Texture> Renderer::RenderToPicture(Scene& scene, const Camera& camera, int width,
                                                   int height) {
    ResetStats();
    return RenderIntoPicture(queue_, width, height, [&] {
        const Viewport viewport = Viewport::Fit(width, height);
        queue_.SetDrawBlendMode(SDL_BLENDMODE_NONE);
        SetDrawColor(camera.BackgroundColor());
        queue_.Clear();
        Pass& pass = NextPass(&camera);
        Collect(scene, &camera, pass.list, walks_);
        const glm::vec3 at = camera.Transform().Position();
        Submit(pass, viewport, glm::vec2(at), camera.OrthographicSize());
    });
}

std::shared_ptr<Texture> Renderer::RenderScreenToPicture(
    Scene& scene, int width, int height, const std::function<void(GpuQueue&)>& over) {
    ResetStats();
    return RenderIntoPicture(queue_, width, height, [&] {
        RenderScene(scene, true, width, height);
        if (over) over(queue_);
    });
}

std::function<std::shared_ptr<Texture>()> Renderer::DrawScreenAside(Scene& scene, int width,
                                                                    int height) {
    ResetStats();
    auto drawn =
        DrawIntoTarget(queue_, width, height, [&] { RenderScene(scene, true, width, height); });
    return [drawn] { return ReadBack(*drawn); };
}

}  // namespace engine
