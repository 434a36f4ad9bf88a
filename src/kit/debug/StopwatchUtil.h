// Stopwatches for developers: keyed ones started and stopped around any work, and the timing of
// an action once, a number of times, or on average, each optionally written to the log.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace kit::StopwatchUtil {

void Start(int key);
// Whole milliseconds since Start(key); 0 for a key never started. The key is forgotten.
int64_t Stop(int key, bool log = true);
int64_t TestOnce(const std::function<void()>& action, bool log = true);
int64_t TestCount(const std::function<void()>& action, int count, bool log = true);
// A count of 0 gives a non-number.
double TestAverage(const std::function<void()>& action, int count, bool log = true);
// "[Stopwatch Test]" in yellow, the local date and time ("2026-12-18 09:30:05Z"), a tab and time.
std::string LogLine(double time);
void Log(double time);

}  // namespace kit::StopwatchUtil
