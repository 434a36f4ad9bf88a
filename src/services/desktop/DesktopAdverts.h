// What answers every advert network on a desktop. No advert is fetched from anywhere: a request
// is answered after a short wait on this object's own thread, and a shown advert is a full-screen
// card of our own, marked as a placeholder, that counts down (5 s for a rewarded video, 2 s for
// an interstitial) and can be closed early; a rewarded video closed early pays nothing. Every
// report leaves from the worker thread, as a phone's SDK would send it; in a run that must repeat
// exactly, from the main thread after as much of the run's own time.
#pragma once

#include "services/core/MainThread.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace services {

class DesktopAdverts {
public:
    enum class Kind { Interstitial, RewardedVideo };
    static constexpr float RewardedSeconds = 5.0f;
    static constexpr float InterstitialSeconds = 2.0f;
    static constexpr const char* CardTemplate = "Prefabs/Services/AdvertCard";

    // What the card reports, each from the worker thread.
    struct ShowReports {
        std::function<void()> shown;
        std::function<void()> rewarded;
        std::function<void()> dismissed;
    };

    DesktopAdverts();
    ~DesktopAdverts();
    DesktopAdverts(const DesktopAdverts&) = delete;
    DesktopAdverts& operator=(const DesktopAdverts&) = delete;

    // The playtest's --no-ads: every request then fails.
    void SetFailEveryRequest(bool fail);
    void SetLoadDelay(std::chrono::milliseconds delay);

    // Any thread: after the load delay the key is loaded (or not) and report(ok, error) runs on
    // the worker.
    void Request(const std::string& key, std::function<void(bool, std::string)> report);
    bool Ready(const std::string& key) const;
    // Main thread: takes the loaded advert of key and puts its card up. Nothing happens when
    // none is loaded.
    void Show(const std::string& key, Kind kind, ShowReports reports);
    // Runs work on the worker thread after delay.
    void OnWorker(std::function<void()> work,
                  std::chrono::milliseconds delay = std::chrono::milliseconds(0));

private:
    struct Job {
        std::chrono::steady_clock::time_point due;
        uint64_t order;
        std::function<void()> work;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;
    std::set<std::string> loaded_;
    uint64_t order_ = 0;
    bool failEveryRequest_ = false;
    std::chrono::milliseconds loadDelay_{300};
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace services
