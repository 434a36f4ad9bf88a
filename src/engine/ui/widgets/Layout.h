// Automatic layout: rows, columns and grids of children, sizes that follow their content, and
// per-child size hints. A layout is worked out again only when one of its inputs changed (its own
// size, which children are active, their sizes and hints); RebuildLayoutNow forces it at once.
#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class Type;

// Size hints for one child of a layout group; a value below 0 is unset.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool ignoreLayout = false;
    glm::vec2 minSize{-1.0f};
    glm::vec2 preferredSize{-1.0f};
    glm::vec2 flexibleSize{-1.0f};
};

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// What an object asks of a layout along an axis (0 horizontal, 1 vertical): its own layout group
// decides, else its graphic's content, overridden by a LayoutElement.
LayoutSizes LayoutSizesOf(const SceneObject& object, int axis);

class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    // What the group needs along an axis, from its children.
    virtual LayoutSizes Measure(int axis) const = 0;
    // Places the children; called only when an input changed.
    virtual void Arrange() = 0;

    void SetDirty() { dirty_ = true; }
    // Arranges now when an input changed (or always, with force); then the groups below.
    void Rebuild(bool force = false);

    void OnEnable() override { dirty_ = true; }
    void OnLateFrame() override;

    glm::vec4 padding{0.0f};  // left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    // The active children that take part, in order.
    void Children(std::vector<SceneObject*>& out) const;
    // Puts a child at pos from the top left of the padding box along axis, with size when > 0.
    static void SetChildAlongAxis(SceneObject& child, int axis, float pos, float size = -1.0f);
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    float PaddingOnAxis(int axis) const {
        return axis == 0 ? padding.x + padding.y : padding.z + padding.w;
    }

private:
    uint64_t Stamp() const;

    bool dirty_ = true;
    uint64_t stamp_ = 0;

protected:
    // The children lists of Stamp and Measure, which run every frame: kept for their room.
    mutable std::vector<SceneObject*> stampChildren_;
    mutable std::vector<SceneObject*> measureChildren_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<HorizontalOrVerticalLayoutGroup>& type);

    LayoutSizes Measure(int axis) const override;
    void Arrange() override;

    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

protected:
    virtual bool IsVertical() const = 0;

private:
    LayoutSizes ChildSizes(const SceneObject& child, int axis) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Type<HorizontalLayoutGroup>& type);

protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Type<VerticalLayoutGroup>& type);

protected:
    bool IsVertical() const override { return true; }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    LayoutSizes Measure(int axis) const override;
    void Arrange() override;

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

private:
    int FlexibleColumns(float width) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to what its content asks for: a label to its text, a list to its rows.
class ContentSizeFitter : public Component {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    void Fit();
    void OnLateFrame() override { Fit(); }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

// Fits and arranges every layout at and below root now, from the top down.
void RebuildLayoutNow(SceneObject& root);

}  // namespace engine
