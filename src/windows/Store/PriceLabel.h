// The price on a buy card or button: the amount in its short form; with the check, drawn red when
// the player cannot pay it and ink when they can.
#pragma once

#include "vocabulary/Enums.h"

namespace engine {
class Text;
}

namespace windows::PriceLabel {

// Whether the player's money or diamonds cover the price.
bool CanPay(vocabulary::BuyType type, double price);
void SetValue(engine::Text* label, vocabulary::BuyType type, double price, bool check);

}  // namespace windows::PriceLabel
