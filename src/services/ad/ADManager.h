// The advert layer's holder: it creates the one advert channel of the run, over the mediation
// SDK, and keeps it for the run.
#pragma once

#include "services/ad/ADTypes.h"

namespace services::ADManager {

// The channel; nullptr until Init has run.
ADChannelBase* Instance();
void Init();
void CreateSdkInstance();

}  // namespace services::ADManager
