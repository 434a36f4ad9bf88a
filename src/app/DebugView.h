// The game's debug panel of --debug runs: add money, set diamonds, the level or the engine's time
// scale, queue a snack of any level, save a screenshot under a typed name, open the link game or
// any window, choose a test group, and start the game again from the start scene with chosen
// switches (save on or off, guide, story, pointing finger). Beside it: CustomReporterReceiver,
// which holds a mask over the game while the log viewer is open, and Test, a leftover probe.
#pragma once

#include "app/Game.h"
#include "framework/behaviour/GameBehaviour.h"
#include "kit/debug/LogViewer.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app {

// How the debug window asks the game to start again (the Game sets it for each run).
struct Restarter {
    std::function<void(RestartSwitches)> request;
    // What the restart that made this run was asked for; the panel shows it again.
    std::optional<RestartSwitches> carried;
};

class DebugView : public framework::GameBehaviour {
public:
    // The option texts of the action list, in order.
    enum class ValueType { Money, Diamond, TimeScale, Level, Snack, Screenshot, LinkGame };

    static void Describe(engine::Type<DebugView>& type);
    static DebugView* Instance();

    engine::Ref<engine::Toggle> loadData;
    engine::Ref<engine::Toggle> guideToggle;
    engine::Ref<engine::Toggle> storyToggle;
    engine::Ref<engine::Toggle> fingerToggle;
    engine::Ref<engine::Dropdown> abid_dropdown;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Dropdown> action_dropdown;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Dropdown> ui_dropdown;
    engine::Ref<engine::Button> ui_button;

    void OnStart() override;
    void OnGameInitFinshed();

    // The handlers of button and ui_button.
    void OnAction();
    void OnOpenWindow();
    // Runs an action with a typed text; false when the text does not serve it.
    bool Run(ValueType action, const std::string& text);
    // Saves the screen as <name>.png in ScreenshotFolder(); nothing for an empty
    // name or one that is not a plain file name. The path written, when written.
    std::optional<std::filesystem::path> CaptureScreenshot();
    // "ScreenShots" in the data folder: the desktop's writable stand-in for streaming assets.
    static std::filesystem::path ScreenshotFolder();
    // A name that stays inside its folder: no separators, not "." or "..", no control characters.
    static bool IsPlainFileName(const std::string& name);
    // The restart button: starts the game again from the start scene with the panel's switches.
    void LoadScene();
    // The panel's own button: shows or hides the body.
    void TogglePanel();
};

class CustomReporterReceiver : public kit::LogViewerReceiver {
public:
    static void Describe(engine::Type<CustomReporterReceiver>& type);
    engine::Ref<engine::SceneObject> mask;
    void OnShowReporter() override;
    void OnHideReporter() override;
};

class Test : public engine::Component {
public:
    static void Describe(engine::Type<Test>& type);
    void OnStart() override;
    // Writes the name of the input module in use to the log.
    void SetActive();
};

// What a --debug run adds before its start scene: the debug GUI, what the debugger's buttons
// reach, and the debug tools object (debugger, frame rate, log viewer, debug window), kept
// across scene loads.
struct DebugToolsHost {
    engine::GpuQueue* queue = nullptr;
    glm::ivec2 screen{0};
    std::function<void()> quit;
};
void StartDebugTools(engine::Runtime& run, const DebugToolsHost& host);
// Every character the debug tools show beyond the common Chinese ones.
std::string DebugLabels();
void RegisterDebugTypes(engine::TypeRegistry& types);

}  // namespace app
