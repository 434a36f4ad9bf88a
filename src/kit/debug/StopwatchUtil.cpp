/*
 * Times work with the steady clock, which changes to the system time don't affect. Start and Stop
 * share a table of start points by key, while the Test functions keep theirs on the stack and
 * build on TestOnce.
 */
#include "kit/debug/StopwatchUtil.h"

#include "kit/ui/Markup.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <map>

namespace kit::StopwatchUtil {
namespace {

using Clock = std::chrono::steady_clock;

struct Watches {
    std::map<int, Clock::time_point> Dic;
};

// The table is a service of the current Runtime, so keys are shared by all callers under it;
// starting a key again restarts its watch.
Watches& Table() { return engine::Runtime::Current().Service<Watches>(); }

int64_t Milliseconds(Clock::time_point from) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from).count();
}

}  // namespace

void Start(int key) { Table().Dic[key] = Clock::now(); }

int64_t Stop(int key, bool log) {
    auto& dic = Table().Dic;
    auto found = dic.find(key);
    // An unknown key returns here without logging.
    if (found == dic.end()) return 0;
    const int64_t time = Milliseconds(found->second);
    dic.erase(found);
    if (log) Log(static_cast<double>(time));
    return time;
}

int64_t TestOnce(const std::function<void()>& action, bool log) {
    if (!action) return 0;
    const Clock::time_point start = Clock::now();
    action();
    const int64_t time = Milliseconds(start);
    if (log) Log(static_cast<double>(time));
    return time;
}

int64_t TestCount(const std::function<void()>& action, int count, bool log) {
    int64_t sum = 0;
    // Each run is cut to whole milliseconds before it is added: 10 runs of 1.9 ms sum to 10.
    // Logging is off per run, leaving one line for the total.
    for (int i = 0; i < count; ++i) sum += TestOnce(action, false);
    if (log) Log(static_cast<double>(sum));
    return sum;
}

double TestAverage(const std::function<void()>& action, int count, bool log) {
    const double average = static_cast<double>(TestCount(action, count, false)) / count;
    if (log) Log(average);
    return average;
}

std::string LogLine(double time) {
    const engine::DateTime now = engine::Runtime::Current().Device().Now();
    return fmt::format("{} {}\t{}",
                       MarkupExtension::ToMarkup("[Stopwatch Test]", Markup::YellowColor),
                       now.ToString() + "Z", time);
}

// The line is passed as an argument, not as the format, so braces in it stay plain text.
void Log(double time) { engine::Log::Info("{}", LogLine(time)); }

}  // namespace kit::StopwatchUtil
