#include "engine/fx/FxTypes.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterFxTypes(TypeRegistry& types) {
    types.AddEnum<ParticleShape>("ParticleShape", {{"Point", ParticleShape::Point},
                                                   {"Circle", ParticleShape::Circle},
                                                   {"Cone", ParticleShape::Cone},
                                                   {"Box", ParticleShape::Box}});
    types.AddEnum<SimulationSpace>(
        "SimulationSpace", {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
    types.Add<ParticleSystem>("ParticleSystem");
}

void RegisterFxAssets(Assets& assets) { (void)assets; }

}  // namespace engine
