// Named markers around steps worth measuring (each listener call of an event dispatch, for one).
// They do nothing yet and cost nothing; a profiler can be hooked in here without touching callers.
#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace framework::ProfilerSample {

inline void BeginSample(std::string_view) {}
inline void BeginSample(std::string_view, const engine::Object*) {}
inline void EndSample() {}

}  // namespace framework::ProfilerSample
