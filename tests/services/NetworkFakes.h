// Scripted fakes of the two advert SDKs behind the channels the game does not create. Each keeps
// the ads the game made, by unit id, and reports only when a test tells an ad to.
#pragma once

#include "services/ad/AudienceAdsSdk.h"
#include "services/ad/MobileAdsSdk.h"

#include <atomic>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace test {

class FakeMobileAds : public services::MobileAdsSdk {
public:
    // One class implements both interfaces, so a made ad can be handed out as a banner or a
    // full-screen ad, and a test inspects either kind in the same way.
    struct Ad : FullScreenAd, BannerView {
        Reports reports;
        // Atomic, so a test can change it while another thread asks IsLoaded. Load does not set
        // it; a test does, and sends the matching report itself.
        std::atomic<bool> loaded = false;
        int loads = 0, shows = 0, hides = 0;
        bool destroyed = false;
        void Subscribe(Reports r) override { reports = std::move(r); }
        void Load() override { ++loads; }
        bool IsLoaded() override { return loaded; }
        void Show() override {
            ++shows;
            // Showing uses the ad up: IsLoaded answers false until a test sets the flag again.
            loaded = false;
        }
        void Hide() override { ++hides; }
        void Destroy() override { destroyed = true; }
    };

    std::string appId;
    // Every ad made, in order, under its unit id.
    std::multimap<std::string, std::shared_ptr<Ad>> made;

    void Start(const std::string& id) override { appId = id; }
    std::shared_ptr<BannerView> CreateBannerView(const std::string& id) override {
        return Make(id);
    }
    std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& id) override {
        return Make(id);
    }
    std::shared_ptr<FullScreenAd> CreateRewardedAd(const std::string& id) override {
        return Make(id);
    }
    // The last ad made for the unit id.
    std::shared_ptr<Ad> Latest(const std::string& id) {
        std::lock_guard lock(mutex_);
        auto [begin, end] = made.equal_range(id);
        // Equal keys in a multimap keep their insertion order, so the last element of the range is
        // the newest ad. An empty range returns null, which also avoids stepping back from its
        // start.
        return begin == end ? nullptr : std::prev(end)->second;
    }
    size_t Made(const std::string& id) {
        std::lock_guard lock(mutex_);
        return made.count(id);
    }

private:
    std::shared_ptr<Ad> Make(const std::string& id) {
        std::lock_guard lock(mutex_);
        // A multimap inserts even when the key exists, so a repeated unit id gives a new ad and
        // the older ones stay available to Made.
        return made.emplace(id, std::make_shared<Ad>())->second;
    }
    std::mutex mutex_;
};

class FakeAudience : public services::AudienceAdsSdk {
public:
    struct FakeAd : Ad {
        Callbacks callbacks;
        // Not owned; the scene object has to outlive any use a test makes of it.
        engine::SceneObject* host = nullptr;
        bool valid = false, disposed = false;
        int loads = 0, shows = 0;
        void Register(engine::SceneObject& h) override { host = &h; }
        void SetCallbacks(Callbacks c) override { callbacks = std::move(c); }
        void Load() override { ++loads; }
        // Disposal wins: an ad that reports loaded after Dispose is still not valid.
        bool IsValid() override { return valid && !disposed; }
        void Show() override {
            ++shows;
            valid = false;
        }
        void Dispose() override { disposed = true; }
        // The SDK's reports, on the main thread as the SDK gives them.
        void Loaded() {
            // Set before the callback, so a handler that checks IsValid or shows the ad right away
            // finds it usable. SetCallbacks must have run by now.
            valid = true;
            callbacks.loaded();
        }
    };

    bool started = false;
    std::multimap<std::string, std::shared_ptr<FakeAd>> made;

    bool IsStarted() override { return started; }
    void Start() override { started = true; }
    std::shared_ptr<Ad> CreateAdView(const std::string& id, int) override { return Make(id); }
    std::shared_ptr<Ad> CreateInterstitial(const std::string& id) override { return Make(id); }
    std::shared_ptr<Ad> CreateRewardedVideo(const std::string& id) override { return Make(id); }
    // Takes no lock, so ads have to be made and looked up on the same thread.
    std::shared_ptr<FakeAd> Latest(const std::string& id) {
        auto [begin, end] = made.equal_range(id);
        return begin == end ? nullptr : std::prev(end)->second;
    }

private:
    std::shared_ptr<FakeAd> Make(const std::string& id) {
        return made.emplace(id, std::make_shared<FakeAd>())->second;
    }
};

}  // namespace test
