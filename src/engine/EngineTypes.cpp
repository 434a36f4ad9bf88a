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

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

namespace {

struct Prepared {
    bool done = false;
};

}  // namespace

void PrepareEngineServices(Runtime& run) {
    bool& done = run.Service<Prepared>().done;
    if (done) return;
    done = true;
#ifdef __GLIBC__
    // Pictures pass through the CPU in buffers of megabytes, read on the decoder's worker and let
    // go on the main thread once uploaded. By default the C library raises its threshold for
    // mapping such blocks after the first is freed, and the rest then stay in the worker's heap
    // after they are freed; a fixed threshold hands every one back to the system at once. Fixing
    // it also fixes when the heap's free top is given back, so that is kept generous: a frame's
    // small allocations come and go without calls to the system.
    constexpr int kMapBlocksFrom = 1 << 20;
    constexpr int kKeepFreeTop = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kMapBlocksFrom);
    mallopt(M_TRIM_THRESHOLD, kKeepFreeTop);
#endif
    RegisterRenderAssets(run.Resources());
    RegisterFxAssets(run.Resources());
    run.Service<FontLibrary>().BeginLoadingDefaults();
}

bool StartEngineServices(Runtime& run, const EngineServicesOptions& options) {
    PrepareEngineServices(run);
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
