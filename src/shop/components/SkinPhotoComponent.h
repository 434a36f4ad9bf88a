// The photo album of the decorated shop: numbered photos, each taken once, in the order taken.
#pragma once

#include "shop/components/AvatarComponent.h"

#include "framework/model/Entity.h"

#include <memory>
#include <vector>

namespace shop {

class SkinPhotoComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<SkinPhotoComponent>& type);

    void Init(framework::Entity* parent) override { EntityComponent::Init(parent); }
    void AddPhoto(const std::shared_ptr<SkinPhotoData>& photo);
    std::vector<std::shared_ptr<SkinPhotoData>> GetPhotos() const { return photos; }

    std::vector<std::shared_ptr<SkinPhotoData>> photos;
};

}  // namespace shop
