/*
 * Adds each note of a score into left, right and echo-send buffers of doubles, then shapes those
 * into the final audio. Render builds a Renderer for one run, and Run fixes the order: notes, then
 * the loop fold or the silent tail, then echo, then interleaving and loudness. The steps share the
 * mix, whose three buffers grow and shrink together through Resize. The score is held by
 * reference, so it must outlive the run.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Echo.h"
#include "Loudness.h"
#include "NoteRenderer.h"

namespace synth {

void Renderer::Mix::Resize(size_t frames) {
    left.resize(frames, 0.0);
    right.resize(frames, 0.0);
    send.resize(frames, 0.0);
}

Audio Renderer::Render(const Score& score) { return Renderer(score).Run(); }

Renderer::Renderer(const Score& score) : score(score), stereo(score.kind == Kind::Music) {}

// Rounds from the absolute beat, so errors do not add up from note to note; at 120 beats per
// minute, beat 1 is frame 22050.
size_t Renderer::FrameOf(double beat) const {
    return static_cast<size_t>(std::llround(beat * score.SecondsPerBeat() * kSampleRate));
}

Audio Renderer::Run() {
    const bool music = score.kind == Kind::Music;
    const size_t lead = music ? 0 : static_cast<size_t>(kEffectLeadSeconds * kSampleRate);
    PlayNotes(lead);
    if (music) {
        FoldLoop(FrameOf(score.length));
    } else {
        mix.Resize(mix.left.size() + static_cast<size_t>(kEffectTailSeconds * kSampleRate));
    }
    // Runs after the fold, so the send already holds the releases wrapped round to the loop's
    // start.
    AddEcho(music);

    Audio audio = Interleave();
    if (music) {
        Loudness::Normalise(audio, Loudness::kMusicLevel, Loudness::Rms(audio));
    } else {
        Loudness::Normalise(audio, Loudness::kEffectLevel,
                            Loudness::LoudestWindowRms(audio, Loudness::kEffectWindowSeconds));
    }
    return audio;
}

void Renderer::PlayNotes(size_t lead) {
    const double secondsPerBeat = score.SecondsPerBeat();
    uint64_t seed = 1;
    for (const Note& note : score.notes) {
        const Instrument& instrument = score.instruments[note.instrument];
        const NoteRenderer renderer(instrument, kSampleRate);
        const std::vector<float> samples = renderer.Render(note, secondsPerBeat, seed++);
        const size_t start = lead + FrameOf(note.start);
        if (mix.left.size() < start + samples.size()) mix.Resize(start + samples.size());

        // Equal-power panning keeps a voice as loud wherever it stands.
        const double angle = (instrument.pan + 1.0) * std::numbers::pi / 4.0;
        const double gain = instrument.volume * note.velocity;
        // An effect skips the panning and takes the full gain, as Interleave writes out just the
        // left side.
        const double leftGain = stereo ? gain * std::cos(angle) : gain;
        const double rightGain = stereo ? gain * std::sin(angle) : gain;
        for (size_t i = 0; i < samples.size(); ++i) {
            mix.left[start + i] += samples[i] * leftGain;
            mix.right[start + i] += samples[i] * rightGain;
            mix.send[start + i] += samples[i] * gain * instrument.echo;
        }
    }
}

void Renderer::FoldLoop(size_t loopFrames) {
    if (mix.left.size() < loopFrames) mix.Resize(loopFrames);
    // The source index stays at or past loopFrames and the target below it, so nothing is added
    // twice; the modulo wraps sounds longer than a loop, frame 250 of a 100-frame loop landing on
    // 50.
    for (size_t i = loopFrames; i < mix.left.size(); ++i) {
        mix.left[i % loopFrames] += mix.left[i];
        mix.right[i % loopFrames] += mix.right[i];
        mix.send[i % loopFrames] += mix.send[i];
    }
    mix.Resize(loopFrames);
}

void Renderer::AddEcho(bool looped) {
    if (score.echo.delay <= 0.0) return;
    const size_t delay = std::max<size_t>(1, FrameOf(score.echo.delay));
    Echo echo(delay, score.echo.feedback);
    if (looped) {
        // A first time round only fills the echo with what the loop's end leaves ringing.
        for (double send : mix.send) echo.Process(send, stereo);
    } else {
        // The added frames have a zero send, so they carry just the fading echo.
        mix.Resize(mix.left.size() + echo.TailFrames());
    }
    for (size_t i = 0; i < mix.left.size(); ++i) {
        const auto [left, right] = echo.Process(mix.send[i], stereo);
        mix.left[i] += left;
        mix.right[i] += right;
    }
}

Audio Renderer::Interleave() const {
    Audio audio;
    audio.channels = stereo ? 2 : 1;
    audio.sampleRate = kSampleRate;
    audio.samples.reserve(mix.left.size() * audio.channels);
    for (size_t i = 0; i < mix.left.size(); ++i) {
        audio.samples.push_back(static_cast<float>(mix.left[i]));
        if (stereo) audio.samples.push_back(static_cast<float>(mix.right[i]));
    }
    return audio;
}

}  // namespace synth
