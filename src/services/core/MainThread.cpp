/*
 * Forwards each call to the foundation's EngineThread, so the services use its update queue and
 * delays and keep none of their own.
 */
#include "services/core/MainThread.h"

#include "foundation/thread/EngineThread.h"

namespace services::MainThread {

Poster CurrentPoster() { return foundation::EngineThread::UpdatePoster(); }

void ExecuteUpdate(std::function<void()> action) {
    foundation::EngineThread::ExecuteUpdate(std::move(action));
}

void ExecuteDelay(std::function<void()> action, float seconds, bool scaled) {
    foundation::EngineThread::ExecuteDelay(std::move(action), seconds, scaled);
}

}  // namespace services::MainThread
