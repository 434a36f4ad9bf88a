#include "shop/components/AvatarComponent.h"

namespace shop {

void AvatarComponent::Describe(engine::Type<AvatarComponent>& type) {
    type.Base<framework::EntityComponent>();
}

void AvatarComponent::Init(framework::Entity* parent) { EntityComponent::Init(parent); }

void AvatarComponent::GetAvatar(int) {}
bool AvatarComponent::SelectAvatar(int) { return false; }

}  // namespace shop
