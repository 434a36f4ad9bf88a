// The gallery scene in a real window at 60 frames a second, for checking by hand or by a script
// that drives the window from outside (run.sh beside this file). It prints where the widgets are
// on the window, and one line for every change a widget reports, so that the script can tell
// that the clicks, drags, wheel and typing really arrived. Escape closes it.
//
//     build/xcheck_gallery [--seconds N]
#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <string>

namespace {

// The window opens at this size and SayWhere maps points with it, so the printed positions hold
// only while the window keeps it.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Stdout is usually block buffered when it goes to a pipe, so without the flush a waiting
    // script would see the line late.
    std::fflush(stdout);
}

// Where a world point is on the window, in the window's own pixels.
void SayWhere(const char* name, glm::vec2 world) {
    const glm::vec2 at = engine::Viewport::Fit(kWidth, kHeight).ToOutput(world);
    Say(fmt::format("at {} {} {}", name, static_cast<int>(at.x), static_cast<int>(at.y)));
}

template <class T>
T& Get(engine::Scene& scene, std::string_view path) {
    // A missing object and a missing component end in the same exception, so callers can use the
    // reference without a check.
    engine::SceneObject* object = scene.Find(path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("the gallery has no " + std::string(path));
    return *component;
}

// Needs a loaded scene, since every widget is looked up by its path and a renamed or moved one
// throws. The listeners go on first, then the positions are printed.
void Watch(engine::Scene& scene) {
    Get<engine::Button>(scene, "Canvas/Panel/Buy").onClick.AddListener([] { Say("click Buy"); });
    for (const char* mode : {"Day", "Night"}) {
        Get<engine::Toggle>(scene, fmt::format("Canvas/Panel/Modes/{}", mode))
            .onValueChanged.AddListener(
                [mode](bool on) { Say(fmt::format("toggle {} {}", mode, on ? "on" : "off")); });
    }
    Get<engine::Slider>(scene, "Canvas/Panel/Volume").onValueChanged.AddListener([](float v) {
        Say(fmt::format("slider Volume {:.2f}", v));
    });
    Get<engine::ScrollRect>(scene, "Canvas/Panel/Scroll")
        .onValueChanged.AddListener([](glm::vec2 at) { Say(fmt::format("scroll {:.2f}", at.y)); });
    auto& language = Get<engine::Dropdown>(scene, "Canvas/Panel/Language");
    // The listener holds a reference to the dropdown and reads the option text when the change
    // happens, so the dropdown must outlive it.
    language.onValueChanged.AddListener([&language](int index) {
        Say(fmt::format("dropdown {}", language.Options()[static_cast<size_t>(index)]));
    });
    Get<engine::InputField>(scene, "Canvas/Panel/ShopName")
        .onEndEdit.AddListener([](std::string text) { Say("input " + text); });
    // Each of these paths was already found through Get above, which is why the result of Find is
    // used below without a null check. A new entry needs the same.
    const char* places[] = {"Canvas/Panel/Buy",      "Canvas/Panel/Modes/Night",
                            "Canvas/Panel/Volume",   "Canvas/Panel/Scroll",
                            "Canvas/Panel/Language", "Canvas/Panel/ShopName"};
    for (const char* path : places) {
        // Keeps what follows the last slash: Canvas/Panel/Modes/Night is printed as Night.
        const std::string_view name =
            std::string_view(path).substr(std::string_view(path).rfind('/') + 1);
        SayWhere(std::string(name).c_str(), glm::vec2(scene.Find(path)->Transform().Position()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 0.0;  // 0 runs until the window closes
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing --seconds with no value fails the second test and ends in the usage message.
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::stod(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: xcheck_gallery [--seconds N]\n");
            return 2;
        }
    }
    std::string error;
    auto window = engine::Window::Open(
        {.title = "Snack Shop gallery", .width = kWidth, .height = kHeight}, error);
    if (!window) {
        std::fprintf(stderr, "xcheck_gallery: %s\n", error.c_str());
        return 1;
    }
    engine::Runtime run({.assetRoots = {SNACK_BUILD_ASSETS, SNACK_GALLERY_ASSETS}});
    engine::RegisterEngineTypes(run.Types());
    if (!engine::StartEngineServices(run, {.sound = false})) return 1;
    engine::Renderer renderer(window->Queue());
    engine::Input& input = run.Service<engine::Input>();
    // There may be no current event system, and then input is not processed for that frame.
    run.AddEarlyHook([&input] {
        if (engine::EventSystem* events = engine::EventSystem::Current()) events->Process(input);
    });
    run.AddLateHook([&] {
        renderer.Render(run.World());
        window->Present();
    });
    if (!run.Loader().LoadScene("Gallery")) return 1;
    Watch(run.World());
    // The number is SDL's own id for the window, not the window system's handle.
    Say(fmt::format("window {} on {}", SDL_GetWindowID(window->Handle()), window->Driver()));

    SDL_StartTextInput();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    bool open = true;
    while (open) {
        input.BeginFrame();
        // Quitting only clears the flag, so this pass still runs its frame to the end before the
        // loop stops.
        if (engine::PumpEvents(*window, input).quit || input.WasKeyPressed("Escape")) open = false;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The step is the time in seconds since the previous pass took its reading; the first is
        // close to zero because last begins equal to start.
        run.Frame(static_cast<double>(now - last) / frequency);
        last = now;
        if (seconds > 0 && static_cast<double>(now - start) / frequency > seconds) open = false;
        // Sleeps off what is left of a sixtieth of a second. With 5 ms spent, about 11.67 ms
        // remain and the cast passes 11 to SDL_Delay. A longer frame skips the sleep, which also
        // keeps a negative value out of the unsigned cast.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
    engine::StopEngineServices();
    Say("closed");
    return 0;
}
