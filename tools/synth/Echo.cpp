/*
 * Keeps two circular delay lines that share one position; each frame reads the oldest values, then
 * overwrites them.
 */
#include "Echo.h"

#include <cmath>

namespace synth {

Echo::Echo(size_t delayFrames, double feedback)
    : left(delayFrames, 0.0), right(delayFrames, 0.0), feedback(feedback) {}

std::pair<double, double> Echo::Process(double send, bool stereo) {
    const double outLeft = left[position];
    const double outRight = right[position];
    if (stereo) {
        // Each side feeds the other, so repeats swap speakers.
        left[position] = send + feedback * outRight;
        right[position] = feedback * outLeft;
    } else {
        left[position] = send + feedback * outLeft;
    }
    position = (position + 1) % left.size();
    return stereo ? std::pair{outLeft, outRight} : std::pair{outLeft, outLeft};
}

// With feedback 0.5, ten repeats reach a thousandth, giving eleven delay lengths.
size_t Echo::TailFrames() const {
    const double repeats = feedback > 0.0 ? std::ceil(std::log(1e-3) / std::log(feedback)) : 1.0;
    return static_cast<size_t>(repeats + 1.0) * left.size();
}

}  // namespace synth
