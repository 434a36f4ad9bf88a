/*
 * Reads animation clips from XML and plays them on a tree of scene objects. Read turns each track
 * into keys in time order and sorts the events; Bind then finds the object each track moves, and
 * Sample writes the values for a given time to those objects. ClipPlayer ties these together:
 * Start binds and shows the first pose, and Advance moves the time, fires the events it passed and
 * samples again. Tracks and targets are matched by index, so targets must come from a Bind of the
 * same clip.
 */
#include "engine/fx/AnimationClip.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/ui/Graphic.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct PropertyName {
    std::string_view name;
    AnimatedProperty property;
};
// The spellings a track's property attribute may have; Read refuses a clip that uses another.
constexpr PropertyName PropertyNames[] = {
    {"localPosition", AnimatedProperty::LocalPosition},
    {"localScale", AnimatedProperty::LocalScale},
    {"rotation", AnimatedProperty::Rotation},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
    {"sprite", AnimatedProperty::Sprite},
    {"active", AnimatedProperty::Active},
};

// Packs the text into the key: vectors and colours fill the components of value, a single number
// or a flag goes into x, and a sprite has its own field. Apply unpacks them by the same property.
// False makes Read refuse the whole clip.
bool ReadValue(AnimatedProperty property, std::string_view text, AnimationKey& key,
               Assets& assets) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale: {
            // The third number starts at 1 for a scale and 0 for a position, for keys that give
            // only two.
            float parts[3] = {0.0f, 0.0f, property == AnimatedProperty::LocalScale ? 1.0f : 0.0f};
            std::string spaced(text);
            // Keys are separated by spaces, so the numbers inside one are written with commas and
            // spaced out only here.
            std::replace(spaced.begin(), spaced.end(), ',', ' ');
            if (!detail::ParseFloats(spaced, parts, 3) && !detail::ParseFloats(spaced, parts, 2))
                return false;
            key.value = {parts[0], parts[1], parts[2], 0.0f};
            return true;
        }
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Alpha:
            return detail::ParseFloats(text, &key.value.x, 1);
        case AnimatedProperty::Color: {
            auto color = Color::FromHex(text);
            if (!color) return false;
            key.value = {color->r, color->g, color->b, color->a};
            return true;
        }
        case AnimatedProperty::Sprite:
            key.sprite = assets.Load<Sprite>(text);
            return key.sprite != nullptr;
        case AnimatedProperty::Active:
            if (text != "true" && text != "false") return false;
            key.value.x = text == "true" ? 1.0f : 0.0f;
            return true;
    }
    return false;
}

// The two keys around time and how far between them.
template <class F>
void Around(const std::vector<AnimationKey>& keys, float time, F&& use) {
    // Outside the keyed range the nearest key holds, passed as both ends. The list must not be
    // empty, which Read ensures by refusing a track without keys.
    if (time <= keys.front().time || keys.size() == 1) return use(keys.front(), keys.front(), 0.0f);
    if (time >= keys.back().time) return use(keys.back(), keys.back(), 0.0f);
    // Finds the first key later than time; the returns above guarantee one on each side. With keys
    // at 0, 1 and 3 and time 2, a is the key at 1, b the key at 3, and the fraction is (2 - 1) / 2
    // = 0.5. Where two inner keys share a time, the second applies from that moment, which makes a
    // jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& a = *(next - 1);
    const AnimationKey& b = *next;
    const float span = b.time - a.time;
    use(a, b, span > 0.0f ? (time - a.time) / span : 0.0f);
}

void Apply(const AnimationTrack& track, SceneObject& target, float time) {
    Around(track.keys, time, [&](const AnimationKey& a, const AnimationKey& b, float t) {
        // A straight blend of each component; sprites and flags below ignore it and use key a.
        const glm::vec4 v = a.value + (b.value - a.value) * t;
        engine::Transform& transform = target.Transform();
        switch (track.property) {
            case AnimatedProperty::LocalPosition:
                transform.SetLocalPosition(glm::vec3(v));
                break;
            case AnimatedProperty::LocalScale:
                transform.SetLocalScale(glm::vec3(v));
                break;
            case AnimatedProperty::Rotation:
                // Degrees about the z axis, blended as plain numbers: halfway from 350 to 10 is
                // 180, so a track that should cross the full turn writes 370 instead of 10.
                transform.SetLocalRotation(glm::angleAxis(glm::radians(v.x), glm::vec3(0, 0, 1)));
                break;
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha: {
                // An alpha track changes only the opacity and keeps the red, green and blue found
                // on the component. A SpriteRenderer is preferred to a Graphic; an object with
                // neither is left alone.
                const bool alphaOnly = track.property == AnimatedProperty::Alpha;
                if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
                    const Color was = sprite->Color();
                    sprite->SetColor(alphaOnly ? was.WithAlpha(v.x) : Color{v.x, v.y, v.z, v.w});
                } else if (auto* graphic = target.GetComponent<Graphic>()) {
                    const Color was = graphic->Color();
                    graphic->SetColor(alphaOnly ? was.WithAlpha(v.x) : Color{v.x, v.y, v.z, v.w});
                }
                break;
            }
            case AnimatedProperty::Sprite:
                if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
                    // Sprites cannot be blended, so each holds until the next key's time. It is
                    // set only when it differs.
                    if (sprite->GetSprite() != a.sprite) sprite->SetSprite(a.sprite);
                }
                break;
            case AnimatedProperty::Active: {
                const bool active = a.value.x > 0.5f;
                if (target.ActiveSelf() != active) target.SetActive(active);
                break;
            }
        }
    });
}

}  // namespace

// Stops at the first mistake, with its place and cause in error, and returns nullptr.
std::shared_ptr<AnimationClip> AnimationClip::Read(const pugi::xml_node& node, const Where& where,
                                                   Assets& assets, std::string& error) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = node.attribute("name").as_string();
    clip->length = node.attribute("length").as_float(0.0f);
    clip->loop = node.attribute("loop").as_bool(false);
    for (const pugi::xml_node& child : node.children()) {
        const std::string_view kind = child.name();
        if (kind == "Track") {
            AnimationTrack track;
            track.path = child.attribute("path").as_string();
            const std::string_view property = child.attribute("property").as_string();
            auto named = std::find_if(std::begin(PropertyNames), std::end(PropertyNames),
                                      [&](const PropertyName& p) { return p.name == property; });
            if (named == std::end(PropertyNames)) {
                error = fmt::format("{}: unknown animated property '{}'", where(child), property);
                return nullptr;
            }
            track.property = named->property;
            const std::string_view keys = child.attribute("keys").as_string();
            size_t i = 0;
            while (i < keys.size()) {
                while (i < keys.size() && keys[i] == ' ') ++i;
                const size_t start = i;
                while (i < keys.size() && keys[i] != ' ') ++i;
                if (i == start) break;
                const std::string_view word = keys.substr(start, i - start);
                // A key is its time, a colon and its value, split at the first colon. "0:0,0
                // 0.5:10,20" on a position track gives (0, 0, 0) at time 0 and (10, 20, 0) at 0.5.
                // Times may repeat but not fall, because Around searches them as a sorted list.
                const size_t colon = word.find(':');
                AnimationKey key;
                if (colon == std::string_view::npos ||
                    !detail::ParseFloats(word.substr(0, colon), &key.time, 1) ||
                    !ReadValue(track.property, word.substr(colon + 1), key, assets) ||
                    (!track.keys.empty() && key.time < track.keys.back().time)) {
                    error = fmt::format("{}: bad key '{}' for {}", where(child), word, property);
                    return nullptr;
                }
                track.keys.push_back(std::move(key));
            }
            if (track.keys.empty()) {
                error = fmt::format("{}: a track without keys", where(child));
                return nullptr;
            }
            // A clip lasts at least until its last key: a length of 1 with a key at 1.5 becomes
            // 1.5.
            clip->length = std::max(clip->length, track.keys.back().time);
            clip->tracks.push_back(std::move(track));
        } else if (kind == "Event") {
            AnimationEvent event{child.attribute("time").as_float(0.0f),
                                 child.attribute("method").as_string(),
                                 child.attribute("arg").as_string()};
            if (event.method.empty()) {
                error = fmt::format("{}: an event without a method", where(child));
                return nullptr;
            }
            clip->events.push_back(std::move(event));
        } else {
            error = fmt::format("{}: unknown element '{}' in a clip", where(child), kind);
            return nullptr;
        }
    }
    // FireEvents stops at the first event past its span, so it needs them in time order. The
    // stable sort keeps events of equal time in the order they were written.
    std::stable_sort(
        clip->events.begin(), clip->events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

void AnimationClip::Bind(SceneObject& root, std::vector<Ref<SceneObject>>& targets) const {
    targets.resize(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].path.empty()) {
            targets[i] = &root;
        } else {
            engine::Transform* found = root.Transform().Find(tracks[i].path);
            // A path that finds nothing leaves an empty reference, which keeps the indices in step
            // with the tracks; Sample passes over it, as it does over an object destroyed since.
            targets[i] = found ? &found->Object() : nullptr;
        }
    }
}

void AnimationClip::Sample(const std::vector<Ref<SceneObject>>& targets, float time) const {
    for (size_t i = 0; i < tracks.size() && i < targets.size(); ++i) {
        if (SceneObject* target = targets[i].TryGet()) Apply(tracks[i], *target, time);
    }
}

// The span includes from but leaves out to, unless throughEnd is set. Steps from 0 to 0.5 and from
// 0.5 to 1 therefore fire an event at 0.5 once, in the second step.
void AnimationClip::FireEvents(SceneObject& root, float from, float to, bool throughEnd) const {
    for (const AnimationEvent& event : events) {
        if (event.time < from) continue;
        if (event.time > to || (event.time == to && !throughEnd)) break;
        const Args args = event.arg.empty() ? Args{} : Args{std::string(event.arg)};
        if (!root.SendMessage(event.method, args)) {
            Log::Error("animation '{}' on '{}': no component has the method '{}'", name,
                       root.Path(), event.method);
        }
    }
}

void ClipPlayer::Start(std::shared_ptr<const AnimationClip> clip, SceneObject& root, float time) {
    clip_ = std::move(clip);
    time_ = time;
    if (!clip_) return;
    clip_->Bind(root, targets_);
    // Shows the pose at the starting time without waiting for the next Advance.
    Sample();
}

void ClipPlayer::Sample() const {
    if (!clip_) return;
    const float length = clip_->length;
    float at = time_;
    // time_ itself is never wrapped here: a looping clip of length 2 at time 5 is sampled at 1,
    // while one that does not loop holds its pose at the end.
    if (clip_->loop && length > 0.0f) {
        at = std::fmod(time_, length);
    } else {
        at = std::min(time_, length);
    }
    clip_->Sample(targets_, at);
}

// Returns whether the player still has something to play. Without looping, events fire only in
// steps that begin before the clip's length; a step from exactly 0 also counts, so that a clip of
// length 0 can fire its events.
bool ClipPlayer::Advance(SceneObject& root, float seconds) {
    if (!clip_) return false;
    // Held here: an event may stop the clip or start another.
    const std::shared_ptr<const AnimationClip> clip = clip_;
    const float length = clip->length;
    const float from = time_;
    const float to = from + seconds;
    // Stored before any event fires, so that an event which starts another clip keeps the time it
    // sets.
    time_ = to;
    if (clip->loop && length > 0.0f) {
        // Events of every cycle passed, each cycle from its own start.
        constexpr int MaxCyclesPerStep = 64;
        float a = from;
        // Each pass covers one cycle or the part of it within the step: with length 1, a step from
        // 0.75 to 2.25 fires the spans 0.75 to 1, 0 to 1 and 0 to 0.25. The cap bounds the work
        // when a step is very long for the clip; time_ has still moved the whole way.
        for (int cycle = 0; a < to && cycle < MaxCyclesPerStep; ++cycle) {
            const float start = std::floor(a / length) * length;
            const float end = std::min(to, start + length);
            clip->FireEvents(root, a - start, end - start);
            a = end;
        }
    } else if (from < length || from == 0.0f) {
        // A clip that ends fires the events at its very end too, once.
        clip->FireEvents(root, from, to, to >= length);
    }
    if (clip_ != clip) return clip_ != nullptr;  // an event stopped this clip or started another
    Sample();
    return clip->loop || to < length;
}

// No clip or no length counts as finished, which also avoids dividing by zero. Looping is not
// wrapped: length 2 at time 5 gives 2.5.
float ClipPlayer::NormalizedTime() const {
    if (!clip_ || clip_->length <= 0.0f) return 1.0f;
    return time_ / clip_->length;
}

}  // namespace engine
