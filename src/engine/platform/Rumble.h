// A short rumble of the game controllers attached to this computer: the nearest a desktop has to
// a phone's vibration. The controller subsystem runs while a Rumble lives; controllers plugged in
// later are found at the next pulse.
#pragma once

#include <chrono>
#include <memory>

namespace engine {

class Rumble {
public:
    Rumble();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    // False when the controller subsystem cannot start (it has been logged).
    bool Available() const { return started_; }
    // Rumbles every attached controller that can, at strength 0..1 for the duration; the number
    // of controllers that took it.
    int Pulse(float strength, std::chrono::milliseconds duration);

private:
    struct Controllers;
    bool started_ = false;
    std::unique_ptr<Controllers> controllers_;
};

}  // namespace engine
