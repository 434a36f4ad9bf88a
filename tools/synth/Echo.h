// A soft echo that gives a score some room. In stereo the repeats alternate between the
// speakers. It is linear and forgets in time, so running it twice round a loop leaves it in the
// state the loop's own end would leave it in.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace synth {

class Echo {
public:
    Echo(size_t delayFrames, double feedback);

    // Takes the dry send of one frame and returns the repeats heard at the left and right.
    std::pair<double, double> Process(double send, bool stereo);

    // Frames until the repeats fall below a thousandth of the first.
    size_t TailFrames() const;

private:
    std::vector<double> left;
    std::vector<double> right;
    size_t position = 0;
    double feedback;
};

}  // namespace synth
