// Everything the engine adds to a run: its component types, its asset loaders, fonts, texts for
// labels and the audio device. Called once per run, before any game type.
#pragma once

namespace engine {

class Runtime;
class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

struct EngineServicesOptions {
    bool sound = true;  // false: a silent device that still answers every call
};

// The part of the services that needs no window, so that a host can begin it before opening
// one: the asset loaders of pictures and effects are set, and the fonts are looked up on a
// thread of their own. StartEngineServices does it when the host has not.
void PrepareEngineServices(Runtime& run);
// False, with the reason logged, when something the game cannot run without is missing (fonts).
bool StartEngineServices(Runtime& run, const EngineServicesOptions& options);
// Lets the labels of the run's scene go of the fonts and texts ahead of the run's end. Nothing
// that StartEngineServices sets outlives the run, so this is only for an orderly stop.
void StopEngineServices();

}  // namespace engine
