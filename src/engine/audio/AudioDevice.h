// The game's sound output. It opens the sound device (44.1 kHz, stereo, 16-bit), mixes clips on a
// fixed set of channels and keeps music and effects under their own volume and mute switches.
//
// Without a sound device the game plays on: the device restarts SDL's audio on the `dummy`
// driver, and if even that fails it turns silent. A silent device (also chosen outright by tests
// and the headless playtest, with no SDL at all) keeps the same books: sounds start, pause and end
// on time, so everything that asks what is playing gets the same answers.
#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Assets;
class Runtime;

enum class AudioMode { Sound, Silent };
// What a device plays through once opened.
enum class AudioOutput { Device, Dummy, Silent };
// Each group has its own volume and mute switch (the settings window's music and sound toggles).
enum class AudioGroup { Effects, Music };

// One sound started on the device. Empty when nothing started; stale, and answered as stopped,
// once its sound is over and its channel has been given to another.
struct Voice {
    int channel = -1;
    uint32_t serial = 0;
    explicit operator bool() const { return channel >= 0; }
    bool operator==(const Voice&) const = default;
};

struct VoiceSettings {
    float volume = 1.0f;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    // A one-shot gives its channel up when every channel is busy, the oldest first.
    bool oneShot = false;
};

class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    static constexpr int Frequency = 44100;
    static constexpr int EffectChannels = 32;
    // The music playing and the one fading out under it.
    static constexpr int MusicChannels = 2;

    explicit AudioDevice(AudioMode mode = AudioMode::Silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Makes the device of a run: keeps it as the run's service, registers the AudioClip loader
    // on the run's assets and advances the device after every frame by the unscaled frame time.
    static AudioDevice& Start(Runtime& run, AudioMode mode);
    // The current run's device; a silent one is started for a run that has none.
    static AudioDevice& Current();

    AudioOutput Output() const { return output_; }
    // SDL's mixer runs (on a real device or the dummy driver) and clips carry samples.
    bool Mixing() const { return output_ != AudioOutput::Silent; }

    // Registers the loader of AudioClip ("AudioClips/clips/<name>" -> <name>.wav).
    void InstallLoader(Assets& assets);
    // Reads a clip: its samples while mixing, its length in any case. nullptr, with a logged
    // error naming the file, when it is not a WAV that can be played.
    std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file, std::string name);

    // Starts a sound on a free effects channel, taking the oldest one-shot's channel when none
    // is free. Empty when there is no clip or every channel holds a sound that cannot be stolen.
    Voice Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    Voice PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1.0f) {
        return Play(std::move(clip), VoiceSettings{volume, false, AudioGroup::Effects, true});
    }
    void Stop(Voice voice);
    void SetPaused(Voice voice, bool paused);
    void SetVolume(Voice voice, float volume);
    // Started, not paused, not over and not fading out.
    bool IsPlaying(Voice voice) const;
    bool IsPaused(Voice voice) const;
    // Seconds into the clip (a looping sound starts over at its length); 0 for a stale voice.
    float Position(Voice voice) const;
    // The level the voice is mixed at now, 0 to 1: its volume, its group's switches, its fade.
    float Gain(Voice voice) const;

    // The music: one at a time, looping unless told otherwise. The new music rises over
    // fadeSeconds while the one before falls over the same time; 0 switches at once.
    Voice PlayMusic(std::shared_ptr<const AudioClip> clip, float volume = 1.0f,
                    float fadeSeconds = 0.0f, bool loop = true);
    void StopMusic(float fadeSeconds = 0.0f);
    // The music playing now (or paused); empty when none.
    Voice Music() const { return music_; }

    float Volume(AudioGroup group) const { return groups_[Index(group)].volume; }
    void SetVolume(AudioGroup group, float volume);
    bool Muted(AudioGroup group) const { return groups_[Index(group)].muted; }
    void SetMuted(AudioGroup group, bool muted);

    // Holds every sound while the game is paused; each sound's own pause is kept.
    void SetSuspended(bool suspended);
    bool Suspended() const { return suspended_; }

    // Sounds playing or paused, music included.
    int ActiveVoices() const;

    // Advances positions and fades by real seconds and frees the channels of finished sounds.
    void Update(float seconds);

private:
    struct Channel {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        uint32_t serial = 0;
        uint64_t order = 0;  // when it started, for stealing the oldest
        double position = 0.0;
        float fade = 1.0f;
        float fadeRate = 0.0f;  // gain per second; below zero it stops at silence
        bool paused = false;
        bool mixed = false;  // on a real mixer channel, which decides when it ends
        bool Active() const { return clip != nullptr; }
    };
    struct Group {
        float volume = 1.0f;
        bool muted = false;
    };
    static int Index(AudioGroup group) { return static_cast<int>(group); }

    void Open();
    void Close();
    Channel* Find(Voice voice);
    const Channel* Find(Voice voice) const;
    Voice Begin(int channel, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                float fade, float fadeRate);
    void Release(int channel);
    void Apply(int channel);
    float GainOf(const Channel& channel) const;
    bool Finished(int channel) const;
    int FreeEffectChannel();

    AudioOutput output_ = AudioOutput::Silent;
    std::array<Channel, MusicChannels + EffectChannels> channels_;
    std::array<Group, 2> groups_;
    std::vector<std::weak_ptr<detail::ClipSamples>> samples_;
    Voice music_;
    uint32_t nextSerial_ = 1;
    uint64_t nextOrder_ = 1;
    bool suspended_ = false;
    bool warnedFull_ = false;
};

}  // namespace engine
