// The shop's fronts answered by the platform services: analytics through the analysis manager,
// the free snack's interstitial through the advert facade, reminders through the notification
// plug-in. Start-up installs them for the run; tests keep the stand-in.
#pragma once

namespace shop {

void InstallServiceFronts();

}  // namespace shop
