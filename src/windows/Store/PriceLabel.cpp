/*
 * Writes a price in short form and, on request, colours it by comparing it with the balances in
 * StateModel.
 */
#include "windows/Store/PriceLabel.h"

#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"
#include "framework/util/Extend.h"

#include "engine/ui/Text.h"

namespace windows::PriceLabel {
namespace {

const engine::Color kInk = engine::Color::FromBytes(0x5A, 0x2D, 0x22);
const engine::Color kShort = engine::Color::FromBytes(0xEB, 0x4B, 0x4B);

}  // namespace

// Diamonds are compared as doubles; every other buy type is checked against money. Without a state
// model nothing can be paid.
bool CanPay(vocabulary::BuyType type, double price) {
    auto state = framework::ModuleManager::Instance().GetModule<shop::StateModel>();
    if (!state) return false;
    if (type == vocabulary::BuyType::Dimond)
        return static_cast<double>(state->Diamond.Value()) >= price;
    // Money is a big integer, so the price is converted first; a price that does not convert
    // counts as not payable.
    auto needed = engine::BigInt::FromDouble(price);
    return needed && state->CurrentMoney.Value() >= *needed;
}

void SetValue(engine::Text* label, vocabulary::BuyType type, double price, bool check) {
    if (!label) return;
    label->SetText(framework::Extend::NumberToString(price, false));
    // Without the check the label keeps its own colour (white on a button).
    if (check) label->SetColor(CanPay(type, price) ? kInk : kShort);
}

}  // namespace windows::PriceLabel
