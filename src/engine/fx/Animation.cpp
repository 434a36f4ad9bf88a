/*
 * Chooses which clip plays and leaves the timing, sampling and events to a ClipPlayer. Play hands
 * it a clip, OnFrame moves it on by the frame's time, and playing_ records whether frames still
 * count. Enabling the component starts the default clip when playAutomatically_ is set.
 */
#include "engine/fx/Animation.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"

namespace engine {

void Animation::Describe(Type<Animation>& type) {
    type.Field("clip", &Animation::clip_, Optional);
    type.Field("clips", &Animation::clips_, Optional);
    type.Field("playAutomatically", &Animation::playAutomatically_, Optional);
    type.Field("speed", &Animation::speed_, Optional);
    type.Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play));
    type.Method("Stop", &Animation::Stop);
}

// The default clip is tried first, so it hides a listed clip of the same name; among listed ones
// the first wins.
std::shared_ptr<const AnimationClip> Animation::Clip(std::string_view clip) const {
    if (clip_ && clip_->name == clip) return clip_;
    for (const auto& listed : clips_)
        if (listed && listed->name == clip) return listed;
    return nullptr;
}

std::vector<std::shared_ptr<const AnimationClip>> Animation::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> all;
    if (clip_) all.push_back(clip_);
    for (const auto& listed : clips_)
        if (listed) all.push_back(listed);
    return all;
}

bool Animation::ReplaceClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return false;
    bool replaced = false;
    if (clip_ && clip_->name == clip->name) {
        clip_ = clip;
        replaced = true;
    }
    for (auto& listed : clips_) {
        if (listed && listed->name == clip->name) {
            listed = clip;
            replaced = true;
        }
    }
    // The player holds its own pointer to the old clip, so it is started again with the new one at
    // the current time, which also binds the new clip's tracks to their objects.
    if (replaced && playing_ && player_.Clip() && player_.Clip()->name == clip->name) {
        player_.Start(clip, Object(), player_.Time());
    }
    return replaced;
}

bool Animation::Play() {
    if (!clip_) return false;
    playing_ = true;
    player_.Start(clip_, Object());
    return true;
}

bool Animation::Play(std::string_view clip) {
    auto found = Clip(clip);
    if (!found) return false;
    playing_ = true;
    player_.Start(std::move(found), Object());
    return true;
}

void Animation::Stop() {
    playing_ = false;
    player_.Reset();
}

bool Animation::IsPlaying(std::string_view clip) const {
    return playing_ && player_.Clip() && player_.Clip()->name == clip;
}

void Animation::SetTime(float seconds) {
    // Sampled at once, so the pose changes even when nothing is playing; events passed over do not
    // fire.
    player_.SetTime(seconds);
    player_.Sample();
}

void Animation::OnEnable() {
    if (playAutomatically_) Play();
}

void Animation::OnFrame() {
    if (!playing_) return;
    // Speed scales the step: at speed 2 a frame of 0.02 seconds moves the clip by 0.04. The player
    // returns false once a clip has ended or an event has left it without one.
    if (!player_.Advance(Object(), Object().OwnerScene().Clock().DeltaTime() * speed_))
        playing_ = false;
}

}  // namespace engine
