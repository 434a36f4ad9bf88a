/*
 * Fetches the run's one shared screen state from the runtime's services.
 */
#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"

namespace vocabulary {

ScreenState& ScreenState::Current() { return engine::Runtime::Current().Service<ScreenState>(); }

}  // namespace vocabulary
