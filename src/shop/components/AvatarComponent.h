// Stub: filled in with its rules.
#pragma once

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "vocabulary/Enums.h"

namespace shop {

class AvatarComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<AvatarComponent>& type);
    void Init(framework::Entity* parent) override;
    void GetAvatar(int uid);
    bool SelectAvatar(int uid);
};

}  // namespace shop
