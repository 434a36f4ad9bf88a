// Renders a whole score. An effect becomes mono, starts and ends in silence and is brought to
// the common effect loudness. A music becomes stereo and exactly as long as its loop: whatever
// rings past the end (releases, echoes) is folded into the start, so it repeats without a seam.
#pragma once

#include "Audio.h"
#include "Score.h"

namespace synth {

class Renderer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr double kEffectLeadSeconds = 0.002;  // silence before an effect's first note
    static constexpr double kEffectTailSeconds = 0.01;   // silence after its last release

    static Audio Render(const Score& score);

private:
    struct Mix {
        std::vector<double> left;
        std::vector<double> right;
        std::vector<double> send;  // what goes to the echo

        void Resize(size_t frames);
    };

    explicit Renderer(const Score& score);

    Audio Run();
    size_t FrameOf(double beat) const;
    void PlayNotes(size_t lead);
    void FoldLoop(size_t loopFrames);
    void AddEcho(bool looped);
    Audio Interleave() const;

    const Score& score;
    bool stereo;
    Mix mix;
};

}  // namespace synth
