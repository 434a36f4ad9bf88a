// A phone's vibration on a desktop: a short rumble of every attached game controller. The
// controller subsystem starts at the first pulse. A computer with no controller has nothing to
// shake; that is logged once, and the game goes on.
#pragma once

#include "services/platform/Vibrator.h"

#include "engine/platform/Rumble.h"

#include <chrono>
#include <memory>

namespace services {

class ControllerVibrator : public Vibrator {
public:
    static constexpr float Strength = 0.6f;
    static constexpr std::chrono::milliseconds Duration{250};

    void Vibrate() override;

private:
    std::unique_ptr<engine::Rumble> rumble_;
    bool toldNone_ = false;
};

}  // namespace services
