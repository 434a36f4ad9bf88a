// Stub: filled in with its rules.
#pragma once

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "vocabulary/Enums.h"

namespace shop {

class SigninComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<SigninComponent>& type);
    void Init(framework::Entity* parent) override;
    bool NeedSignin() const;
};

}  // namespace shop
