// Stub: filled in with its rules.
#pragma once

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "vocabulary/Enums.h"

namespace shop {

class CompetitorComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<CompetitorComponent>& type);
    void Init(framework::Entity* parent) override;
    std::shared_ptr<GameConfig::CompetitorDef> GetCurCompetitor() const;
};

}  // namespace shop
