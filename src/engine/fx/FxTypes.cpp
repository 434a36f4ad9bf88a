/*
 * Connects the effect code to the engine's registries: RegisterFxTypes adds the enums and
 * components under their names, and RegisterFxAssets gives Assets the functions that load
 * controllers and clips. Both loaders go through LoadXml, which finds the file, reads it, parses
 * it and returns nullptr as soon as a step fails.
 */
#include "engine/fx/FxTypes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/fx/Animation.h"
#include "engine/fx/Animator.h"
#include "engine/fx/AnimatorController.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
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
    types.Add<Animator>("Animator");
    types.Add<Animation>("Animation");
    types.Add<LineRenderer>("LineRenderer");
    types.Add<TrailRenderer>("TrailRenderer");
}

namespace {

// Reads an XML asset through parse, logging a missing file or a mistake.
template <class A, class Parse>
std::shared_ptr<const A> LoadXml(Assets& assets, std::string_view path, Parse parse) {
    auto file = assets.Resolve(path, {".xml"});
    if (!file) {
        Log::Error("no animation asset '{}'", path);
        return nullptr;
    }
    // A failed read returns without a message from here, unlike an unresolved path or a parse
    // mistake.
    auto text = assets.ReadText(*file);
    if (!text) return nullptr;
    std::string error;
    // The parsers take views, so the text and the temporary path string have to last for the whole
    // call, as they do here. Loads can nest: a state's clip attribute makes
    // AnimatorController::Parse ask Assets for an AnimationClip, which is the other loader's work.
    auto asset = parse(*text, file->string(), assets, error);
    if (!asset) Log::Error("{}", error);
    return asset;
}

}  // namespace

void RegisterFxAssets(Assets& assets) {
    assets.SetLoader<AnimatorController>([](Assets& assets, std::string_view path) {
        return LoadXml<AnimatorController>(assets, path, AnimatorController::Parse);
    });
    assets.SetLoader<AnimationClip>([](Assets& assets, std::string_view path) {
        return LoadXml<AnimationClip>(assets, path, ParseAnimationClip);
    });
}

}  // namespace engine
