// The enabled cameras, sprite renderers, canvases and custom renderers of one scene, kept as they
// are enabled and disabled so that the renderer never walks objects that draw nothing. The lists
// belong to the scene (a scene service), so they go with the run.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Scene;
class Camera;
class SpriteRenderer;
class Canvas;
class CustomRenderer;

struct RenderLists {
    std::vector<Camera*> cameras;
    std::vector<SpriteRenderer*> sprites;
    std::vector<Canvas*> canvases;
    std::vector<CustomRenderer*> custom;  // particles, lines, trails

    // The lists of a scene; empty lists for a scene with nothing enabled.
    static RenderLists& Of(Scene& scene);
};

template <class T>
void ListAdd(std::vector<T*>& list, T* item) {
    for (T* existing : list)
        if (existing == item) return;
    list.push_back(item);
}
template <class T>
void ListRemove(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == item) {
            list.erase(list.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace engine
