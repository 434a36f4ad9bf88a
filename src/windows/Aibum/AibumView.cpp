/*
 * Fills a grid with one entry per photo and hands a clicked photo to the window manager. The list
 * is read afresh whenever the page is enabled, so photos taken while it was closed appear on the
 * next visit.
 */
#include "windows/Aibum/AibumView.h"

#include "ui/config/Configs.h"
#include "ui/window/UIManager.h"

#include "vocabulary/Events.h"

#include "engine/types/Fields.h"

namespace windows {

void AibumItemView::Describe(engine::Type<AibumItemView>& type) {
    type.Base<ui::View>();
    type.Field("image", &AibumItemView::image);
}

// Without a photo or its table row the image keeps the sprite it had.
void AibumItemView::SetData(std::shared_ptr<shop::SkinPhotoData> photo) {
    skinPhoto = std::move(photo);
    auto row = skinPhoto ? skinPhoto->Vo() : nullptr;
    if (row) ui::SpriteConfig::SetSprite(image.TryGet(), ui::SpriteConfig::Load(row->spritePath()));
}

void AibumItemView::OnPointerClick(engine::PointerEvent&) {
    if (!skinPhoto) return;
    if (ui::UIManager* manager = ui::UIManager::Instance()) {
        // The photo travels as the window's data, so the photo window needs no lookup.
        manager->ShowView(vocabulary::WindowType::SkinPhoto, skinPhoto);
    }
}

void AibumView::Describe(engine::Type<AibumView>& type) {
    type.Base<ui::View>();
    type.Field("gird", &AibumView::gird);
    type.Field("none_lab", &AibumView::none_lab);
    type.Inject(&AibumView::photoComponent);
}

void AibumView::OnEnable() {
    View::OnEnable();
    UpdateView();
}

void AibumView::UpdateView() {
    const auto photos = photoComponent ? photoComponent->GetPhotos()
                                       : std::vector<std::shared_ptr<shop::SkinPhotoData>>{};
    UpdateGird(*gird, static_cast<int>(photos.size()), [&](int i, engine::SceneObject& item) {
        if (auto* entry = item.GetComponent<AibumItemView>()) entry->SetData(photos[i]);
    });
    // A missing photoComponent gives an empty list, so the label shows then too.
    none_lab->SetEnabled(photos.empty());
}

}  // namespace windows
