#include "shop/components/SkinPhotoComponent.h"

namespace shop {

void SkinPhotoComponent::Describe(engine::Type<SkinPhotoComponent>& type) {
    type.Base<framework::EntityComponent>();
}

void SkinPhotoComponent::Init(framework::Entity* parent) { EntityComponent::Init(parent); }

}  // namespace shop
