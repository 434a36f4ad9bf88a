/*
 * Reports samples only while the shared holder exists and still has its chunk; a clip made without
 * samples has no holder.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipSamples.h"

namespace engine {

AudioClip::AudioClip(std::string name, WavFormat format,
                     std::shared_ptr<detail::ClipSamples> samples)
    : name_(std::move(name)), format_(format), samples_(std::move(samples)) {}

bool AudioClip::HasSamples() const { return samples_ && samples_->chunk; }

}  // namespace engine
