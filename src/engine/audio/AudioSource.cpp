/*
 * Turns a scene object's clip and settings into voices on the current AudioDevice and keeps their
 * handles: one main voice and a list of one-shots. Volume, mute and pause changes go through
 * ForEachVoice, which sends the level to a voice before acting on it. Enabling may start the clip
 * and disabling stops everything. The device decides when a sound is over, so the handles kept
 * here can be out of date.
 */
#include "engine/audio/AudioSource.h"

#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip_, Optional);
    type.Field("volume", &AudioSource::volume_, Optional);
    type.Field("pitch", &AudioSource::pitch_, Optional);
    type.Field("loop", &AudioSource::loop_, Optional);
    type.Field("playOnAwake", &AudioSource::playOnAwake_, Optional);
    type.Field("mute", &AudioSource::mute_, Optional);
    type.Field("group", &AudioSource::group_, Optional);
    type.Field("fadeSeconds", &AudioSource::fadeSeconds_, Optional);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void RegisterAudioTypes(TypeRegistry& types) {
    types.AddEnum<AudioGroup>("AudioGroup",
                              {{"Effects", AudioGroup::Effects}, {"Music", AudioGroup::Music}});
    types.Add<AudioSource>("AudioSource");
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its sound running. One-shots play on in either case.
    if (clip == clip_) return;
    if (voice_) {
        AudioDevice::Current().Stop(voice_);
        voice_ = {};
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    // The empty action is enough, because ForEachVoice itself sends the new level to the device.
    ForEachVoice([](AudioDevice&, Voice) {});
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ForEachVoice([](AudioDevice&, Voice) {});
}

// Runs an action on every live voice of the source, after bringing its level up to date, and
// forgets the voices that are over.
void AudioSource::ForEachVoice(const std::function<void(AudioDevice&, Voice)>& action) {
    if (!voice_ && oneShots_.empty()) return;
    AudioDevice& device = AudioDevice::Current();
    if (voice_) {
        device.SetVolume(voice_, Level());
        action(device, voice_);
    }
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        // IsPlaying is false for a paused one-shot too; without the second test it would be
        // forgotten here and UnPause could no longer reach it.
        if (!device.IsPlaying(shot.voice) && !device.IsPaused(shot.voice)) return true;
        // Each one-shot keeps its own scale, so a source at 0.5 plays one scaled by 0.5 at 0.25.
        device.SetVolume(shot.voice, Level() * shot.scale);
        action(device, shot.voice);
        return false;
    });
}

void AudioSource::Play() {
    if (!clip_) return;
    AudioDevice& device = AudioDevice::Current();
    // The old sound ends before its handle is overwritten; a looping effect would otherwise play
    // on with nothing here able to stop it.
    device.Stop(voice_);
    if (group_ == AudioGroup::Music) {
        voice_ = device.PlayMusic(clip_, Level(), fadeSeconds_, loop_);
    } else {
        // Not marked as a one-shot, so the device does not take its channel for a newer sound.
        voice_ = device.Play(clip_, VoiceSettings{Level(), loop_, group_, false});
    }
}

void AudioSource::Stop() {
    ForEachVoice([](AudioDevice& device, Voice voice) { device.Stop(voice); });
    voice_ = {};
    oneShots_.clear();
}

void AudioSource::Pause() {
    ForEachVoice([](AudioDevice& device, Voice voice) { device.SetPaused(voice, true); });
}

void AudioSource::UnPause() {
    ForEachVoice([](AudioDevice& device, Voice voice) { device.SetPaused(voice, false); });
}

bool AudioSource::IsPlaying() const { return voice_ && AudioDevice::Current().IsPlaying(voice_); }

float AudioSource::Time() const { return voice_ ? AudioDevice::Current().Position(voice_) : 0.0f; }

Voice AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return {};
    AudioDevice& device = AudioDevice::Current();
    const Voice voice =
        device.Play(std::move(clip), VoiceSettings{Level() * volumeScale, false, group_, true});
    if (voice) oneShots_.push_back(OneShot{voice, volumeScale});
    return voice;
}

int AudioSource::OneShotsPlaying() const {
    if (oneShots_.empty()) return 0;
    const AudioDevice& device = AudioDevice::Current();
    // Finished one-shots can still be in the list, since only ForEachVoice and Stop remove them,
    // so the device is asked about each. Paused ones are not counted.
    return static_cast<int>(
        std::count_if(oneShots_.begin(), oneShots_.end(),
                      [&](const OneShot& s) { return device.IsPlaying(s.voice); }));
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
