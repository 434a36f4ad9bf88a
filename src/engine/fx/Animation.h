// The simple player: named clips on an object, one playing at a time, without states or
// parameters. Older effect templates use it; new ones use an Animator.
#pragma once

#include "engine/fx/AnimationClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
class Type;

class Animation : public Component {
public:
    static void Describe(Type<Animation>& type);

    // Plays the default clip, or the named one, from its start. False when there is no such clip.
    bool Play();
    bool Play(std::string_view clip);
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clip) const;
    // The named clip among the default and the listed ones, or nullptr.
    std::shared_ptr<const AnimationClip> Clip(std::string_view clip) const;
    const std::shared_ptr<const AnimationClip>& DefaultClip() const { return clip_; }
    void AddClip(std::shared_ptr<const AnimationClip> clip) { clips_.push_back(std::move(clip)); }
    // The default clip, then the listed ones.
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;
    // Puts clip in the place of the clip of its name, the default one included; a clip that is
    // playing goes on from the same time. False when no clip bears the name. Clips are shared,
    // so a change is made on a copy and put back here.
    bool ReplaceClip(std::shared_ptr<const AnimationClip> clip);
    // The clip playing now, or nullptr.
    const AnimationClip* PlayingClip() const { return playing_ ? player_.Clip() : nullptr; }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    float Time() const { return player_.Time(); }
    void SetTime(float seconds);

    void OnEnable() override;
    void OnFrame() override;

private:
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    bool playAutomatically_ = true;
    float speed_ = 1.0f;
    bool playing_ = false;
    ClipPlayer player_;
};

}  // namespace engine
