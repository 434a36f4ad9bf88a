// A long list of equal-sized items in a scroll view that keeps only the visible lines plus one
// as scene objects: a child that leaves one end is bound to the next item and moved to the other
// end. Items stand in lines of lineCount along the scroll axis; the owning view gives the count,
// the template and the bind action, and the list never knows what an item shows.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/types/Fields.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <functional>
#include <vector>

namespace ui {

class ScrollLoop : public framework::GameBehaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    using Bind = std::function<void(int index, engine::SceneObject& item)>;

    static void Describe(engine::Type<ScrollLoop>& type);

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::SceneObject> gridRect;
    glm::vec2 spacing{0.0f};
    Axis axis = Axis::Vertical;
    int lineCount = 1;

    void InitChilds(int count, engine::SceneObject* itemTemplate, Bind bind);
    void SetMiddleIndex(int index);
    void SetStartIndex(int index);
    void MoveNext() { SetStartIndex(StartIndex() + 1); }
    void MovePrev() { SetStartIndex(StartIndex() - 1); }
    bool IsInner(int index) const;
    void UpdateChilds();

    // Lines, read from where the content stands.
    int StartIndex() const;
    int CeilIndex() const;
    int FloorIndex() const;
    int EndIndex() const { return StartIndex() + oneLineCacheCount - 1; }
    int MaxIndex() const { return oneLineCacheCount - 1; }
    int ItemCount() const { return itemCount; }
    int LineSize() const { return lineSize; }
    int OneLineCacheCount() const { return oneLineCacheCount; }
    int TotleCacheCount() const { return totleCacheCount; }
    glm::vec2 ItemSize() const { return itemSize; }
    // Where item i stands in the content.
    glm::vec2 ItemPosition(int index) const;

    void OnFrame() override;

private:
    bool isVertical() const { return axis == Axis::Vertical; }
    float Along() const { return isVertical() ? itemSize.y : itemSize.x; }
    float Offset() const;
    int Line(float rounded) const;
    void Place(engine::SceneObject& child, int index);
    void MoveContent(glm::vec2 to);

    engine::Ref<engine::SceneObject> itemTemplate_;
    Bind action;
    int itemCount = 0;
    int lineSize = 0;
    glm::vec2 itemSize{0.0f};
    float scrollRectSize = 0;
    int oneLineCacheCount = 0;
    int totleCacheCount = 0;
    // The item each kept child shows, by child order.
    std::vector<int> bound_;
    std::vector<engine::SceneObject*> kept_;  // OnFrame's list of children, kept for its room
};

// Previous and next arrows that step a looping list by one line and hide at its ends.
class ScrollLoopArrow : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ScrollLoopArrow>& type);

    engine::Ref<ScrollLoop> scrollLoop;
    engine::Ref<engine::SceneObject> left;
    engine::Ref<engine::SceneObject> right;
    int start_index = -1;
    int end_index = -1;

    void OnFrame() override;
    void OnClickLeftArrow();
    void OnClickRightArrow();
};

}  // namespace ui
