// The device's vibration: one short pulse that says "something happened" without a sound. On a
// desktop the attached game controllers rumble (services/desktop/ControllerVibrator); tests and
// the playtest count the pulses instead.
#pragma once

#include <atomic>

namespace services {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate() = 0;
};

// Counts the pulses it is asked for; shakes nothing.
class RecordingVibrator : public Vibrator {
public:
    void Vibrate() override { ++pulses_; }
    int Pulses() const { return pulses_; }

private:
    std::atomic<int> pulses_ = 0;
};

}  // namespace services
