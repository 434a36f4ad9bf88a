// The base of components that write their own geometry into the draw list: particle systems, lines
// and trails. An enabled one is drawn by every camera that sees its object's layer; one that sits
// under an overlay canvas is drawn with that canvas instead, so effects inside windows show above
// the shop floor. Its sorting layer and order place it among sprites and canvases.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

template <class T>
class Type;
class DrawList;

class CustomRenderer : public Component {
public:
    static void Describe(Type<CustomRenderer>& type);

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // True when the object lies under an overlay canvas (the renderer asks once per frame).
    bool UnderOverlayCanvas() const;

    // Adds this renderer's commands in world space; the renderer calls this.
    virtual void Draw(DrawList& list, uint32_t sequence) const = 0;

    // Subclasses that override these call them first.
    void OnEnable() override;
    void OnDisable() override;

protected:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
