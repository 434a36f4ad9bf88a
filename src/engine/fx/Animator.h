// Plays an AnimatorController on its object: one state at a time, its clip sampled each frame
// in scaled time times the speed, and the state's transitions checked after every step. Bool
// parameters steer the transitions ("open" on the trash slot); clip events call methods on the
// object's components by name. The animator starts again from the default state whenever it is
// enabled, as a shown window replays its entrance; parameters keep their values.
#pragma once

#include "engine/fx/AnimationClip.h"
#include "engine/fx/AnimatorController.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
class Type;

class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Takes a controller and enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // False, with an error logged, for a parameter the controller does not have.
    bool GetBool(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);
    // Enters a state at once, from normalisedTime of its clip.
    void Play(std::string_view state, float normalizedTime = 0.0f);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // The current state's name; empty without a controller.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    // Seconds that one play of the current state takes at the current speeds.
    float CurrentStateLength() const;
    float NormalizedTime() const { return player_.NormalizedTime(); }

    // Moves on by seconds of animation time (the frame does this; tests may too).
    void Step(float seconds);

    void OnEnable() override;
    void OnFrame() override;

private:
    void Enter(size_t state, float normalizedTime);
    void CheckTransitions();

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.0f;
    bool unscaledTime_ = false;
    std::vector<bool> values_;
    size_t state_ = 0;
    ClipPlayer player_;
};

}  // namespace engine
