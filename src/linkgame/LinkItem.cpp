/*
 * Keeps a cell's level and selection together with the images that show them, and passes taps on
 * to the handler in onTap.
 */
#include "linkgame/LinkItem.h"

#include "ui/config/Configs.h"

#include "engine/types/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"

namespace linkgame {

void LinkItem::Describe(engine::Type<LinkItem>& type) {
    type.Field("snack_img", &LinkItem::snack_img, engine::Optional);
    type.Field("select_img", &LinkItem::select_img, engine::Optional);
    type.Method("OnClick", &LinkItem::OnClick);
}

void LinkItem::OnCreate() {
    // Each copy of the item hears its own button.
    if (auto* button = Object().GetComponent<engine::Button>()) {
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void LinkItem::SetLevel(int level) {
    // The level is stored first, so it holds even when the sprite table or the image is absent.
    level_ = level;
    auto sprites = ui::SpriteConfig::Instance();
    engine::Image* image = snack_img ? snack_img->GetComponent<engine::Image>() : nullptr;
    if (sprites && image) sprites->SetElementSprite(level, image, {});
}

void LinkItem::SetSelect(bool value) {
    selected_ = value;
    if (select_img) select_img->SetActive(value);
}

void LinkItem::OnClick() {
    // Without a handler a tap does nothing; the item does not change its own selection.
    if (onTap) onTap(*this);
}

}  // namespace linkgame
