// A scene object's voice: the one sound it plays (Play, Pause, Stop), and any number of one-shots
// over it. A source in the music group plays on the device's music channel, so starting it ends,
// or cross-fades away, the music before it.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A new clip stops the sound of the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Kept for the scenes that set it; the mixer plays every clip at its own rate.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool Loop() const { return loop_; }
    // Takes effect on the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    AudioGroup Group() const { return group_; }
    void SetGroup(AudioGroup group) { group_ = group; }
    // Music only: how long the switch to this source's music cross-fades; 0 stops and starts.
    float FadeSeconds() const { return fadeSeconds_; }
    void SetFadeSeconds(float seconds) { fadeSeconds_ = seconds; }

    // Plays the clip from its start, restarting it when it plays already.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Seconds into the clip; 0 when stopped.
    float Time() const;
    // Plays a clip once over whatever the source plays, at the source's volume times volumeScale.
    Voice PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // The sound started by the last Play, for asking the device about it.
    Voice CurrentVoice() const { return voice_; }
    // One-shots of this source still sounding.
    int OneShotsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float Level() const { return mute_ ? 0.0f : volume_; }
    void ForEachVoice(const std::function<void(AudioDevice&, Voice)>& action);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool mute_ = false;
    AudioGroup group_ = AudioGroup::Effects;
    float fadeSeconds_ = 0.0f;

    Voice voice_;
    struct OneShot {
        Voice voice;
        float scale = 1.0f;
    };
    std::vector<OneShot> oneShots_;
};

// Adds the audio folder's types: the AudioGroup enumeration and AudioSource.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
