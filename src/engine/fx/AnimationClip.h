// A clip of keyframed properties on an object and its children: local position, scale and
// rotation, a sprite swap, the colour or alpha of a SpriteRenderer or UI graphic, and the active
// flag, with events at chosen times that call a described method by name. A clip is authored in
// XML, inside an animator controller or as a file of its own:
//
//   <Clip name="Open" length="0.3" loop="false">
//     <Track path="Lid" property="localPosition" keys="0:0,0 0.3:0,40"/>
//     <Track property="alpha" keys="0:0 0.1:1"/>
//     <Track path="Lid" property="sprite" keys="0:Sprites/Shop/lid 0.2:Sprites/Shop/lid-open"/>
//     <Event time="0.3" method="OnOpened" arg="text, optional"/>
//   </Clip>
//
// Numbers, vectors and colours are interpolated linearly; sprites and the active flag step.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

class Assets;
class SceneObject;

enum class AnimatedProperty { LocalPosition, LocalScale, Rotation, Color, Alpha, Sprite, Active };

struct AnimationKey {
    float time = 0.0f;
    glm::vec4 value{0.0f};  // x, y, z for vectors; r, g, b, a for colours; x for numbers
    SpriteRef sprite;
};

struct AnimationTrack {
    std::string path;  // of the animated object below the animator's; empty for its own
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> keys;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    std::string arg;  // passed as one text argument when not empty
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time

    // Reads a <Clip> element. On a mistake, error says what and where; where names a node's
    // file and line ("Animation/Door.xml:12").
    using Where = std::function<std::string(const pugi::xml_node&)>;
    static std::shared_ptr<AnimationClip> Read(const pugi::xml_node& node, const Where& where,
                                               Assets& assets, std::string& error);

    // Finds each track's object under root (nullptr where nothing is), into targets.
    void Bind(SceneObject& root, std::vector<Ref<SceneObject>>& targets) const;
    // Sets every bound property to its value at time (seconds into the clip).
    void Sample(const std::vector<Ref<SceneObject>>& targets, float time) const;
    // Calls the events whose time is in [from, to), or [from, to] when throughEnd, on root's
    // components.
    void FireEvents(SceneObject& root, float from, float to, bool throughEnd = false) const;
};

// Plays one clip: the time, the bound objects, events fired on the way. Animator and Animation
// share it.
class ClipPlayer {
public:
    void Start(std::shared_ptr<const AnimationClip> clip, SceneObject& root, float time = 0.0f);
    void Reset() { clip_.reset(); }
    // Moves the time on by seconds, fires the events passed and samples. Returns false when a
    // clip that does not loop has reached its end.
    bool Advance(SceneObject& root, float seconds);
    void Sample() const;

    const AnimationClip* Clip() const { return clip_.get(); }
    float Time() const { return time_; }
    void SetTime(float time) { time_ = time; }
    // Time over length; past 1 for a finished clip that does not loop; 1 for an empty one.
    float NormalizedTime() const;

private:
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Ref<SceneObject>> targets_;
    float time_ = 0.0f;
};

}  // namespace engine
