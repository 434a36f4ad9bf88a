/*
 * Shows a long list through a small set of reused child objects, with the content's anchored
 * position deciding which items they show. InitChilds has to come first: it measures the item and
 * the view, sizes the content and has UpdateChilds bind the first window. After that OnFrame
 * compares the items recorded in bound_ with the line at the view's edge and recycles children as
 * the content moves. Moves made from code only tween the content, and OnFrame follows them as it
 * follows a drag. The arrow component polls the list for its start line and sends clicks back as
 * line steps.
 */
#include "ui/widgets/ScrollLoop.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace ui {
namespace {

constexpr float kScrollSeconds = 0.5f;

// Below the lower bound gives the lower bound, otherwise above the upper gives the upper: a list
// shorter than its view stays at its start.
float ClampLowFirst(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

void ScrollLoop::Describe(engine::Type<ScrollLoop>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("scrollRect", &ScrollLoop::scrollRect);
    type.Field("gridRect", &ScrollLoop::gridRect);
    type.Field("spacing", &ScrollLoop::spacing, engine::Optional);
    type.Field("axis", &ScrollLoop::axis, engine::Optional);
    type.Field("lineCount", &ScrollLoop::lineCount, engine::Optional);
    type.Method("MoveNext", &ScrollLoop::MoveNext);
    type.Method("MovePrev", &ScrollLoop::MovePrev);
}

// Scrolling on moves vertical content up (y grows) and horizontal content left (x falls), so x is
// negated and the offset grows towards the list's end on both axes.
float ScrollLoop::Offset() const {
    if (!gridRect) return 0;
    const glm::vec2 p = gridRect->Transform().AnchoredPosition();
    return isVertical() ? p.y : -p.x;
}

// The upper bound is lineSize, one past the last line's index, so UpdateChilds clamps again before
// it picks items.
int ScrollLoop::Line(float rounded) const {
    return std::clamp(static_cast<int>(rounded), 0, std::max(lineSize, 0));
}

int ScrollLoop::StartIndex() const {
    // The size along the axis is zero until InitChilds has measured the template; this keeps the
    // division out until then.
    if (Along() == 0) return 0;
    return Line(std::nearbyint(Offset() / Along()));  // halves to even
}
int ScrollLoop::CeilIndex() const { return Along() == 0 ? 0 : Line(std::ceil(Offset() / Along())); }
int ScrollLoop::FloorIndex() const {
    return Along() == 0 ? 0 : Line(std::floor(Offset() / Along()));
}

// Both ends are lines, so index is a line too; it equals an item number only when lineCount is 1.
bool ScrollLoop::IsInner(int index) const {
    const int start = StartIndex();
    return start <= index && index <= start + oneLineCacheCount - 1;
}

glm::vec2 ScrollLoop::ItemPosition(int index) const {
    const int line = index / lineCount;
    const int column = index % lineCount;
    if (isVertical()) {
        return {itemSize.x * column, -(itemSize.y * line) - itemSize.y / 2};
    }
    return {itemSize.x * line + itemSize.x / 2, -(itemSize.y * column)};
}

void ScrollLoop::InitChilds(int count, engine::SceneObject* itemTemplate, Bind bind) {
    if (count == 0 || !itemTemplate) return;
    itemTemplate_ = itemTemplate;
    itemCount = count;
    action = std::move(bind);
    lineCount = std::max(lineCount, 1);
    // Division rounded up: 10 items at three a line make 4 lines, the last one partly filled.
    lineSize = count / lineCount + (count % lineCount ? 1 : 0);
    // Spacing is folded into the item size, so every later use of itemSize is the step from one
    // item to the next.
    itemSize = itemTemplate->Transform().Size() + spacing;

    const glm::vec2 cross{itemSize.x * lineCount, itemSize.y * lineCount};
    engine::Transform& content = gridRect->Transform();
    if (isVertical()) {
        // The last line has no gap after it, so one spacing comes off: 4 lines of 100 with 10
        // between them take 4 * 110 - 10 = 430.
        content.SetSizeDelta({cross.x, itemSize.y * lineSize - spacing.y});
    } else {
        content.SetSizeDelta({itemSize.x * lineSize - spacing.x, cross.y});
    }
    const glm::vec2 view = scrollRect->Object().Transform().Size();
    scrollRectSize = isVertical() ? view.y : view.x;
    oneLineCacheCount = static_cast<int>(std::ceil(scrollRectSize / Along())) + 1;
    totleCacheCount = std::min(lineCount * oneLineCacheCount, count);
    UpdateChilds();
}

void ScrollLoop::Place(engine::SceneObject& child, int index) {
    if (index < 0 || index >= itemCount) return;
    child.SetName("item" + std::to_string(index));
    child.Transform().SetAnchoredPosition(ItemPosition(index));
    // Runs each time a child takes on an item, so the action has to set everything that differs
    // between items; what the child showed before is still on it.
    if (action) action(index, child);
}

void ScrollLoop::UpdateChilds() {
    if (!gridRect || !itemTemplate_) return;
    // A start line counts lines; the children count items.
    const int start = std::clamp(StartIndex() * lineCount, 0, itemCount - totleCacheCount);
    engine::SceneObject& grid = *gridRect;
    std::vector<engine::SceneObject*> kept;
    for (engine::SceneObject* child : grid.Children()) {
        // The template may itself be a child of the grid; it is left out so that it is never bound
        // as an item.
        if (child != itemTemplate_.TryGet()) kept.push_back(child);
    }
    bound_.assign(totleCacheCount, -1);
    for (int k = 0; k < totleCacheCount; ++k) {
        engine::SceneObject* child = k < static_cast<int>(kept.size()) ? kept[k] : nullptr;
        if (!child) {
            child = Spawn(itemTemplate_.TryGet(), &grid);
            // bound_ is then longer than the row of active children, and the size check in OnFrame
            // keeps recycling off.
            if (!child) return;
            kept.push_back(child);
        }
        child->SetActive(true);
        bound_[k] = start + k;
        Place(*child, start + k);
    }
    // Children left from a longer list show nothing now.
    for (size_t k = totleCacheCount; k < kept.size(); ++k) kept[k]->SetActive(false);
}

// Moves at most one child a frame, so a long jump is caught up over several frames. bound_ and the
// sibling order must change together, since the next frame pairs them by position.
void ScrollLoop::OnFrame() {
    if (Along() == 0 || bound_.empty() || !gridRect) return;
    std::vector<engine::SceneObject*>& kept = kept_;
    kept.clear();
    for (engine::SceneObject* child : gridRect->Children()) {
        if (child != itemTemplate_.TryGet() && child->ActiveSelf()) kept.push_back(child);
    }
    if (kept.size() != bound_.size()) return;
    const int floor = FloorIndex();

    const int first = bound_.front();
    // The first child's line lies wholly before the view and an item follows the window. With
    // items 0 to 3 bound and one a line, a floor of 1 turns the child of item 0 into item 4. The
    // window 1 to 4 then fails the backward test below, so the child does not bounce back.
    if (first / lineCount < floor && first + totleCacheCount < itemCount) {
        engine::SceneObject* child = kept.front();
        bound_.erase(bound_.begin());
        bound_.push_back(first + totleCacheCount);
        child->Transform().SetAsLastSibling();
        Place(*child, first + totleCacheCount);
        return;
    }
    const int last = bound_.back();
    if (floor + oneLineCacheCount - 1 < last / lineCount && last - totleCacheCount >= 0) {
        engine::SceneObject* child = kept.back();
        bound_.pop_back();
        bound_.insert(bound_.begin(), last - totleCacheCount);
        child->Transform().SetAsFirstSibling();
        Place(*child, last - totleCacheCount);
    }
}

void ScrollLoop::MoveContent(glm::vec2 to) {
    engine::Transform& content = gridRect->Transform();
    // An earlier move still running would pull the content against the new one, so it is ended
    // first.
    engine::Tweens::Kill(&content);
    engine::Tweens::AnchoredMove(content, to, kScrollSeconds);
}

void ScrollLoop::SetStartIndex(int index) {
    if (!gridRect) return;
    glm::vec2 p = gridRect->Transform().AnchoredPosition();
    if (isVertical()) {
        p.y = ClampLowFirst(itemSize.y * index, 0, itemSize.y * lineSize - scrollRectSize);
    } else {
        p.x = ClampLowFirst(-itemSize.x * index, scrollRectSize - itemSize.x * lineSize, 0);
    }
    MoveContent(p);
}

void ScrollLoop::SetMiddleIndex(int index) {
    if (!gridRect) return;
    const int line = index / lineCount + (index % lineCount ? 1 : 0);
    glm::vec2 p = gridRect->Transform().AnchoredPosition();
    if (isVertical()) {
        p.y = ClampLowFirst(itemSize.y / 2 + itemSize.y * line - scrollRectSize / 2, 0,
                            itemSize.y * lineSize - scrollRectSize);
    } else {
        p.x = ClampLowFirst(-itemSize.x * line + scrollRectSize / 2 - itemSize.x / 2,
                            scrollRectSize - itemSize.x * lineSize, 0);
    }
    MoveContent(p);
    // The tween takes time, so this binds the children for where the content stands now; OnFrame
    // recycles them along the way.
    UpdateChilds();
}

void ScrollLoopArrow::Describe(engine::Type<ScrollLoopArrow>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("scrollLoop", &ScrollLoopArrow::scrollLoop);
    type.Field("left", &ScrollLoopArrow::left);
    type.Field("right", &ScrollLoopArrow::right);
    type.Method("OnClickLeftArrow", &ScrollLoopArrow::OnClickLeftArrow);
    type.Method("OnClickRightArrow", &ScrollLoopArrow::OnClickRightArrow);
}

void ScrollLoopArrow::OnFrame() {
    ScrollLoop* list = scrollLoop.TryGet();
    if (!list || list->ItemCount() == 0) return;
    const int start = list->StartIndex();
    // The last seen values start at -1, so the first frame with items sets the arrow; after that
    // it is touched only when the line changes.
    if (start != start_index) {
        start_index = start;
        if (left) left->SetActive(start > 0);
    }
    const int end = start + list->OneLineCacheCount() - 1;
    if (end != end_index) {
        end_index = end;
        // Lines, so that a list of several items a line hides its arrow at its last line.
        if (right) right->SetActive(end <= list->LineSize());
    }
}

void ScrollLoopArrow::OnClickLeftArrow() {
    // Counts from the line nearest the content at this moment, so a click during a running move
    // steps from there and not from that move's target.
    if (ScrollLoop* list = scrollLoop.TryGet()) list->SetStartIndex(list->StartIndex() - 1);
}

void ScrollLoopArrow::OnClickRightArrow() {
    if (ScrollLoop* list = scrollLoop.TryGet()) list->SetStartIndex(list->StartIndex() + 1);
}

}  // namespace ui
