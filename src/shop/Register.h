// Registers the shop's types, in order, and hands the run its current shop room.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace shop {

void RegisterTypes(engine::TypeRegistry& types);
// Makes the current shop room the value injected for ShopRoom members and the entity whose
// components scene components receive.
void InstallViewContext();

}  // namespace shop
