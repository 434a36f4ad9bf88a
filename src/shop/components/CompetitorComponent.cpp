#include "shop/components/CompetitorComponent.h"

namespace shop {

void CompetitorComponent::Describe(engine::Type<CompetitorComponent>& type) {
    type.Base<framework::EntityComponent>();
}

void CompetitorComponent::Init(framework::Entity* parent) { EntityComponent::Init(parent); }

std::shared_ptr<GameConfig::CompetitorDef> CompetitorComponent::GetCurCompetitor() const {
    return nullptr;
}

}  // namespace shop
