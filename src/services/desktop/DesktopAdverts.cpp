/*
 * Plays the part of an advert network: requests mark a key as loaded after a delay, and Show uses
 * the key up and opens an AdvertCard. Reports go through OnWorker, which queues them for a worker
 * thread or, in a deterministic run, for the main thread. The mutex guards the queue, the loaded
 * keys and the settings, and is released before a report is called.
 */
#include "services/desktop/DesktopAdverts.h"

#include "services/desktop/AdvertCard.h"

#include "foundation/thread/EngineThread.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace services {

// The thread may enter Run before construction ends, so the members Run uses must be declared
// ahead of worker_.
DesktopAdverts::DesktopAdverts() : worker_([this] { Run(); }) {}

DesktopAdverts::~DesktopAdverts() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The lock is already released, as Run needs it to wake and see stopping_. A job in progress
    // is finished by the join; jobs still queued are dropped without a report.
    wake_.notify_all();
    worker_.join();
}

void DesktopAdverts::SetFailEveryRequest(bool fail) {
    std::lock_guard lock(mutex_);
    failEveryRequest_ = fail;
}

void DesktopAdverts::SetLoadDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    loadDelay_ = delay;
}

void DesktopAdverts::Request(const std::string& key,
                             std::function<void(bool, std::string)> report) {
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(mutex_);
        // The delay is fixed when the request is made, but failEveryRequest_ is read when the job
        // runs, so switching it also affects requests still waiting.
        delay = loadDelay_;
    }
    OnWorker(
        [this, key, report = std::move(report)] {
            bool ok;
            {
                std::lock_guard lock(mutex_);
                ok = !failEveryRequest_;
                if (ok) loaded_.insert(key);
            }
            report(ok, ok ? std::string() : std::string("no placeholder adverts in this run"));
        },
        delay);
}

bool DesktopAdverts::Ready(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return loaded_.count(key) != 0;
}

void DesktopAdverts::Show(const std::string& key, Kind kind, ShowReports reports) {
    {
        std::lock_guard lock(mutex_);
        // One load pays for one show: a second Show without a new Request returns here with no
        // report.
        if (loaded_.erase(key) == 0) return;
    }
    const bool rewarded = kind == Kind::RewardedVideo;
    AdvertCard* card = AdvertCard::Open(rewarded, rewarded ? RewardedSeconds : InterstitialSeconds);
    if (!card) {
        engine::Log::Error("the placeholder advert card cannot be shown");
        // The key is already used up, so dismissed is still reported and the caller is not left
        // waiting for an end.
        OnWorker([reports] {
            if (reports.dismissed) reports.dismissed();
        });
        return;
    }
    OnWorker([reports] {
        if (reports.shown) reports.shown();
    });
    card->SetOnFinished([this, reports](bool watched) {
        // Both reports share one job, so the reward comes before the dismissal with no other job
        // between them.
        OnWorker([reports, watched] {
            if (watched && reports.rewarded) reports.rewarded();
            if (reports.dismissed) reports.dismissed();
        });
    });
}

void DesktopAdverts::OnWorker(std::function<void()> work, std::chrono::milliseconds delay) {
    // A run that must repeat exactly keeps the wait on its own frames: the work runs on the main
    // thread after that much unscaled game time, whatever the machine's speed.
    if (engine::Runtime::Exists() && engine::Runtime::Current().MainQueue()->Deterministic()) {
        const float seconds = static_cast<float>(delay.count()) / 1000.0f;
        // Posted first because OnWorker may be called from another thread, while the delay has to
        // be started on the main one. A delay of 1500 ms becomes 1.5 seconds.
        engine::Runtime::Current().MainQueue()->Post([work = std::move(work), seconds]() mutable {
            foundation::EngineThread::ExecuteDelay(std::move(work), seconds, false);
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::chrono::steady_clock::now() + delay, order_++, std::move(work)});
    }
    wake_.notify_all();
}

void DesktopAdverts::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // Earliest due time first; equal times go by order of arrival, so of orders 4 and 5 due
        // together, 4 runs first.
        auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        // A copy: the list may grow, and move its jobs, while this waits.
        const auto due = next->due;
        if (due > std::chrono::steady_clock::now()) {
            // A new job also ends this wait, and the loop then chooses again. A report without
            // delay therefore need not wait behind a request due in a second.
            wake_.wait_until(lock, due);
            continue;
        }
        // Taken out and erased under the lock, since another thread's push_back could invalidate
        // next once it is released.
        std::function<void()> work = std::move(next->work);
        jobs_.erase(next);
        // The work may itself call Request or Ready, which lock the same mutex.
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace services
