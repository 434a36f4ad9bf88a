// A sound loaded by resource path ("AudioClips/clips/合成"). It always knows its length, read from
// the WAV header; it holds samples only while a mixer runs, so a silent run still knows how long
// every sound lasts.
#pragma once

#include "engine/audio/WavFormat.h"

#include <memory>
#include <string>

namespace engine {

namespace detail {
struct ClipSamples;
}

class AudioClip {
public:
    AudioClip(std::string name, WavFormat format,
              std::shared_ptr<detail::ClipSamples> samples = nullptr);

    // The resource path it was loaded from.
    const std::string& Name() const { return name_; }
    float Length() const { return static_cast<float>(format_.Seconds()); }
    const WavFormat& Format() const { return format_; }
    // False in a silent run, and once the device that loaded the samples has closed.
    bool HasSamples() const;

private:
    friend class AudioDevice;

    std::string name_;
    WavFormat format_;
    std::shared_ptr<detail::ClipSamples> samples_;
};

}  // namespace engine
