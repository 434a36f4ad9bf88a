/*
 * Adds a photo only when it is not null and its ID is new to the list, so the first photo with an
 * ID stays.
 */
#include "shop/components/SkinPhotoComponent.h"

#include "framework/save/Archive.h"

namespace shop {

void SkinPhotoComponent::Describe(engine::Type<SkinPhotoComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("photos", &SkinPhotoComponent::photos);
}

void SkinPhotoComponent::AddPhoto(const std::shared_ptr<SkinPhotoData>& photo) {
    if (!photo) return;
    for (const auto& taken : photos) {
        if (taken && taken->ID == photo->ID) return;
    }
    photos.push_back(photo);
}

}  // namespace shop
