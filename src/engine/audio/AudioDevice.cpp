/*
 * Plays clips on a fixed set of channels, through SDL's mixer when it opens and by the clock alone
 * when it does not. A Voice names a channel and the serial it was started with, so a stale one
 * finds nothing. Play and PlayMusic pick a channel and go through Begin; Update, hooked to run
 * once a frame, moves positions and fades on and releases what has ended. The first MusicChannels
 * channels are for music and the rest for effects.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/Runtime.h"
#include "engine/audio/ClipSamples.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int ChunkFrames = 1024;  // about 23 ms of latency

// SDL's mixer is one per process, whatever the number of runs: a second device opened while the
// first still holds it stays silent rather than sharing its channels.
bool mixerTaken = false;

// Starts SDL's audio and the mixer; the error when either fails, with nothing left open.
std::string TryOpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(AudioDevice::Frequency, AUDIO_S16SYS, 2, ChunkFrames) != 0) {
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    return {};
}

// With a null samples pointer only the header is read, which is enough for the clip's length.
// Otherwise the samples must load too: a failure at either step is logged and gives no clip at
// all.
std::shared_ptr<const AudioClip> ReadClip(const std::filesystem::path& file, std::string name,
                                          std::shared_ptr<detail::ClipSamples>* samples) {
    auto format = ReadWavFormat(file);
    if (auto* why = std::get_if<std::string>(&format)) {
        Log::Error("{}: {}", file.string(), *why);
        return nullptr;
    }
    if (samples) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
        if (!chunk) {
            Log::Error("{}: {}", file.string(), Mix_GetError());
            return nullptr;
        }
        *samples = std::make_shared<detail::ClipSamples>(chunk);
    }
    return std::make_shared<const AudioClip>(std::move(name), std::get<WavFormat>(format),
                                             samples ? *samples : nullptr);
}

}  // namespace

AudioDevice::AudioDevice(AudioMode mode) {
    if (mode == AudioMode::Sound) Open();
}

AudioDevice::~AudioDevice() { Close(); }

AudioDevice& AudioDevice::Start(Runtime& run, AudioMode mode) {
    auto device = std::make_shared<AudioDevice>(mode);
    device->InstallLoader(run.Resources());
    run.SetService(device);
    std::weak_ptr<AudioDevice> weak = device;
    Runtime* owner = &run;
    // The hook stays with the run, so it holds the device weakly: it neither keeps the device
    // alive nor touches it once it is gone.
    run.AddLateHook([weak, owner] {
        if (auto alive = weak.lock()) alive->Update(owner->Clock().UnscaledDeltaTime());
    });
    return *device;
}

// Callers always get a device while a run exists: when none was started, a silent one is made and
// installed here.
AudioDevice& AudioDevice::Current() {
    Runtime& run = Runtime::Current();
    if (auto* device = run.FindService<AudioDevice>()) return *device;
    return Start(run, AudioMode::Silent);
}

void AudioDevice::Open() {
    if (mixerTaken) {
        Log::Warning("audio: another device holds the mixer; this one is silent");
        return;
    }
    std::string error = TryOpenMixer();
    if (error.empty()) {
        const char* driver = SDL_GetCurrentAudioDriver();
        output_ = driver && std::string_view(driver) == "dummy" ? AudioOutput::Dummy
                                                                : AudioOutput::Device;
    } else {
        // An override outranks SDL_AUDIODRIVER in the environment; reset, it lets the next run
        // look for a real device again.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyError = TryOpenMixer();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (dummyError.empty()) {
            Log::Warning("audio: no sound device ({}); playing on the dummy driver", error);
            output_ = AudioOutput::Dummy;
        } else {
            Log::Warning("audio: no sound device ({}; dummy driver: {}); the game is silent", error,
                         dummyError);
            return;
        }
    }
    mixerTaken = true;
    // Each entry of channels_ has the mixer channel of the same index, so one number serves for
    // both.
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
    Mix_ReserveChannels(MusicChannels);
}

void AudioDevice::Close() {
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        channels_[channel] = Channel{};
    }
    music_ = {};
    if (!Mixing()) return;
    // Playback halts before the samples are released, so the mixer never reads memory that has
    // gone, and the samples go before the mixer closes. Clips that others still hold keep their
    // name and length.
    Mix_HaltChannel(-1);
    for (auto& weak : samples_) {
        if (auto samples = weak.lock()) samples->Release();
    }
    samples_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output_ = AudioOutput::Silent;
    mixerTaken = false;
}

void AudioDevice::InstallLoader(Assets& assets) {
    // Held weakly because the loader can outlive the device. After that, clips are still read, but
    // from their headers only.
    std::weak_ptr<AudioDevice> weak = weak_from_this();
    assets.SetLoader<AudioClip>(
        [weak](Assets& from, std::string_view path) -> std::shared_ptr<const AudioClip> {
            auto file = from.Resolve(path, {".wav"});
            if (!file) return nullptr;
            if (auto device = weak.lock()) return device->LoadClip(*file, std::string(path));
            return ReadClip(*file, std::string(path), nullptr);
        });
}

std::shared_ptr<const AudioClip> AudioDevice::LoadClip(const std::filesystem::path& file,
                                                       std::string name) {
    if (!Mixing()) return ReadClip(file, std::move(name), nullptr);
    std::shared_ptr<detail::ClipSamples> samples;
    auto clip = ReadClip(file, std::move(name), &samples);
    if (samples) {
        // The list does not own the samples, the clips do; entries whose clips are gone are swept
        // out whenever new samples are added.
        std::erase_if(samples_, [](const auto& weak) { return weak.expired(); });
        samples_.push_back(samples);
    }
    return clip;
}

// The serial tells apart the sounds that use a channel in turn. If a voice was given channel 3
// with serial 41 and the channel now holds serial 57, the old voice finds nothing and cannot stop
// or change the newer sound.
AudioDevice::Channel* AudioDevice::Find(Voice voice) {
    if (!voice || voice.channel >= static_cast<int>(channels_.size())) return nullptr;
    Channel& channel = channels_[voice.channel];
    return channel.Active() && channel.serial == voice.serial ? &channel : nullptr;
}

const AudioDevice::Channel* AudioDevice::Find(Voice voice) const {
    return const_cast<AudioDevice*>(this)->Find(voice);
}

Voice AudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return {};
    const int channel = FreeEffectChannel();
    if (channel < 0) {
        if (!warnedFull_) {
            Log::Warning("audio: all {} channels hold lasting sounds; '{}' is dropped",
                         EffectChannels, clip->Name());
            warnedFull_ = true;
        }
        return {};
    }
    return Begin(channel, std::move(clip), settings, 1.0f, 0.0f);
}

// Returns the first free channel, releasing finished ones on the way. When none is free, the
// one-shot sound that began first gives way: with one-shots of order 12 and 15 and a lasting sound
// of order 9, the one of order 12 is cut. Returns -1 when lasting sounds hold every channel.
int AudioDevice::FreeEffectChannel() {
    int oldest = -1;
    for (int channel = MusicChannels; channel < static_cast<int>(channels_.size()); ++channel) {
        if (Finished(channel)) Release(channel);
        const Channel& held = channels_[channel];
        if (!held.Active()) return channel;
        if (held.settings.oneShot && (oldest < 0 || held.order < channels_[oldest].order)) {
            oldest = channel;
        }
    }
    if (oldest >= 0) Release(oldest);
    return oldest;
}

Voice AudioDevice::Begin(int index, std::shared_ptr<const AudioClip> clip,
                         const VoiceSettings& settings, float fade, float fadeRate) {
    Release(index);
    Channel& channel = channels_[index];
    channel.clip = std::move(clip);
    channel.settings = settings;
    channel.serial = nextSerial_++;
    channel.order = nextOrder_++;
    channel.fade = fade;
    channel.fadeRate = fadeRate;
    // Without samples the channel is still taken, and its position, moved on by Update, decides
    // when the sound ends.
    if (Mixing() && channel.clip->HasSamples()) {
        // The volume is set before playing starts, so that music fading in from zero is not heard
        // at the channel's former level.
        Apply(index);
        const int loops = settings.loop ? -1 : 0;
        channel.mixed = Mix_PlayChannel(index, channel.clip->samples_->chunk, loops) == index;
        // A sound begun during suspension waits at its start until SetSuspended lets it go on.
        if (channel.mixed && suspended_) Mix_Pause(index);
    }
    return Voice{index, channel.serial};
}

void AudioDevice::Release(int index) {
    Channel& channel = channels_[index];
    if (!channel.Active()) return;
    if (channel.mixed) Mix_HaltChannel(index);
    // The serial is compared too, so music_ is cleared only when it names this very sound.
    if (music_.channel == index && music_.serial == channel.serial) music_ = {};
    channel = Channel{};
}

bool AudioDevice::Finished(int index) const {
    const Channel& channel = channels_[index];
    if (!channel.Active()) return false;
    // The mixer counts a paused channel as playing, so a pause is not taken for the end. A sound
    // the mixer does not play ends by its position, and a looping one never does.
    if (channel.mixed) return Mix_Playing(index) == 0;
    return !channel.settings.loop && channel.position >= channel.clip->Length();
}

float AudioDevice::GainOf(const Channel& channel) const {
    const Group& group = groups_[Index(channel.settings.group)];
    if (group.muted) return 0.0f;
    // A volume of 0.8 in a group at 0.5, a quarter faded in, gives 0.8 * 0.5 * 0.25 = 0.1, which
    // Apply rounds to 13 of the mixer's 128 steps.
    return std::clamp(channel.settings.volume * group.volume * channel.fade, 0.0f, 1.0f);
}

void AudioDevice::Apply(int index) {
    if (!Mixing()) return;
    const float gain = GainOf(channels_[index]);
    Mix_Volume(index, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

void AudioDevice::Stop(Voice voice) {
    if (Find(voice)) Release(voice.channel);
}

void AudioDevice::SetPaused(Voice voice, bool paused) {
    Channel* channel = Find(voice);
    if (!channel || channel->paused == paused) return;
    channel->paused = paused;
    // During suspension only the flag changes; the mixer's channel is already paused, and
    // SetSuspended reads the flag when it resumes the others.
    if (!channel->mixed || suspended_) return;
    if (paused) {
        Mix_Pause(voice.channel);
    } else {
        Mix_Resume(voice.channel);
    }
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    Channel* channel = Find(voice);
    if (!channel) return;
    channel->settings.volume = volume;
    Apply(voice.channel);
}

bool AudioDevice::IsPlaying(Voice voice) const {
    const Channel* channel = Find(voice);
    // Music that is fading out no longer counts as playing, though it can still be heard.
    return channel && !channel->paused && channel->fadeRate >= 0.0f && !Finished(voice.channel);
}

bool AudioDevice::IsPaused(Voice voice) const {
    const Channel* channel = Find(voice);
    return channel && channel->paused;
}

float AudioDevice::Position(Voice voice) const {
    const Channel* channel = Find(voice);
    if (!channel) return 0.0f;
    const double length = channel->clip->Length();
    if (length <= 0.0) return 0.0f;
    // Positions of looping sounds keep growing, so they are wrapped here: 5 seconds into a 2
    // second loop is 1.
    if (channel->settings.loop) return static_cast<float>(std::fmod(channel->position, length));
    return static_cast<float>(std::min(channel->position, length));
}

float AudioDevice::Gain(Voice voice) const {
    const Channel* channel = Find(voice);
    return channel ? GainOf(*channel) : 0.0f;
}

Voice AudioDevice::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, float fadeSeconds,
                             bool loop) {
    if (!clip) return {};
    // The old track fades out on its own channel while the new one fades in on another. With a
    // fade of zero the old one is released here, and its channel can be used again at once.
    StopMusic(fadeSeconds);
    // The other music channel; whatever still fades out there gives way.
    int index = 0;
    if (channels_[0].Active()) index = 1;
    if (channels_[index].Active()) Release(index);
    const bool fades = fadeSeconds > 0.0f;
    music_ = Begin(index, std::move(clip), VoiceSettings{volume, loop, AudioGroup::Music, false},
                   fades ? 0.0f : 1.0f, fades ? 1.0f / fadeSeconds : 0.0f);
    return music_;
}

void AudioDevice::StopMusic(float fadeSeconds) {
    Channel* channel = Find(music_);
    if (!channel) return;
    const int index = music_.channel;
    music_ = {};
    // Update does not move the fade of a paused channel, so paused music would never finish fading
    // out; it is released at once.
    if (fadeSeconds <= 0.0f || channel->paused) {
        Release(index);
        return;
    }
    // The rate starts from the present level: a track caught at 0.5 with two seconds to fade loses
    // 0.25 a second.
    channel->fadeRate = -channel->fade / fadeSeconds;
}

void AudioDevice::SetVolume(AudioGroup group, float volume) {
    groups_[Index(group)].volume = std::clamp(volume, 0.0f, 1.0f);
    for (size_t index = 0; index < channels_.size(); ++index) {
        if (channels_[index].Active()) Apply(static_cast<int>(index));
    }
}

void AudioDevice::SetMuted(AudioGroup group, bool muted) {
    groups_[Index(group)].muted = muted;
    for (size_t index = 0; index < channels_.size(); ++index) {
        if (channels_[index].Active()) Apply(static_cast<int>(index));
    }
}

void AudioDevice::SetSuspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    for (size_t index = 0; index < channels_.size(); ++index) {
        const Channel& channel = channels_[index];
        // Sounds paused on their own are left alone both ways, so the end of suspension does not
        // start them again.
        if (!channel.mixed || channel.paused) continue;
        if (suspended) {
            Mix_Pause(static_cast<int>(index));
        } else {
            Mix_Resume(static_cast<int>(index));
        }
    }
}

int AudioDevice::ActiveVoices() const {
    int count = 0;
    for (size_t index = 0; index < channels_.size(); ++index) {
        if (channels_[index].Active() && !Finished(static_cast<int>(index))) ++count;
    }
    return count;
}

void AudioDevice::Update(float seconds) {
    for (size_t i = 0; i < channels_.size(); ++i) {
        const int index = static_cast<int>(i);
        Channel& channel = channels_[i];
        if (!channel.Active()) continue;
        // Position and fade stand still together while a sound is paused or the device is
        // suspended, so both go on from where they were.
        if (!channel.paused && !suspended_) {
            channel.position += seconds;
            if (channel.fadeRate != 0.0f) {
                channel.fade = std::clamp(channel.fade + channel.fadeRate * seconds, 0.0f, 1.0f);
                if (channel.fade <= 0.0f && channel.fadeRate < 0.0f) {
                    Release(index);
                    continue;
                }
                // A finished fade-in drops its rate, so later frames leave the mixer's volume
                // alone.
                if (channel.fade >= 1.0f && channel.fadeRate > 0.0f) channel.fadeRate = 0.0f;
                Apply(index);
            }
        }
        if (Finished(index)) Release(index);
    }
}

}  // namespace engine
