// The link game's side of the shop: answers LinkGameShop from the current shop room, the state
// model and the shop floor's actor factory. Installed once a run as the view context's default
// for LinkGameShop, so the manager is injected with it.
#pragma once

#include "linkgame/LinkGameManager.h"

namespace linkgame {

class ShopFront : public LinkGameShop {
public:
    int SnackLevelRecord() const override;
    bool IsBuffRunning(int buffId) const override;
    void AddBuff(int buffId) override;
    int EnergyCount() const override;
    void SetEnergyCount(int count) override;
    double SellingEarnings() const override;
    // Straight to the state model: a win's payouts are not the day's takings.
    void AddMoney(double money) override;
    std::shared_ptr<LinkCustomer> AddGameCustomer(int level) override;
    void ReportMiniGame(std::string_view state) override;
};

// Makes ShopFront the view context's default for LinkGameShop.
void InstallShopFront();

}  // namespace linkgame
