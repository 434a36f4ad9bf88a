#include "engine/render/Renderer.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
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

// A UV of a texture's picture on the GPU texture that holds it: its host's, for a guest drawn
// there, or its own, which may hold guests below the picture.
glm::vec2 GpuUv(const Texture& texture, float u, float v, bool onHost, int gpuRows) {
    if (!onHost) return {u, v * texture.Height() / gpuRows};
    const Texture& host = *texture.GpuHost();
    return {u * texture.Width() / host.Width(),
            (texture.GpuTop() + v * texture.Height()) / host.GpuHeight()};
}

struct WalkState {
    int32_t layer = 0;
    int32_t order = 0;
    float alpha = 1.0f;
    uint16_t clip = 0;
};

// The walk below a root canvas. Components are told apart by their draw role: this runs for
// every component under every canvas each frame, where type tests cost more than the drawing.
void DrawTree(SceneObject& object, WalkState state, DrawList& list, uint32_t& sequence,
              bool root = false) {
    if (!object.ActiveInHierarchy()) return;
    Graphic* graphic = nullptr;
    const RectMask* mask = nullptr;
    bool hidden = false;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (c->DrawRole() == DrawRole::None || !c->Alive() || !c->Enabled()) continue;
        switch (c->DrawRole()) {
            case DrawRole::Canvas: {
                // Below the root an enabled canvas always lies above, so only the root and
                // canvases that override sorting set the order.
                const auto* canvas = static_cast<const Canvas*>(c);
                if (canvas->OverrideSorting() || root) {
                    state.layer = canvas->SortingLayer();
                    state.order = canvas->SortingOrder();
                }
                break;
            }
            case DrawRole::CanvasGroup: {
                const auto* group = static_cast<const CanvasGroup*>(c);
                const float own = std::clamp(group->Alpha(), 0.0f, 1.0f);
                state.alpha = group->IgnoreParentGroups() ? own : state.alpha * own;
                break;
            }
            case DrawRole::Graphic:
                if (!graphic) graphic = static_cast<Graphic*>(c);
                break;
            case DrawRole::RectMask:
                mask = static_cast<const RectMask*>(c);
                hidden = false;
                break;
            case DrawRole::Mask:
                mask = static_cast<const RectMask*>(c);
                hidden = !static_cast<const Mask*>(c)->ShowMaskGraphic();
                break;
            default:
                break;
        }
    }
    if (graphic && !hidden && state.alpha > 0.0f) {
        const Mesh& mesh = graphic->GetMesh();
        if (!mesh.Empty()) {
            list.BeginCommand(SortKey{state.layer, state.order, 0.0f, sequence++},
                              graphic->MainTexture(), graphic->Material(), state.clip);
            const std::vector<DrawVertex>& placed = graphic->PlacedVertices(state.alpha);
            // A quad's indices are known without reading the mesh's, which are rarely in cache.
            if (graphic->MeshIsQuads()) {
                list.AddPlacedQuads(placed);
            } else {
                list.AddPlaced(placed, mesh.indices);
            }
        }
    }
    if (mask) {
        Rect clip = mask->WorldClip();
        if (state.clip != 0) {
            const Rect& outer = list.Clips()[state.clip];
            clip.min = glm::max(clip.min, outer.min);
            clip.max = glm::max(glm::min(clip.max, outer.max), clip.min);
        }
        state.clip = list.AddClip(clip);
    }
    for (SceneObject* child : object.Children()) DrawTree(*child, state, list, sequence);
}

}  // namespace

// The GPU side of a texture, owned by the texture so that it goes when the texture does.
struct Renderer::GpuCopy {
    SDL_Texture* normal = nullptr;
    SDL_Texture* grey = nullptr;
    uint32_t version = 0;  // of the picture wholly on the GPU
    uint32_t greyVersion = 0;
    std::vector<uint8_t> greyPixels;  // the decoder's grey picture while it goes up in slices
    int greyRows = 0;                 // of greyPixels uploaded so far
    int rows = 0;                     // rows of the normal slot uploaded so far, of rowsVersion
    uint32_t rowsVersion = 0;
    int height = 0;               // rows the normal slot was made with
    SDL_Texture* into = nullptr;  // a guest's: the host's texture holding its version
    std::weak_ptr<bool> alive;

    ~GpuCopy() {
        if (alive.expired()) return;  // the renderer went first and took its textures along
        if (normal) SDL_DestroyTexture(normal);
        if (grey) SDL_DestroyTexture(grey);
    }
};

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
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

Renderer::~Renderer() { alive_.reset(); }

void Renderer::Collect(Scene& scene, const Camera* camera, DrawList& list) {
    list.Clear();
    RenderLists& lists = RenderLists::Of(scene);
    uint32_t sequence = 0;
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
    for (Canvas* canvas : lists.canvases) {
        if (!canvas->Object().ActiveInHierarchy()) continue;
        // Asking whether a canvas is a root climbs its parents, so that comes last.
        const bool wanted =
            camera ? canvas->Mode() == CanvasMode::World && camera->Sees(canvas->Object().Layer())
                   : canvas->Mode() == CanvasMode::Overlay;
        if (!wanted || !canvas->IsRoot()) continue;
        WalkState state;
        state.alpha = CanvasGroup::StateOf(canvas->Object()).alpha;
        DrawTree(canvas->Object(), state, list, sequence, true);
    }
    list.Sort();
}

SDL_Texture* Renderer::White() { return Upload(white_.get(), Material::Normal); }

SDL_Texture* Renderer::Upload(const Texture* texture, Material material) {
    if (!texture) texture = white_.get();
    const bool grey = material == Material::Grey;
    GpuCopy* copy = CopyOf(texture, grey);
    if (!copy) return nullptr;
    SDL_Texture* slot = grey ? copy->grey : copy->normal;
    if ((grey ? copy->greyVersion : copy->version) == texture->Version()) return slot;

    SDL_SetTextureScaleMode(slot, texture->Filter() == TextureFilter::Linear
                                      ? SDL_ScaleModeLinear
                                      : SDL_ScaleModeNearest);
    if (grey) {
        // The decoder's grey picture when it has made one (whatever of it is not up yet goes up
        // now), else the page's own pixels greyed here.
        if (!UploadGreyRows(texture, *copy, texture->Height())) {
            std::vector<uint8_t> out = texture->Pixels();
            Texture::ToGrey(out);
            SDL_UpdateTexture(slot, nullptr, out.data(), texture->Width() * 4);
            copy->greyVersion = texture->Version();
            texture->ReleasePixels();
        }
    } else if (copy->version == 0 && texture->drawnOnlyWhereApplied_ &&
               texture->appliedBottom_ < texture->Height()) {
        // The rows ever applied are the only ones drawn from.
        const int width = texture->Width();
        const SDL_Rect band{0, 0, width, std::max(texture->appliedBottom_, 1)};
        SDL_UpdateTexture(slot, &band, texture->Pixels().data(), width * 4);
        copy->version = texture->Version();
    } else if (copy->version != 0 && texture->dirtyTop_ < texture->dirtyBottom_ &&
               texture->dirtyBottom_ - texture->dirtyTop_ < texture->Height()) {
        // Only the rows changed since the last upload.
        const int width = texture->Width();
        const SDL_Rect band{0, texture->dirtyTop_, width,
                            texture->dirtyBottom_ - texture->dirtyTop_};
        SDL_UpdateTexture(
            slot, &band,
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

// The GPU copy of a texture with its slot for the material made; nullptr, logged, when the
// driver cannot make one.
Renderer::GpuCopy* Renderer::CopyOf(const Texture* texture, bool grey) {
    auto copy = std::static_pointer_cast<GpuCopy>(texture->gpu_);
    if (!copy || copy->alive.lock() != alive_) {
        copy = std::make_shared<GpuCopy>();
        copy->alive = alive_;
        texture->gpu_ = copy;
    }
    if (!grey && copy->normal && copy->height < GpuRows(*texture)) {
        // A guest came after the texture was first drawn, or rows were applied below those it
        // was made with: made again, taller.
        SDL_DestroyTexture(copy->normal);
        copy->normal = nullptr;
        copy->version = copy->rowsVersion = 0;
    }
    // Guests draw grey from copies of their own, so the grey slot holds the picture alone.
    SDL_Texture*& slot = grey ? copy->grey : copy->normal;
    if (!slot) {
        if (!grey) copy->height = GpuRows(*texture);
        slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 texture->Width(), grey ? texture->Height() : copy->height);
        if (!slot) {
            Log::Error("cannot make a GPU texture for {}: {}", texture->Name(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(slot, static_cast<SDL_BlendMode>(normalBlend_));
        // Set here too, since a slot filled ahead of its first draw is not seen by Upload.
        SDL_SetTextureScaleMode(slot, texture->Filter() == TextureFilter::Linear
                                          ? SDL_ScaleModeLinear
                                          : SDL_ScaleModeNearest);
    }
    return copy.get();
}

int Renderer::GpuRows(const Texture& texture) const {
    if (!texture.drawnOnlyWhereApplied_) return texture.GpuHeight();
    constexpr int kStep = 256;
    int rows = (std::max(texture.appliedBottom_, 1) + kStep - 1) / kStep * kStep;
    const auto copy = std::static_pointer_cast<GpuCopy>(texture.gpu_);
    if (copy && copy->normal && copy->alive.lock() == alive_) rows = std::max(rows, copy->height);
    return std::min(rows, texture.GpuHeight());
}

bool Renderer::OnHost(const Texture& guest) const {
    const auto copy = std::static_pointer_cast<GpuCopy>(guest.GpuHost()->gpu_);
    return copy && copy->normal && copy->alive.lock() == alive_;
}

bool Renderer::UploadGreyRows(const Texture* texture, GpuCopy& copy, int rows) {
    if (copy.greyPixels.empty()) {
        if (!texture->greyPending_) return false;
        std::optional<std::vector<uint8_t>> pixels = texture->greyPending_->Take();
        texture->greyPending_.reset();
        // A page painted since it was queued no longer shows what its file holds.
        if (!pixels || texture->source_.empty()) return false;
        copy.greyPixels = std::move(*pixels);
        copy.greyRows = 0;
    }
    const int width = texture->Width();
    const int count = std::clamp(rows, 1, texture->Height() - copy.greyRows);
    const SDL_Rect band{0, copy.greyRows, width, count};
    SDL_UpdateTexture(copy.grey, &band,
                      copy.greyPixels.data() + static_cast<size_t>(copy.greyRows) * width * 4,
                      width * 4);
    copy.greyRows += count;
    if (copy.greyRows >= texture->Height()) {
        copy.greyVersion = texture->Version();
        std::vector<uint8_t>().swap(copy.greyPixels);
    }
    return true;
}

bool Renderer::UploadRows(const Texture* texture, GpuCopy& copy, int rows) {
    if (copy.rowsVersion != texture->Version()) {
        copy.rows = 0;
        copy.rowsVersion = texture->Version();
    }
    const int width = texture->Width();
    const int count = std::clamp(rows, 1, texture->Height() - copy.rows);
    const std::vector<uint8_t>& pixels = texture->Pixels();
    const SDL_Rect band{0, copy.rows, width, count};
    SDL_UpdateTexture(copy.normal, &band,
                      pixels.data() + static_cast<size_t>(copy.rows) * width * 4, width * 4);
    copy.rows += count;
    if (copy.rows < texture->Height()) return false;
    copy.version = texture->Version();
    // A page read from a file lives on in the GPU copy; the file gives the pixels back if asked.
    texture->ReleasePixels();
    return true;
}

void Renderer::UploadGuest(const Texture* guest) {
    SDL_Texture* slot = Upload(guest->GpuHost(), Material::Normal);
    auto copy = std::static_pointer_cast<GpuCopy>(guest->gpu_);
    if (!copy || copy->alive.lock() != alive_) {
        copy = std::make_shared<GpuCopy>();
        copy->alive = alive_;
        guest->gpu_ = copy;
    }
    if (copy->normal) {
        // The texture of its own that it drew from before the host had one.
        SDL_DestroyTexture(copy->normal);
        copy->normal = nullptr;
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
    const SDL_Rect band{0, guest->GpuTop() + top, width, bottom - top};
    SDL_UpdateTexture(slot, &band, guest->Pixels().data() + static_cast<size_t>(top) * width * 4,
                      width * 4);
    for (int edge = 1; top == 0 && edge <= Texture::kGpuEdgeRows; ++edge) {
        const SDL_Rect row{0, guest->GpuTop() - edge, width, 1};
        SDL_UpdateTexture(slot, &row, guest->Pixels().data(), width * 4);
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
        if (!copy.greyPixels.empty()) return copy.greyRows;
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
        if (!copy || whole()) {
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

void Renderer::Submit(const DrawList& list, const Viewport& viewport, glm::vec2 centre,
                      float halfHeight) {
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    const auto& commands = list.Commands();
    if (commands.empty()) return;
    xy_.resize(vertices.size() * 2);
    uv_.resize(vertices.size() * 2);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec2 p = viewport.ToOutput(vertices[i].position, centre, halfHeight);
        xy_[i * 2] = p.x;
        xy_[i * 2 + 1] = p.y;
        uv_[i * 2] = vertices[i].uv.x;
        uv_[i * 2 + 1] = vertices[i].uv.y;
    }
    stats_.commands += static_cast<int>(commands.size());
    stats_.vertices += static_cast<int>(vertices.size());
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
    taken_.assign(count, 0);
    pages_.resize(count);
    const Texture* guestUploaded = nullptr;
    const Texture* guestSeen = nullptr;
    bool guestOnHost = false;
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
        // A texture drawn from another's GPU texture (the glyph page below the UI's page), or
        // one holding guests below its picture, has its UVs mapped onto the rows it fills there.
        const Texture* texture = command.texture;
        pages_[c] = texture;
        if (texture && texture->GpuHost() && texture != guestSeen) {
            guestSeen = texture;
            guestOnHost = OnHost(*texture);
        }
        const bool guest =
            texture && texture->GpuHost() && command.material != Material::Grey && guestOnHost;
        if (guest) {
            pages_[c] = texture->GpuHost();
            if (texture != guestUploaded) UploadGuest(texture);
            guestUploaded = texture;
        }
        const int gpuRows =
            texture && command.material != Material::Grey && !guest ? GpuRows(*texture) : 0;
        const bool taller = gpuRows != 0 && gpuRows != texture->Height();
        if ((guest || taller) && low <= high) {
            for (uint32_t v = low; v <= high; ++v) {
                const glm::vec2 uv = GpuUv(*texture, uv_[v * 2], uv_[v * 2 + 1], guest, gpuRows);
                uv_[v * 2] = uv.x;
                uv_[v * 2 + 1] = uv.y;
            }
        }
        // What cannot show is not drawn, nor does it hold back the batching of what it covers:
        // a command wholly outside its clip or the view (rows scrolled away), or one whose
        // every vertex is fully transparent (an invisible catcher of taps).
        if (ink == 0 || !overlaps(box, clipBoxes_[command.clip])) {
            taken_[c] = 1;
            ++stats_.culled;
        }
    }
    constexpr size_t kLookAhead = 256;  // commands a batch looks past
    constexpr size_t kMostBlockers = 64;

    for (size_t i = 0; i < count; ++i) {
        if (taken_[i]) continue;
        const DrawCommand& first = commands[i];
        uint32_t lowest = UINT32_MAX;
        uint32_t highest = 0;
        auto append = [&](const DrawCommand& c) {
            for (uint32_t k = 0; k < c.indexCount; ++k) {
                const uint32_t v = indices[c.firstIndex + k];
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
                batchIndices_.push_back(static_cast<int>(v));
            }
        };
        batchIndices_.clear();
        blockers_.clear();
        plain_.clear();
        append(first);
        taken_[i] = 1;
        // The batch's page: nullptr while it holds only plain colour, which any page with a
        // white spot can take over.
        const Texture* page = pages_[i];
        if (!page) plain_.push_back(i);
        int joined = 1;
        size_t looked = 0;
        for (size_t j = i + 1; j < count && looked < kLookAhead; ++j) {
            if (taken_[j]) continue;
            ++looked;
            const DrawCommand& c = commands[j];
            const Texture* texture = pages_[j];
            bool joins = c.material == first.material && c.clip == first.clip;
            if (joins && texture != page) {
                joins = texture ? !page && texture->WhiteSpot() : page->WhiteSpot().has_value();
            }
            bool free = joins;
            for (size_t b = 0; free && b < blockers_.size(); ++b) {
                free = !overlaps(bounds_[j], bounds_[blockers_[b]]);
            }
            if (free) {
                append(c);
                taken_[j] = 1;
                ++joined;
                if (!texture) plain_.push_back(j);
                if (!page) page = texture;
            } else {
                blockers_.push_back(j);
                if (blockers_.size() >= kMostBlockers) break;
            }
        }
        if (page && !plain_.empty()) {
            const auto [u, v] = *page->WhiteSpot();
            const glm::vec2 white = first.material == Material::Grey
                                        ? glm::vec2(u, v)
                                        : GpuUv(*page, u, v, false, GpuRows(*page));
            for (size_t p : plain_) {
                const DrawCommand& c = commands[p];
                for (uint32_t k = 0; k < c.indexCount; ++k) {
                    const uint32_t at = indices[c.firstIndex + k];
                    uv_[at * 2] = white.x;
                    uv_[at * 2 + 1] = white.y;
                }
            }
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
        SDL_RenderSetClipRect(renderer_, &clip);

        SDL_Texture* texture = Upload(page, first.material);
        if (!texture) continue;
        SDL_SetTextureBlendMode(
            texture, static_cast<SDL_BlendMode>(
                         first.material == Material::Additive ? additiveBlend_ : normalBlend_));
        // SDL checks every vertex it is given, so a call gets only the span its indices use,
        // not the whole frame's vertices.
        for (int& index : batchIndices_) index -= static_cast<int>(lowest);
        const auto* base = reinterpret_cast<const uint8_t*>(vertices.data() + lowest);
        SDL_RenderGeometryRaw(
            renderer_, texture, xy_.data() + lowest * 2, 2 * sizeof(float),
            reinterpret_cast<const SDL_Color*>(base + offsetof(DrawVertex, color)),
            sizeof(DrawVertex), uv_.data() + lowest * 2, 2 * sizeof(float),
            static_cast<int>(highest - lowest + 1), batchIndices_.data(),
            static_cast<int>(batchIndices_.size()), sizeof(int));
        ++stats_.drawCalls;
        if (callLog_) callLog_->push_back({page, first.material, first.clip, joined, first.key});
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::TimedCollect(Scene& scene, const Camera* camera) {
    const auto start = std::chrono::steady_clock::now();
    Collect(scene, camera, list_);
    stats_.submitMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const Color margin = cameras_.empty() ? Color{0, 0, 0, 1} : cameras_.front()->MarginColor();
    SetDrawColor(clearing ? clearing->BackgroundColor() : margin);
    SDL_RenderClear(renderer_);
    for (const Camera* camera : cameras_) {
        if (camera->ClearsBackground() && camera != clearing) {
            const SDL_Rect view{viewport.x, viewport.y, viewport.width, viewport.height};
            SetDrawColor(camera->BackgroundColor());
            SDL_RenderFillRect(renderer_, &view);
        }
        TimedCollect(scene, camera);
        const glm::vec3 at = camera->Transform().Position();
        Submit(list_, viewport, glm::vec2(at), camera->OrthographicSize());
    }
    if (overlay) {
        TimedCollect(scene, nullptr);
        Submit(list_, viewport, {0.0f, 0.0f}, DesignSize.y * 0.5f);
    }
}

void Renderer::SetDrawColor(const Color& color) {
    SDL_SetRenderDrawColor(renderer_, static_cast<uint8_t>(color.r * 255 + 0.5f),
                           static_cast<uint8_t>(color.g * 255 + 0.5f),
                           static_cast<uint8_t>(color.b * 255 + 0.5f), 255);
}

void Renderer::Render(Scene& scene) {
    stats_ = {};
    if (callLog_) callLog_->clear();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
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
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    int width = 0;
    int height = 0;
    std::weak_ptr<bool> alive;  // the renderer's, which takes its textures along when it goes

    ~DrawnAside() {
        if (target && !alive.expired()) SDL_DestroyTexture(target);
    }
};

// Draws into a fresh target texture; the previous target is restored.
template <class Draw>
std::shared_ptr<DrawnAside> DrawIntoTarget(SDL_Renderer* renderer,
                                           const std::shared_ptr<bool>& alive, int width,
                                           int height, Draw&& draw) {
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        Log::Error("cannot make a picture of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    auto drawn = std::make_shared<DrawnAside>();
    drawn->renderer = renderer;
    drawn->target = target;
    drawn->width = width;
    drawn->height = height;
    drawn->alive = alive;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    draw();
    SDL_SetRenderTarget(renderer, previous);
    return drawn;
}

std::shared_ptr<Texture> ReadBack(const DrawnAside& drawn) {
    if (drawn.alive.expired()) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(drawn.renderer);
    SDL_SetRenderTarget(drawn.renderer, drawn.target);
    auto picture = std::make_shared<Texture>(drawn.width, drawn.height, "picture");
    if (SDL_RenderReadPixels(drawn.renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                             picture->MutablePixels().data(), drawn.width * 4) != 0) {
        Log::Error("cannot read the picture back: {}", SDL_GetError());
        picture.reset();
    }
    SDL_SetRenderTarget(drawn.renderer, previous);
    return picture;
}

// Renders into a fresh target texture and reads it back at once.
template <class Draw>
std::shared_ptr<Texture> RenderIntoPicture(SDL_Renderer* renderer,
                                           const std::shared_ptr<bool>& alive, int width,
                                           int height, Draw&& draw) {
    auto drawn = DrawIntoTarget(renderer, alive, width, height, std::forward<Draw>(draw));
    return drawn ? ReadBack(*drawn) : nullptr;
}

}  // namespace

std::shared_ptr<Texture> Renderer::RenderToPicture(Scene& scene, const Camera& camera, int width,
                                                   int height) {
    stats_ = {};
    return RenderIntoPicture(renderer_, alive_, width, height, [&] {
        const Viewport viewport = Viewport::Fit(width, height);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SetDrawColor(camera.BackgroundColor());
        SDL_RenderClear(renderer_);
        Collect(scene, &camera, list_);
        const glm::vec3 at = camera.Transform().Position();
        Submit(list_, viewport, glm::vec2(at), camera.OrthographicSize());
    });
}

std::shared_ptr<Texture> Renderer::RenderScreenToPicture(
    Scene& scene, int width, int height, const std::function<void(SDL_Renderer*)>& over) {
    stats_ = {};
    return RenderIntoPicture(renderer_, alive_, width, height, [&] {
        RenderScene(scene, true, width, height);
        if (over) over(renderer_);
    });
}

std::function<std::shared_ptr<Texture>()> Renderer::DrawScreenAside(Scene& scene, int width,
                                                                    int height) {
    stats_ = {};
    auto drawn = DrawIntoTarget(renderer_, alive_, width, height,
                                [&] { RenderScene(scene, true, width, height); });
    return [drawn] { return drawn ? ReadBack(*drawn) : nullptr; };
}

}  // namespace engine
