/*
 * Registers each framework class under its name, including those GameConfig adds itself.
 * ViewContext later looks up Module and EntityComponent in this registry to decide where a
 * requested type comes from, and PooledObject's description names GameBehaviour, added just before
 * it, as its base.
 */
#include "framework/Register.h"

#include "framework/behaviour/PoolSpawnManager.h"
#include "framework/config/Rows.h"
#include "framework/config/TextConfig.h"
#include "framework/model/Entity.h"
#include "framework/model/ModuleManager.h"
#include "framework/time/GameTimeAction.h"

#include "engine/types/TypeRegistry.h"

namespace framework {

void RegisterTypes(engine::TypeRegistry& types) {
    types.Add<Base>("Base");
    types.Add<SerializableObject>("SerializableObject");
    types.Add<Module>("Module");
    types.Add<ModuleManager>("ModuleManager");
    types.Add<Entity>("Entity");
    types.Add<EntityComponent>("EntityComponent");
    types.Add<IConfig>("IConfig");
    types.Add<ConfigBase>("ConfigBase");
    GameConfig::RegisterTypes(types);
    types.Add<TextConfig>("TextConfig");
    types.Add<GameBehaviour>("GameBehaviour");
    types.Add<PooledObject>("PooledObject");
    types.Add<GameTimeAction>("GameTimeAction");
    types.Add<GameTime>("GameTime");
}

}  // namespace framework
