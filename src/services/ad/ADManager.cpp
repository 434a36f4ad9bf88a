/*
 * Creates the ADFlute channel, stores it in a Holder service of the current runtime and lends it
 * out as a raw pointer.
 */
#include "services/ad/ADManager.h"

#include "services/ad/ADFlute.h"
#include "services/core/SDKDebug.h"

#include "engine/Runtime.h"

namespace services::ADManager {

namespace {
struct Holder {
    std::unique_ptr<ADChannelBase> channel;
};
}  // namespace

ADChannelBase* Instance() {
    auto* holder = engine::Runtime::Current().FindService<Holder>();
    return holder ? holder->channel.get() : nullptr;
}

void Init() {
    SDKDebug::Log("AD", "Init.");
    CreateSdkInstance();
}

void CreateSdkInstance() {
    SDKDebug::Log("AD", "Init ADMobile.");
    auto& holder = engine::Runtime::Current().Service<Holder>();
    // Stored before its Init runs, so Instance already returns the channel meanwhile. Calling
    // again destroys the earlier channel and its subscriptions.
    holder.channel = std::make_unique<ADFlute>();
    holder.channel->Init({});
}

}  // namespace services::ADManager
