// Starts the analytics back end and reports "GameLaunch" once it is ready. Until then, or for the
// whole run when its dependencies are unavailable, no event reaches that back end.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include <memory>

namespace services {

class FireBaseSDKManager : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<FireBaseSDKManager>& type);
    // The live component, or nullptr.
    static FireBaseSDKManager* Instance();

    // The back end's default application; nullptr until its dependency check succeeded.
    const std::shared_ptr<void>& app() const { return app_; }

    void OnCreate() override;

private:
    engine::Routine Start();
    std::shared_ptr<void> app_;
};

}  // namespace services
