/*
 * Animates a label so that its characters roll through the digits one after another, and walks,
 * clears or resizes the children of a transform. The roll splits the text into UTF-8 characters,
 * then rebuilds the whole label text for each step. The child helpers do nothing for a null
 * transform.
 */
#include "framework/util/Extensions.h"

#include "engine/Runtime.h"

namespace framework {
namespace TextExtend {
namespace {

// The characters of a text, each a whole UTF-8 sequence.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: "¥5" is C2 A5 35, so C2 takes two bytes and 35 one,
        // giving two characters. A sequence cut off at the end yields the bytes that are left.
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string Joined(const std::vector<std::string>& characters) {
    std::string out;
    for (const auto& c : characters) out += c;
    return out;
}

}  // namespace

// Each character takes eleven frames, ten digits and then its own value: "42" shows "0?" to "9?",
// "4?", "40" to "49", "42". An empty text leaves the label untouched. The label is held by
// reference and must outlive the routine.
engine::Routine GetRollAnimEnumerator(engine::Text& label, std::string str) {
    const std::vector<std::string> target = Characters(str);
    std::vector<std::string> shown(target.size(), "?");
    for (size_t k = 0; k < target.size(); ++k) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            shown[k] = std::string(1, digit);
            label.SetText(Joined(shown));
            co_await engine::NextFrame();
        }
        shown[k] = target[k];
        label.SetText(Joined(shown));
        co_await engine::NextFrame();
    }
}

engine::RoutineHandle PlayRollAnim(engine::Text& label, std::string str) {
    return label.StartRoutine(GetRollAnimEnumerator(label, std::move(str)));
}

// Each call of the returned function starts a fresh roll from the first character.
std::function<engine::Routine()> GetRollAnimEnumerable(engine::Text& label, std::string str) {
    engine::Ref<engine::Text> owner(&label);
    return [owner, str] { return GetRollAnimEnumerator(*owner, str); };
}

}  // namespace TextExtend

namespace TransformExtend {

void DestoryAllChild(engine::Transform* transform) {
    if (!transform) return;
    auto& scene = engine::Runtime::Current().World();
    // Going from last to first keeps the remaining indices valid even if a child leaves the list
    // at once.
    for (size_t i = transform->ChildCount(); i-- > 0;) scene.Destroy(transform->Child(i).Object());
}

void ForeachChild(engine::Transform* transform,
                  const std::function<void(engine::Transform&)>& action) {
    if (!transform) return;
    for (size_t i = transform->ChildCount(); i-- > 0;) action(transform->Child(i));
}

void UpdateChild(engine::Transform* grid, int count,
                 const std::function<void(int, engine::Transform&)>& updater) {
    if (!grid || grid->ChildCount() == 0) return;
    engine::SceneObject& original = grid->Child(0).Object();
    // Taken before cloning: with 3 children, a count of 5 reuses 0 to 2 and clones 3 and 4, while
    // a count of 1 hides 1 and 2.
    const int existing = static_cast<int>(grid->ChildCount());
    for (int j = 0; j < count && j < existing; ++j) {
        engine::Transform& child = grid->Child(static_cast<size_t>(j));
        child.Object().SetActive(true);
        if (updater) updater(j, child);
    }
    auto& loader = engine::Runtime::Current().Loader();
    for (int j = existing; j < count; ++j) {
        // Child 0 has already been through updater here, so the copy is made from its updated
        // state.
        engine::SceneObject* clone = loader.Clone(original, &grid->Object());
        clone->SetActive(true);
        if (updater) updater(j, clone->Transform());
    }
    for (int j = count; j < existing; ++j) {
        grid->Child(static_cast<size_t>(j)).Object().SetActive(false);
    }
}

}  // namespace TransformExtend
}  // namespace framework
