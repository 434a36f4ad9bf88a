#include "engine/EngineTypes.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/fx/FxTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/widgets/WidgetTypes.h"
#include "engine/world/WorldTypes.h"

#include <vector>

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterFxTypes(types);
    RegisterUiTypes(types);
    RegisterInputTypes(types);
    RegisterWidgetTypes(types);
    RegisterAudioTypes(types);
    RegisterWorldTypes(types);
}

bool StartEngineServices(Runtime& run, const EngineServicesOptions& options) {
    RegisterRenderAssets(run.Resources());
    RegisterFxAssets(run.Resources());
    FontLibrary& fonts = run.Service<FontLibrary>();
    if (!fonts.LoadDefaults()) {
        Log::Error("{}", fonts.Error());
        return false;
    }
    TextServices& text = TextServices::Of(run.World());
    text.fonts = &fonts;
    // Labels follow a change of language themselves: an enabled one hears it, and one that is
    // hidden shows its term again when it is enabled.
    AudioDevice& audio =
        AudioDevice::Start(run, options.sound ? AudioMode::Sound : AudioMode::Silent);
    audio.InstallLoader(run.Resources());
    return true;
}

void StopEngineServices() {
    if (!Runtime::Exists()) return;
    if (auto* text = Runtime::Current().World().FindService<TextServices>()) *text = {};
}

}  // namespace engine
