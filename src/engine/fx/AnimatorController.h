// The states of an animator, each with a clip, and the transitions between them on bool
// parameters or when a clip has played to a point. Authored in XML under Animation/:
//
//   <AnimatorController default="Closed">
//     <Parameter name="open" default="false"/>
//     <State name="Closed">
//       <Clip length="0.2"> ... </Clip>
//       <Transition to="Open" when="open"/>
//     </State>
//     <State name="Open" clip="Animation/Clips/TrashOpen" speed="2">
//       <Transition to="Closed" when="!open"/>
//       <Transition to="Idle" exitTime="1"/>    (after one whole play of the clip)
//     </State>
//   </AnimatorController>
//
// A transition takes effect at once; "when" lists bool conditions separated by spaces, all needed.
#pragma once

#include "engine/fx/AnimationClip.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Assets;

struct AnimatorTransition {
    size_t to = 0;
    std::vector<std::pair<size_t, bool>> conditions;  // parameter index, wanted value
    std::optional<float> exitTime;                    // normalised time of the clip
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // nullptr for an empty state
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorState> states;
    size_t defaultState = 0;
    std::vector<std::pair<std::string, bool>> parameters;  // name, default value

    // Reads a controller; nullptr with error set ("file:line: ...") on a mistake.
    static std::shared_ptr<AnimatorController> Parse(std::string_view xml, std::string_view file,
                                                     Assets& assets, std::string& error);
    std::optional<size_t> FindState(std::string_view state) const;
    std::optional<size_t> FindParameter(std::string_view parameter) const;
};

// Reads a standalone <Clip> file; nullptr with error set on a mistake.
std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view xml, std::string_view file,
                                                  Assets& assets, std::string& error);

}  // namespace engine
