#include "NoteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Filter.h"
#include "Random.h"

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSquareCutoff = 2400.0;    // takes the buzz off a square, leaves it warm
constexpr double kVibratoOnset = 0.3;       // seconds for vibrato to grow to its depth
constexpr double kLowestPluck = 20.0;       // Hz; sizes the string's delay line
constexpr double kBellBandLimit = 16000.0;  // Hz; a bell's sidebands stay below it
constexpr double kClickHigh = 4500.0;       // Hz; a tick starts bright
constexpr double kClickLow = 1500.0;        // and falls towards this as it fades
constexpr double kClickRise = 0.001;        // seconds: fast enough to be a tick, never a step

double Frequency(double pitch) { return 440.0 * std::exp2((pitch - 69.0) / 12.0); }

double Fraction(double x) { return x - std::floor(x); }

double HalfCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(x, 1.0)); }

// The tick that marks a note's start: a falling chirp that rises from zero within a millisecond
// and fades over `fade` seconds, as a pick or a mallet sounds against the tone it strikes. A note
// too short for the whole tick closes it within its last millisecond.
class Tick {
public:
    Tick(double level, double fade, double sampleRate)
        : level(level), fade(fade), sampleRate(sampleRate) {}

    double Next(double time, double remaining) {
        if (level <= 0.0 || time > 8.0 * fade) return 0.0;
        const double frequency = kClickLow + (kClickHigh - kClickLow) * std::exp(-time / fade);
        const double value = std::sin(kTwoPi * phase);
        phase = Fraction(phase + frequency / sampleRate);
        const double edges = HalfCosine(time / kClickRise) * HalfCosine(remaining / kClickRise);
        return level * edges * std::exp(-time / fade) * value;
    }

private:
    double level, fade, sampleRate;
    double phase = 0.0;
};

// Smooths a square's jump over one sample each side, which keeps high notes from aliasing.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A string: a burst of soft noise circulating in a delay line one period long, losing a little
// of its brightness and energy each time round.
class PluckedString {
public:
    PluckedString(double sampleRate, double damping, uint64_t seed)
        : line(static_cast<size_t>(sampleRate / kLowestPluck) + 4, 0.0),
          damping(damping),
          random(seed) {}

    double Next(double period) {
        double excitation = 0.0;
        if (excited < period) {
            smoothed += 0.5 * (random.Next() - smoothed);
            excitation = smoothed;
            excited += 1.0;
        }
        const double delay = std::clamp(period - 0.5, 1.0, static_cast<double>(line.size() - 3));
        const double value = excitation + damping * 0.5 * (Read(delay) + Read(delay + 1.0));
        write = (write + 1) % line.size();
        line[write] = value;
        return value;
    }

private:
    double Read(double delay) const {
        const double position = static_cast<double>(write) - delay + 1.0 + line.size();
        const size_t whole = static_cast<size_t>(position);
        const double part = position - static_cast<double>(whole);
        const double a = line[whole % line.size()];
        const double b = line[(whole + 1) % line.size()];
        return a + (b - a) * part;
    }

    std::vector<double> line;
    size_t write = 0;
    double damping;
    Random random;
    double smoothed = 0.0;
    double excited = 0.0;
};

}  // namespace

size_t NoteRenderer::Frames(const Note& note, double secondsPerBeat) const {
    const double gate = note.length * secondsPerBeat;
    return static_cast<size_t>(std::ceil(instrument.envelope.Length(gate) * sampleRate));
}

std::vector<float> NoteRenderer::Render(const Note& note, double secondsPerBeat,
                                        uint64_t seed) const {
    const double gate = note.length * secondsPerBeat;
    std::vector<float> samples(Frames(note, secondsPerBeat));
    const bool filtered = instrument.cutoff > 0.0 || instrument.wave == Wave::Square ||
                          instrument.wave == Wave::Noise;
    Filter filter(instrument.filter, instrument.resonance);
    PluckedString string(sampleRate, instrument.damping, seed);
    Random noise(seed);
    Tick tick(instrument.click, instrument.clickTime, sampleRate);
    const double length = static_cast<double>(samples.size()) / sampleRate;
    double phase = 0.0;
    double modulatorPhase = 0.0;

    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double sweep = std::min(time / gate, 1.0);
        double pitch = note.pitch + (note.endPitch - note.pitch) * sweep;
        pitch += instrument.bend * std::exp(-time / instrument.bendTime);
        pitch += instrument.vibrato * std::min(time / kVibratoOnset, 1.0) *
                 std::sin(kTwoPi * instrument.vibratoRate * time);
        const double frequency = Frequency(pitch);
        const double step = frequency / sampleRate;

        double value = 0.0;
        switch (instrument.wave) {
            case Wave::Sine:
                value = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                value = 1.0 - 4.0 * std::abs(Fraction(phase + 0.25) - 0.5);
                break;
            case Wave::Square:
                value = phase < 0.5 ? 1.0 : -1.0;
                value += PolyBlep(phase, step) - PolyBlep(Fraction(phase + 0.5), step);
                break;
            case Wave::Pluck:
                value = string.Next(sampleRate / frequency);
                break;
            case Wave::Noise:
                value = noise.Next();
                break;
            case Wave::Bell: {
                // The strike is bright and mellows as the note decays.
                const double brightness = 0.3 + 0.7 * std::exp(-time / instrument.envelope.decay);
                // High bells lose modulation rather than fold sidebands back as harsh noise.
                const double modulatorFrequency = frequency * instrument.ratio;
                const double bandLimited = (kBellBandLimit - frequency) / modulatorFrequency - 1.0;
                const double index = std::clamp(bandLimited, 0.0, instrument.index);
                const double modulator = std::sin(kTwoPi * modulatorPhase);
                value = std::sin(kTwoPi * phase + index * brightness * modulator);
                modulatorPhase = Fraction(modulatorPhase + step * instrument.ratio);
                break;
            }
        }
        phase = Fraction(phase + step);

        if (filtered) {
            double cutoff = instrument.cutoff;
            if (cutoff <= 0.0) cutoff = instrument.wave == Wave::Square ? kSquareCutoff : frequency;
            value = filter.Process(value, cutoff, sampleRate);
        }
        const double level = instrument.envelope.Level(time, gate);
        samples[i] = static_cast<float>(value * level + tick.Next(time, length - time));
    }
    return samples;
}

}  // namespace synth
