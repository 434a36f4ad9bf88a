#include "linkgame/LinkItem.h"

#include "engine/types/Fields.h"

namespace linkgame {

void LinkItem::Describe(engine::Type<LinkItem>& type) {
    type.Field("snack_img", &LinkItem::snack_img, engine::Optional);
    type.Field("select_img", &LinkItem::select_img, engine::Optional);
    type.Method("OnClick", &LinkItem::OnClick);
}

void LinkItem::SetLevel(int level) { level_ = level; }

void LinkItem::SetSelect(bool value) {
    selected_ = value;
    if (select_img) select_img->SetActive(value);
}

void LinkItem::OnClick() {
    if (onTap) onTap(*this);
}

}  // namespace linkgame
