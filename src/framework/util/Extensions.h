// Small helpers over strings, labels, transforms and images that views use everywhere.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

namespace StringExtend {
// The composite format of str ("{0} of {1}") with args.
template <class... A>
std::string Format(std::string_view str, A&&... args) {
    return fmt::format(fmt::runtime(str), std::forward<A>(args)...);
}
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
inline bool NotNullOrEmpty(std::string_view text) { return !text.empty(); }
}  // namespace StringExtend

// The rolling digits of a label: each character in turn shows "0" to "9" and then itself, one step
// a frame, the characters not reached yet showing "?". A text of n characters takes 11 × n frames.
namespace TextExtend {
// Runs on the label itself and ends with it.
engine::RoutineHandle PlayRollAnim(engine::Text& label, std::string str);
engine::Routine GetRollAnimEnumerator(engine::Text& label, std::string str);
// Every call of the answer is a fresh run of the animation.
std::function<engine::Routine()> GetRollAnimEnumerable(engine::Text& label, std::string str);
}  // namespace TextExtend

namespace TransformExtend {
// Destroys every child, the last first.
void DestoryAllChild(engine::Transform* transform);
// Visits every child, the last first.
void ForeachChild(engine::Transform* transform,
                  const std::function<void(engine::Transform&)>& action);
// Exactly count children of grid show: the existing ones first, then clones of the first child;
// any beyond count are hidden. Nothing without a first child to clone.
void UpdateChild(engine::Transform* grid, int count,
                 const std::function<void(int, engine::Transform&)>& updater);
// Each direct child's component T, in child order; children without one are skipped.
template <class T>
std::vector<T*> GetChilds(engine::Transform* transform) {
    std::vector<T*> found;
    if (!transform) return found;
    for (size_t i = 0; i < transform->ChildCount(); ++i) {
        if (T* component = transform->Child(i).Object().GetComponent<T>()) {
            found.push_back(component);
        }
    }
    return found;
}
}  // namespace TransformExtend

namespace SpriteExtend {
// Keeps the image's sprite when there is no new one.
inline void SetSprite(engine::Image* image, engine::SpriteRef sprite) {
    if (image && sprite) image->SetSprite(std::move(sprite));
}
}  // namespace SpriteExtend

}  // namespace framework
