/*
 * Places the children of a UI object in a row, a column or a grid, and sizes objects to their
 * content. Sizes flow up and positions flow down: LayoutSizesOf asks an object's group to Measure,
 * which asks the same of its children, and Arrange then writes sizes and positions into the child
 * transforms. Rebuild ties the two together: it compares a hash of the inputs with the one stored
 * after the last Arrange, arranges when they differ, and goes on to the fitters and groups of the
 * direct children. It runs from OnLateFrame, after a Fit on the same object, or by force from
 * RebuildLayoutNow.
 */
#include "engine/ui/widgets/Layout.h"

#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Multiplying after the xor makes the order of the values count, so two children that swap places
// change the hash.
void Mix(uint64_t& h, uint64_t v) { h = (h ^ v) * 1099511628211ull; }
// Hashes the bit pattern, so even the smallest change of a float counts, and 0.0 and -0.0 count as
// different.
void Mix(uint64_t& h, float v) { Mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }

// A disabled element is treated as absent, so neither its hints nor its ignoreLayout flag has any
// effect.
const LayoutElement* ElementOf(const SceneObject& object) {
    const LayoutElement* e = object.GetComponent<LayoutElement>();
    return e && e->IsActiveAndEnabled() ? e : nullptr;
}

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout, Optional);
    type.Field("minSize", &LayoutElement::minSize, Optional);
    type.Field("preferredSize", &LayoutElement::preferredSize, Optional);
    type.Field("flexibleSize", &LayoutElement::flexibleSize, Optional);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding, Optional);
    type.Field("childAlignment", &LayoutGroup::childAlignment, Optional);
}

void HorizontalOrVerticalLayoutGroup::Describe(Type<HorizontalOrVerticalLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing, Optional);
    type.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth, Optional);
    type.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight,
               Optional);
    type.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth,
               Optional);
    type.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight,
               Optional);
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::cellSize, Optional);
    type.Field("spacing", &GridLayoutGroup::spacing, Optional);
    type.Field("startCorner", &GridLayoutGroup::startCorner, Optional);
    type.Field("startAxis", &GridLayoutGroup::startAxis, Optional);
    type.Field("constraint", &GridLayoutGroup::constraint, Optional);
    type.Field("constraintCount", &GridLayoutGroup::constraintCount, Optional);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit, Optional);
    type.Field("verticalFit", &ContentSizeFitter::verticalFit, Optional);
}

// An active group hides the graphic on the same object, and a graphic supplies a preferred size
// but no minimum. Hints replace the values axis by axis and one by one, so an element may set the
// minimum alone and leave the rest to the content.
LayoutSizes LayoutSizesOf(const SceneObject& object, int axis) {
    LayoutSizes sizes;
    const LayoutGroup* group = object.GetComponent<LayoutGroup>();
    if (group && group->IsActiveAndEnabled()) {
        sizes = group->Measure(axis);
    } else if (const Graphic* graphic = object.GetComponent<Graphic>();
               graphic && graphic->IsActiveAndEnabled()) {
        sizes.preferred = graphic->PreferredSize()[axis];
    }
    if (const LayoutElement* e = ElementOf(object)) {
        if (e->minSize[axis] >= 0.0f) sizes.min = e->minSize[axis];
        if (e->preferredSize[axis] >= 0.0f) sizes.preferred = e->preferredSize[axis];
        if (e->flexibleSize[axis] >= 0.0f) sizes.flexible = e->flexibleSize[axis];
    }
    // Arrange blends from min to preferred and clamps between them, so preferred must not be the
    // smaller. A text that prefers 50 with a minimum hint of 80 ends up preferring 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Refills the caller's list, so a kept vector can be passed again and again without growing by old
// entries.
void LayoutGroup::Children(std::vector<SceneObject*>& out) const {
    out.clear();
    for (SceneObject* child : Object().Children()) {
        if (!child->Alive() || !child->ActiveInHierarchy()) continue;
        if (const LayoutElement* e = ElementOf(*child); e && e->ignoreLayout) continue;
        out.push_back(child);
    }
}

// Reads the anchor as a cell of a 3 by 3 table, row by row, and gives 0, 0.5 or 1. Value 5 yields
// 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Shares out the free space by the alignment. With a size of 200, padding of 10 on both sides and
// 100 required, 80 is left; centred, the start is 10 + 80 * 0.5 = 50. When the children need more
// than there is, the free space is negative and a centred block sticks out on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    const float available = Transform().Size()[axis];
    const float start = axis == 0 ? padding.x : padding.z;
    return start + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, int axis, float pos, float size) {
    engine::Transform& t = child.Transform();
    if (!t.IsRect()) t.SetIsRect(true);
    // Both anchors go to the parent's top left corner before the size is written: with the anchors
    // together, the size delta is the size itself, and positions count from that corner.
    t.SetAnchorMin({0.0f, 1.0f});
    t.SetAnchorMax({0.0f, 1.0f});
    if (size >= 0.0f) {
        glm::vec2 delta = t.SizeDelta();
        delta[axis] = size;
        t.SetSizeDelta(delta);
    } else {
        // A negative size means the child keeps its own, which is still needed below to find the
        // pivot.
        size = t.Size()[axis];
    }
    glm::vec2 position = t.AnchoredPosition();
    // The anchored position is that of the pivot, and y points up while pos counts down. At pos 10
    // with size 40 and a centred pivot, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30.
    position[axis] = axis == 0 ? pos + size * t.Pivot().x : -pos - size * (1.0f - t.Pivot().y);
    t.SetAnchoredPosition(position);
}

// Hashes what Arrange depends on outside the group's own fields. Padding, spacing and the like are
// not mixed in, so changing one of them alone takes SetDirty or a forced Rebuild to show.
uint64_t LayoutGroup::Stamp() const {
    uint64_t h = 14695981039346656037ull;
    const glm::vec2 size = Transform().Size();
    Mix(h, size.x);
    Mix(h, size.y);
    std::vector<SceneObject*>& children = stampChildren_;
    Children(children);
    for (SceneObject* child : children) {
        Mix(h, reinterpret_cast<uintptr_t>(child));
        const glm::vec2 s = child->Transform().Size();
        Mix(h, s.x);
        Mix(h, s.y);
        for (int axis = 0; axis < 2; ++axis) {
            // For a child with a group of its own this measures the whole nested layout, so a
            // change deep down reaches the groups above it.
            const LayoutSizes l = LayoutSizesOf(*child, axis);
            Mix(h, l.min);
            Mix(h, l.preferred);
            Mix(h, l.flexible);
        }
    }
    return h;
}

void LayoutGroup::Rebuild(bool force) {
    if (!IsActiveAndEnabled()) return;
    // The hash is the costly part and comes last, so a dirty or forced group skips it. When
    // nothing changed the groups below are not visited from here; they have their own OnLateFrame.
    if (!force && !dirty_ && Stamp() == stamp_) return;
    Arrange();
    dirty_ = false;
    // Taken after Arrange, because Arrange changes child sizes that are part of the hash. A stamp
    // from before would differ at the next call and arrange again for nothing.
    stamp_ = Stamp();
    // Walks the object's full child list, so a child that ignores this layout still has its own
    // fitter and group brought up to date. The fitter goes first, since the group arranges inside
    // the size it sets.
    for (SceneObject* child : Object().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (auto* fitter = child->GetComponent<ContentSizeFitter>()) fitter->Fit();
        if (auto* group = child->GetComponent<LayoutGroup>()) group->Rebuild(force);
    }
}

void LayoutGroup::OnLateFrame() { Rebuild(); }

// A child whose size is not controlled is rigid: its current size is both minimum and preferred.
// Force expand then gives it a flexible share of at least 1, which widens its cell but not the
// child.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const SceneObject& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutSizesOf(child, axis);
    } else {
        sizes.min = sizes.preferred = child.Transform().Size()[axis];
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(int axis) const {
    const float pad = PaddingOnAxis(axis);
    // True when axis runs across the line of children: the vertical axis of a row, or the
    // horizontal axis of a column. Across, the largest child decides; along, the sizes add up.
    const bool across = IsVertical() != (axis == 1);
    LayoutSizes total{pad, pad, 0.0f};
    std::vector<SceneObject*>& children = measureChildren_;
    Children(children);
    for (SceneObject* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(s.min + pad, total.min);
            total.preferred = std::max(s.preferred + pad, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added a spacing after every child, one too many. Three children of 50 with spacing
    // 10 come to 180, less 10 is 170. An empty group added none, so nothing is taken off.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    // A local list, since Measure below refills measureChildren_ while this one is in use.
    std::vector<SceneObject*> children;
    Children(children);
    // Widths are written before heights are measured, because a height can depend on the width: a
    // nested flexible grid counts its rows from its current width.
    for (int axis = 0; axis < 2; ++axis) {
        const float size = Transform().Size()[axis];
        const bool control = axis == 0 ? childControlWidth : childControlHeight;
        const bool across = IsVertical() != (axis == 1);
        const float alignment = AlignmentOnAxis(axis);
        if (across) {
            const float inner = size - PaddingOnAxis(axis);
            for (SceneObject* child : children) {
                const LayoutSizes s = ChildSizes(*child, axis);
                // A flexible child fills the inner space, while others stop at their preferred
                // size. With 200 less 20 of padding, a child that prefers 80 gets 180 if flexible
                // and 80 if not.
                const float space =
                    std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
                const float start = StartOffset(axis, space);
                if (control) {
                    SetChildAlongAxis(*child, axis, start, space);
                } else {
                    // The child keeps its size and is aligned within the space it was given.
                    const float inCell = (space - child->Transform().Size()[axis]) * alignment;
                    SetChildAlongAxis(*child, axis, start + inCell);
                }
            }
            continue;
        }
        const LayoutSizes total = Measure(axis);
        float pos = axis == 0 ? padding.x : padding.z;
        float perFlexible = 0.0f;
        const float surplus = size - total.preferred;
        if (surplus > 0.0f) {
            if (total.flexible == 0.0f) {
                // With no flexible child to take the surplus, the whole line moves by the
                // alignment. StartOffset adds the padding itself, so it is taken out of the total
                // first.
                pos = StartOffset(axis, total.preferred - PaddingOnAxis(axis));
            } else {
                // For a size of 300 and a preferred total of 200, flexible shares of 1 and 3 make
                // 25 per unit, so the children grow by 25 and 75.
                perFlexible = surplus / total.flexible;
            }
        }
        float minToPreferred = 0.0f;
        // When space is short, each child shrinks by the same fraction of its own range. A size of
        // 150 between a minimum of 100 and a preferred 200 gives 0.5. Equal totals would divide by
        // zero, and then min already is the preferred size.
        if (total.min != total.preferred) {
            minToPreferred =
                std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
        }
        for (SceneObject* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis);
            const float childSize =
                s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
            if (control) {
                SetChildAlongAxis(*child, axis, pos, childSize);
            } else {
                const float inCell = (childSize - child->Transform().Size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, pos + inCell);
            }
            // Advances by the cell, not by the child's own size, so an uncontrolled child cannot
            // shift its neighbours.
            pos += childSize + spacing;
        }
    }
}

// Columns have one spacing fewer than cells, so one is added before dividing: 320 wide with cells
// of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding down
// to one column less.
int GridLayoutGroup::FlexibleColumns(float width) const {
    return std::max(1, static_cast<int>(std::floor((width - PaddingOnAxis(0) + spacing.x + 0.001f) /
                                                   (cellSize.x + spacing.x))));
}

LayoutSizes GridLayoutGroup::Measure(int axis) const {
    std::vector<SceneObject*>& children = measureChildren_;
    Children(children);
    const int n = static_cast<int>(children.size());
    const int count = std::max(1, constraintCount);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCells = preferredCells = count;
        } else if (constraint == GridConstraint::FixedRowCount) {
            // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            minCells = preferredCells = (n + count - 1) / count;
        } else {
            // Prefers a roughly square grid, such as 3 columns for 7 children, but can shrink to a
            // single column.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCells = (n + count - 1) / count;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minCells = count;
        } else {
            // The height follows from the current width, so the width has to be settled before
            // this axis is measured.
            const int columns = FlexibleColumns(Transform().Size().x);
            minCells = std::max(1, (n + columns - 1) / columns);
        }
        preferredCells = minCells;
    }
    auto extent = [&](int cells) {
        return PaddingOnAxis(axis) + (cellSize[axis] + spacing[axis]) * cells - spacing[axis];
    };
    return {extent(minCells), extent(preferredCells), 0.0f};
}

void GridLayoutGroup::Arrange() {
    std::vector<SceneObject*> children;
    Children(children);
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::vec2 size = Transform().Size();
    const int count = std::max(1, constraintCount);
    int columns = 1, rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = (n + count - 1) / count;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = (n + count - 1) / count;
    } else {
        columns = FlexibleColumns(size.x);
        rows = std::max(
            1, static_cast<int>(std::floor((size.y - PaddingOnAxis(1) + spacing.y + 0.001f) /
                                           (cellSize.y + spacing.y))));
    }
    // The corner's value holds two flags: the remainder says right, the quotient says lower.
    // LowerRight is 3 and sets both.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    // perLine is how many children fill a line before the next begins; the actual counts are
    // capped by what the children occupy, so that a part-filled grid is aligned by its used cells.
    int perLine, actualColumns, actualRows;
    if (startAxis == GridAxis::Horizontal) {
        perLine = columns;
        actualColumns = std::clamp(columns, 1, n);
        actualRows = std::clamp(rows, 1, (n + perLine - 1) / perLine);
    } else {
        perLine = rows;
        actualRows = std::clamp(rows, 1, n);
        actualColumns = std::clamp(columns, 1, (n + perLine - 1) / perLine);
    }
    const glm::vec2 required{actualColumns * cellSize.x + (actualColumns - 1) * spacing.x,
                             actualRows * cellSize.y + (actualRows - 1) * spacing.y};
    const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x = startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the cell index within the used cells. With 5 children in 3 columns, child 3 is
        // at x 0, y 1, and starting from the right moves it to x 2.
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

// Reads what the object's own content asks for, and leaves an unconstrained axis at its current
// size.
void ContentSizeFitter::Fit() {
    if (!IsActiveAndEnabled()) return;
    engine::Transform& t = Transform();
    glm::vec2 size = t.Size();
    const FitMode fits[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        const LayoutSizes s = LayoutSizesOf(Object(), axis);
        size[axis] = fits[axis] == FitMode::MinSize ? s.min : s.preferred;
    }
    if (size != t.Size()) t.SetSize(size);
    // The group on this object arranges right away inside the new size; its stamp decides whether
    // there is anything to do.
    if (auto* group = GetComponent<LayoutGroup>()) group->Rebuild();
}

// Passes through objects without a group until it meets one, fitting on the way down so that each
// group arranges in its final size.
void RebuildLayoutNow(SceneObject& root) {
    if (!root.ActiveInHierarchy()) return;
    if (auto* fitter = root.GetComponent<ContentSizeFitter>()) fitter->Fit();
    if (auto* group = root.GetComponent<LayoutGroup>()) {
        group->Rebuild(true);
        return;  // the group rebuilds what lies below it
    }
    for (SceneObject* child : root.Children()) RebuildLayoutNow(*child);
}

}  // namespace engine
