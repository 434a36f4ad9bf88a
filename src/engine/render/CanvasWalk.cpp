#include "engine/render/CanvasWalk.h"

#include "engine/core/DrawEpoch.h"
#include "engine/scene/FlatSubtrees.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <algorithm>

namespace engine {

void CanvasWalk::Make(SceneObject& root, uint64_t since) {
    since_ = since;
    before_.swap(nodes_);
    partsBefore_.swap(parts_);
    nodes_.clear();
    parts_.clear();
    from_.clear();
    uint32_t hint = 0;
    Add(root, true, kNoNode, hint);
    // A subtree whose shape changed was marked as drawn anew as well, so a span handed on to the
    // same object is kept only where nothing in it changed; an object made where another was is
    // marked too.
    for (ListSpans& of : lists_) {
        of.before.swap(of.spans);
        of.spans.resize(nodes_.size());
        for (uint32_t i = 0; i < nodes_.size(); ++i) {
            of.spans[i] = from_[i] == kNoNode ? Span{} : of.before[from_[i]];
        }
    }
}

std::vector<CanvasWalk::Span>& CanvasWalk::SpansOf(const DrawList& list) {
    for (ListSpans& of : lists_) {
        if (of.list == &list) return of.spans;
    }
    constexpr size_t kLists = 4;
    ListSpans* taken = nullptr;
    if (lists_.size() < kLists) {
        taken = &lists_.emplace_back();
    } else {
        taken = &lists_[nextList_];
        nextList_ = (nextList_ + 1) % kLists;
    }
    taken->list = &list;
    taken->spans.assign(nodes_.size(), Span{});
    return taken->spans;
}

void CanvasWalk::Add(SceneObject& object, bool root, uint32_t parent, uint32_t& hint) {
    if (!object.ActiveInHierarchy()) return;
    uint32_t before = kNoNode;
    if (root) {
        before = before_.empty() ? kNoNode : 0;
    } else if (parent != kNoNode) {
        before = FindBelow(before_, parent, &object, hint);
    }
    // Not moved, shown or hidden, nor given or rid of a component or a child since the walk
    // before, and nothing below it either: what that walk found of the subtree holds.
    const bool unchanged = object.Transform().ShapeChangedIn() < since_;
    // Below a parent that had a node there, such an object without one still has no child and
    // no drawing part.
    if (unchanged && before == kNoNode && parent != kNoNode) return;
    if (unchanged && before != kNoNode) {
        const uint32_t at = AppendSubtree(before_, before, nodes_);
        const Node& last = before_[before_[before].end - 1];
        const uint32_t partsFrom = before_[before].parts;
        const auto partsAt = static_cast<uint32_t>(parts_.size());
        parts_.insert(parts_.end(), partsBefore_.begin() + partsFrom,
                      partsBefore_.begin() + last.parts + last.partCount);
        for (uint32_t i = at; i < nodes_.size(); ++i) {
            nodes_[i].parts = nodes_[i].parts - partsFrom + partsAt;
            from_.push_back(before + (i - at));
        }
        return;
    }
    Graphic* graphic = nullptr;
    const auto first = static_cast<uint32_t>(parts_.size());
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        const DrawRole role = c->DrawRole();
        if (role == DrawRole::None || role == DrawRole::MeshEffect || !c->Alive() ||
            !c->Enabled()) {
            continue;
        }
        if (role != DrawRole::Graphic) {
            parts_.push_back(c);
        } else if (!graphic) {
            graphic = static_cast<Graphic*>(c);
        }
    }
    const auto partCount = static_cast<uint16_t>(parts_.size() - first);
    // An object that draws nothing and holds nothing is left out; one that holds others keeps
    // its node, though it hands its state on unchanged, so that its subtree can be kept whole.
    if (!root && !graphic && partCount == 0 && object.Children().empty()) return;
    const size_t at = nodes_.size();
    nodes_.push_back({&object, graphic, first, partCount, 0});
    from_.push_back(before);
    uint32_t below = 0;
    for (SceneObject* child : object.Children()) Add(*child, false, before, below);
    nodes_[at].end = static_cast<uint32_t>(nodes_.size());
}

void CanvasWalk::Draw(float alpha, DrawList& list, uint32_t& sequence) {
    State state;
    state.alpha = alpha;
    saved_.clear();
    std::vector<Span>& spans = SpansOf(list);
    // Changes marked from here on are after this collection's.
    const uint64_t epoch = NewDrawEpoch();
    const uint64_t everything = EverythingDrawnChangedIn();
    const uint64_t filling = list.Filling();
    const uint64_t lastFilling = list.LastFilling();
    const auto ended = [&](const Saved& saved) {
        Span& span = spans[saved.node];
        span.to = list.At();
        span.sequenceEnd = sequence;
    };
    const auto count = static_cast<uint32_t>(nodes_.size());
    // The objects and graphics are far apart in memory; each is fetched a few nodes before it is
    // drawn.
    constexpr uint32_t kFetchAhead = 8;
    for (uint32_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count) {
            const Node& ahead = nodes_[i + kFetchAhead];
            ahead.object->Transform().PrefetchVersion();
            if (ahead.graphic) ahead.graphic->PrefetchSelf();
        }
        if (i + kFetchAhead / 2 < count && nodes_[i + kFetchAhead / 2].graphic) {
            nodes_[i + kFetchAhead / 2].graphic->Prefetch();
        }
        while (!saved_.empty() && saved_.back().end <= i) {
            ended(saved_.back());
            state = saved_.back().state;
            saved_.pop_back();
        }
        const Node& node = nodes_[i];
        Span& span = spans[i];
        // Nothing below changed since the last filling drew it here from the same state: it
        // stays as it was, and so do the spans inside it.
        if (span.filling == lastFilling && span.epoch > everything &&
            node.object->Transform().DrawChangedIn() < span.epoch && span.from == list.At() &&
            span.sequence == sequence && span.state == state) {
            list.Keep(span.to);
            sequence = span.sequenceEnd;
            for (uint32_t inside = i; inside < node.end; ++inside) spans[inside].filling = filling;
            i = node.end - 1;
            continue;
        }
        span.filling = filling;
        span.epoch = epoch;
        span.from = list.At();
        span.state = state;
        span.sequence = sequence;
        State own = state;
        const RectMask* mask = nullptr;
        bool hidden = false;
        for (uint32_t p = node.parts; p < node.parts + node.partCount; ++p) {
            const Component* c = parts_[p];
            switch (c->DrawRole()) {
                case DrawRole::Canvas: {
                    // Below the root an enabled canvas always lies above, so only the root and
                    // canvases that override sorting set the order.
                    const auto* canvas = static_cast<const Canvas*>(c);
                    if (canvas->OverrideSorting() || i == 0) {
                        own.layer = canvas->SortingLayer();
                        own.order = canvas->SortingOrder();
                    }
                    break;
                }
                case DrawRole::CanvasGroup: {
                    const auto* group = static_cast<const CanvasGroup*>(c);
                    const float mine = std::clamp(group->Alpha(), 0.0f, 1.0f);
                    own.alpha = group->IgnoreParentGroups() ? mine : own.alpha * mine;
                    break;
                }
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
        if (Graphic* graphic = node.graphic; graphic && !hidden && own.alpha > 0.0f) {
            const std::vector<DrawVertex>& placed = graphic->PlacedVertices(own.alpha);
            if (!placed.empty()) {
                list.BeginCommand(SortKey{own.layer, own.order, 0.0f, sequence++},
                                  graphic->BuiltTexture(), graphic->Material(), own.clip);
                // A quad's indices are known without reading the mesh's, which are rarely in
                // cache.
                if (graphic->MeshIsQuads()) {
                    list.AddPlacedQuads(placed, graphic->PlacedStamp());
                } else {
                    list.AddPlaced(placed, graphic->BuiltIndices(), graphic->PlacedStamp());
                }
            }
        }
        if (mask) {
            Rect clip = mask->WorldClip();
            if (own.clip != 0) {
                const Rect& outer = list.Clips()[own.clip];
                clip.min = glm::max(clip.min, outer.min);
                clip.max = glm::max(glm::min(clip.max, outer.max), clip.min);
            }
            own.clip = list.AddClip(clip);
        }
        // The node's own state holds for its subtree; its next sibling gets the parent's again.
        if (node.end > i + 1) {
            saved_.push_back({node.end, i, state});
            state = own;
        } else {
            ended({node.end, i, state});
        }
    }
    while (!saved_.empty()) {
        ended(saved_.back());
        saved_.pop_back();
    }
}

CanvasWalk& CanvasWalks::Of(Scene& scene, Canvas& root) {
    if (&scene != scene_) {
        walks_.clear();
        scene_ = &scene;
    } else if (scene.Shape() != shape_) {
        // The first frame after a change: what was not drawn since the change before goes.
        std::erase_if(walks_, [this](const auto& entry) { return entry.second.shape != shape_; });
    }
    shape_ = scene.Shape();
    Kept& kept = walks_[&root];
    // A canvas made where a forgotten one was is on an object that was made or given the canvas
    // since, which marked it.
    if (const uint64_t since = kept.madeIn; root.Object().Transform().ShapeChangedIn() >= since) {
        kept.madeIn = NewDrawEpoch();
        kept.walk.Make(root.Object(), since);
    }
    kept.shape = shape_;
    return kept.walk;
}

const std::vector<Canvas*>& CanvasWalks::Roots(Scene& scene, const std::vector<Canvas*>& canvases) {
    // A canvas enabled or disabled, and an object shown, hidden or moved, change the shape.
    if (&scene != rootsScene_ || scene.Shape() != rootsShape_) {
        rootsScene_ = &scene;
        rootsShape_ = scene.Shape();
        roots_.clear();
        for (Canvas* canvas : canvases) {
            if (canvas->Object().ActiveInHierarchy() && canvas->IsRoot()) roots_.push_back(canvas);
        }
    }
    return roots_;
}

}  // namespace engine
