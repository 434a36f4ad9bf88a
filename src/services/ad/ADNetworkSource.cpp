/*
 * Turns the unit contract into a few SDK hooks and turns SDK reports into events, callbacks, log
 * lines and retries. Load and Show each keep one callback, which the matching report step calls
 * after raising its event. Failed loads and closed adverts lead back to Load through ReloadLater.
 */
#include "services/ad/ADNetworkSource.h"

#include "services/core/MainThread.h"
#include "services/core/SDKDebug.h"

#include <fmt/format.h>

namespace services {

void ADNetworkSource::Init(const ADArgs& args) {
    if (isInited_) return;
    // The pointer form of any_cast yields null for any other type, which leaves the unit id empty
    // instead of throwing.
    const std::string* id = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
    unitId_ = id ? *id : std::string();
    Prepare();
    isInited_ = true;
    OnInited(true);
    Log("Init Success");
}

void ADNetworkSource::Load(ADCallback onDone) {
    // While a load is running, a second request is ignored together with its callback.
    if (!isInited_ || isLoading_) return;
    _onLoadedCallback = std::move(onDone);
    // Set before Request, so that a report arriving inside that call can clear it again.
    isLoading_ = true;
    Request();
    Log("Load Start");
}

void ADNetworkSource::Show(ADCallback onDone) {
    if (!isInited_) return;
    _onShowedCallback = std::move(onDone);
    SdkShow();
    Log("Show Request");
}

void ADNetworkSource::Loaded() {
    isLoading_ = false;
    OnLoaded(true);
    if (_onLoadedCallback) _onLoadedCallback(true);
    Log("Load Success");
}

void ADNetworkSource::FailedToLoad(std::string_view message) {
    isLoading_ = false;
    Dispose();
    OnLoaded(false);
    if (_onLoadedCallback) _onLoadedCallback(false);
    Error(LoadFailText(message));
    ReloadLater();
}

void ADNetworkSource::Shown() {
    OnShowed();
    if (CompletesWhenShown() && _onShowedCallback) _onShowedCallback(true);
    Log("Show Success");
}

void ADNetworkSource::Rewarded() {
    OnResult(true);
    if (_onShowedCallback) _onShowedCallback(true);
    Log("Reward Success");
}

void ADNetworkSource::FailedToShow(std::string_view message) {
    OnResult(false);
    if (_onShowedCallback) _onShowedCallback(false);
    Error(fmt::format("Show Fail   {}", message));
}

void ADNetworkSource::Closed() {
    OnCloseed();
    // Load refuses a unit still marked as loading, so the mark must be off before the reload
    // comes.
    if (Type() == ADLocationType::RewardedVideo) isLoading_ = false;
    Dispose();
    Log("Close");
    ReloadLater();
}

std::string ADNetworkSource::LoadFailText(std::string_view) const { return "Load Fail"; }

void ADNetworkSource::Log(std::string_view text) {
    SDKDebug::Log("AD", fmt::format("{}\t{}", Name(), text));
}

void ADNetworkSource::Error(std::string_view text) {
    SDKDebug::Error("AD", fmt::format("{}\t{}", Name(), text));
}

void ADNetworkSource::ReloadLater() {
    // The empty callback replaces the stored one: whoever asked for the failed load hears false
    // once and nothing from the retry. The bare this requires the unit to outlive the delay.
    MainThread::ExecuteDelay([this] { Load(nullptr); }, ReloadDelay, true);
}

void ADNetworkBanner::BannerFailed(std::string_view message) {
    OnLoaded(false);
    if (LoadCallback()) LoadCallback()(false);
    MainThread::ExecuteDelay([this] { Show(nullptr); }, ReloadDelay, true);
    Error(LoadFailText(message));
}

}  // namespace services
