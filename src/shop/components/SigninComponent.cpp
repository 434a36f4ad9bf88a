#include "shop/components/SigninComponent.h"

namespace shop {

void SigninComponent::Describe(engine::Type<SigninComponent>& type) {
    type.Base<framework::EntityComponent>();
}

void SigninComponent::Init(framework::Entity* parent) { EntityComponent::Init(parent); }

bool SigninComponent::NeedSignin() const { return false; }

}  // namespace shop
