/*
 * Each call pulses before it looks at toldNone_, so the one-time log message never stops later
 * pulses.
 */
#include "services/desktop/ControllerVibrator.h"

#include "engine/core/Log.h"

namespace services {

void ControllerVibrator::Vibrate() {
    if (!rumble_) rumble_ = std::make_unique<engine::Rumble>();
    if (rumble_->Pulse(Strength, Duration) > 0 || toldNone_) return;
    toldNone_ = true;
    engine::Log::Info("vibration: no game controller to rumble");
}

}  // namespace services
