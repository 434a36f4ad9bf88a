/*
 * Serves the debug panel and connects the debug tools to a run. StartDebugTools gives the debug
 * host its callbacks and brings in the tools object; when the panel component starts, it fills its
 * lists from the registered enums, restores the switches of the last restart and binds its two
 * buttons to Run and to the window opener. Typed text reaches game state through Run, which parses
 * and checks it first. The switches go the other way: LoadScene packs them into RestartSwitches
 * and passes them to the Restarter service, which the Game sets up for each run.
 * RegisterDebugTypes has to run before the panel starts, as the lists are filled from the enum
 * names.
 */
#include "app/DebugView.h"

#include "app/Options.h"
#include "framework/config/Rows.h"
#include "framework/core/GameSetting.h"
#include "framework/model/ModuleManager.h"
#include "framework/save/PreferenceStore.h"
#include "framework/save/SerializeManager.h"
#include "kit/debug/DebugHost.h"
#include "linkgame/LinkGameManager.h"
#include "services/analysis/AnalysisManager.h"
#include "services/core/Backends.h"
#include "services/share/ScreenCaptureUtil.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"
#include "ui/window/UIManager.h"
#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiLayer.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include <malloc.h>

namespace app {
namespace {

// Kept as a service of the runtime rather than a global, so each run has its own reference and a
// restart begins with an empty one.
struct Holder {
    engine::Ref<DebugView> instance;
};

// Parses the whole text or nothing. from_chars skips no spaces and the end must be the end of the
// text, so "12" gives 12, while "", " 12", "12a" and, for whole numbers, "1.5" give nullopt. A
// number too large for N is refused through the error code.
template <class N>
std::optional<N> Read(const std::string& text) {
    N value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars reads "inf" and "nan" as valid floating values; without this test they would
    // reach the money or the clock.
    if constexpr (std::is_floating_point_v<N>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Clears a dropdown and gives it one option per name of the enumeration, the first chosen.
void FillDropDown(engine::Dropdown* dropdown, const engine::EnumInfo* names) {
    if (!dropdown || !names) return;
    std::vector<std::string> options;
    // The order of the enumeration's entries becomes the option index, which OnAction relies on.
    for (const auto& [name, value] : names->values) options.push_back(name);
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    dropdown->SetValueWithoutNotify(0);
    dropdown->RefreshShownValue();
}

// Looked up afresh on each call and tested for null by the callers, so the panel holds no model of
// its own.
std::shared_ptr<shop::StateModel> State() {
    return framework::ModuleManager::Instance().GetModule<shop::StateModel>();
}

// Guards an id typed by hand: true when the table is there and has a row for it, so a level
// without configuration is refused before it changes anything.
template <class Table>
bool HasRow(int id) {
    auto table = framework::ConfigManager::Instance().GetConfig<Table>();
    return table && table->Get(id);
}

}  // namespace

// Every reference is Optional, and the methods below test each one before use, so a prefab may
// leave out any of the widgets.
void DebugView::Describe(engine::Type<DebugView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("loadData", &DebugView::loadData, engine::Optional);
    type.Field("guideToggle", &DebugView::guideToggle, engine::Optional);
    type.Field("storyToggle", &DebugView::storyToggle, engine::Optional);
    type.Field("fingerToggle", &DebugView::fingerToggle, engine::Optional);
    type.Field("abid_dropdown", &DebugView::abid_dropdown, engine::Optional);
    type.Field("panel", &DebugView::panel, engine::Optional);
    type.Field("inputField", &DebugView::inputField, engine::Optional);
    type.Field("action_dropdown", &DebugView::action_dropdown, engine::Optional);
    type.Field("button", &DebugView::button, engine::Optional);
    type.Field("ui_dropdown", &DebugView::ui_dropdown, engine::Optional);
    type.Field("ui_button", &DebugView::ui_button, engine::Optional);
    type.Listen(std::string(vocabulary::NamedEvent::OnGameInitFinshed),
                &DebugView::OnGameInitFinshed);
    type.Method("LoadScene", &DebugView::LoadScene);
    type.Method("TogglePanel", &DebugView::TogglePanel);
}

// Null without a runtime, and null until a panel has started in the current run, so callers must
// test the result.
DebugView* DebugView::Instance() {
    if (!engine::Runtime::Exists()) return nullptr;
    return engine::Runtime::Current().Service<Holder>().instance.TryGet();
}

void DebugView::OnStart() {
    framework::GameSetting::isDebug() = true;
    engine::Runtime::Current().Service<Holder>().instance = this;
    auto& types = engine::Runtime::Current().Types();
    FillDropDown(action_dropdown.TryGet(), types.FindEnum<ValueType>());
    FillDropDown(ui_dropdown.TryGet(), types.FindEnum<vocabulary::WindowType>());
    // Empty in the first run, which leaves the toggles as the prefab has them. After a restart the
    // panel shows the switches that restart was asked for, set without notifying so that no
    // listener takes them for a click.
    if (const auto& carried = engine::Runtime::Current().Service<Restarter>().carried) {
        auto set = [](const engine::Ref<engine::Toggle>& toggle, bool on) {
            if (toggle) toggle->SetIsOnWithoutNotify(on);
        };
        set(loadData, carried->loadData);
        set(guideToggle, carried->openGuide);
        set(storyToggle, carried->openStory);
        set(fingerToggle, carried->showFinger);
        // This is the option index, not the group: LoadScene stores the dropdown's value and it
        // comes back here unchanged.
        if (abid_dropdown) abid_dropdown->SetValueWithoutNotify(carried->testGroupOption);
    }
    // The listeners hold a bare this, so they are good for as long as this component lives.
    if (button) button->onClick.AddListener([this] { OnAction(); });
    if (ui_button) ui_button->onClick.AddListener([this] { OnOpenWindow(); });
}

// Applies the test group once the game has initialised. Option 0 leaves the group alone and the
// others are shifted by one: option 1 sets ABID 0, option 3 sets ABID 2.
void DebugView::OnGameInitFinshed() {
    if (!abid_dropdown || abid_dropdown->Value() <= 0) return;
    auto state = State();
    if (!state) return;
    state->ABID = abid_dropdown->Value() - 1;
    engine::Log::Info("Set ABID---->{0}", state->ABID);
}

void DebugView::OnAction() {
    if (!action_dropdown) return;
    // The option index is cast straight to the enum, so the list must keep the order of ValueType,
    // which counts from 0. A missing input field counts as empty text.
    Run(static_cast<ValueType>(action_dropdown->Value()), inputField ? inputField->GetText() : "");
}

// Each case makes all its checks before it changes anything, so a false result leaves the game as
// it was. False also covers a missing state, shop or manager, not just bad text.
bool DebugView::Run(ValueType action, const std::string& text) {
    auto state = State();
    switch (action) {
        case ValueType::Money: {
            const auto money = Read<double>(text);
            if (!money || !state) return false;
            state->AddMoney(*money);
            return true;
        }
        // Replaces the count, where Money adds to it: typing 100 twice leaves 100 diamonds.
        case ValueType::Diamond: {
            const auto diamonds = Read<int64_t>(text);
            if (!diamonds || !state) return false;
            state->Diamond.SetValue(*diamonds);
            return true;
        }
        case ValueType::TimeScale: {
            const auto scale = Read<float>(text);
            // Zero is accepted, negative scales are not; 0.5 runs the game's clock at half speed.
            if (!scale || *scale < 0) return false;
            engine::Runtime::Current().Clock().SetTimeScale(*scale);
            return true;
        }
        case ValueType::Level: {
            const auto level = Read<int32_t>(text);
            if (!level || !state || !HasRow<GameConfig::LevelValueCfg>(*level)) return false;
            state->Level.SetValue(*level);
            return true;
        }
        case ValueType::Snack: {
            const auto level = Read<int32_t>(text);
            auto room = shop::CurrentShop();
            // Without a current shop the component is null too, so one test below covers both.
            auto shopComponent = room ? room->GetComponent<shop::ShopComponent>() : nullptr;
            if (!level || !shopComponent || !HasRow<GameConfig::ElemtValueCfg>(*level))
                return false;
            shopComponent->AddElementToQueue(shop::Element::Make(
                *level, shop::Element::State::Idle, shop::Element::SourceType::Normal));
            return true;
        }
        // The file name comes from the input field itself; the text argument plays no part in this
        // case.
        case ValueType::Screenshot:
            return CaptureScreenshot().has_value();
        case ValueType::LinkGame: {
            linkgame::LinkGameManager* manager = linkgame::LinkGameManager::Ins();
            if (!manager) return false;
            manager->OpenLinkGame();
            return true;
        }
    }
    // Reached when the action is none of the enumerators, which the cast in OnAction allows.
    return false;
}

void DebugView::OnOpenWindow() {
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager || !ui_dropdown || ui_dropdown->Options().empty()) return;
    // The chosen option is turned back into a value by its name, so WindowType values need not
    // match the positions in the list, as those of the action list must. An unknown name or the
    // value 0 opens nothing.
    const auto* names = engine::Runtime::Current().Types().FindEnum<vocabulary::WindowType>();
    const std::string& name = ui_dropdown->Options()[static_cast<size_t>(ui_dropdown->Value())];
    const auto type = names ? names->Parse(name) : std::nullopt;
    if (type && *type != 0) manager->ShowView(static_cast<vocabulary::WindowType>(*type), {});
}

bool DebugView::IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The bytes are read as unsigned so that those of UTF-8 letters, 0x80 and up, pass. As signed
    // chars they would be negative, fall below 0x20 and be refused as control characters.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// Gives the path without creating the folder. It follows the current preference store, so the Game
// must have opened its data folder first.
std::filesystem::path DebugView::ScreenshotFolder() {
    return framework::PreferenceStore::Current().Folder() / "ScreenShots";
}

std::optional<std::filesystem::path> DebugView::CaptureScreenshot() {
    const std::string name = inputField ? inputField->GetText() : "";
    if (name.empty()) return std::nullopt;
    if (!IsPlainFileName(name)) {
        engine::Log::Warning("A screenshot takes a plain file name, not \"{}\"", name);
        return std::nullopt;
    }
    // The shop is drawn on canvases, which the main camera alone leaves out: take the whole
    // screen when the host can draw it, else what the camera sees.
    std::shared_ptr<engine::Texture> picture;
    if (const auto& renderScreen = services::Backends::Current().RenderScreen()) {
        // The game as it is, without the debug window over it.
        engine::Transform* tools = panel ? panel->Transform().Parent() : nullptr;
        // Remembered only when it is active now; a parent that was already hidden must not be
        // switched on after the capture.
        engine::SceneObject* hidden =
            tools && tools->Object().ActiveSelf() ? &tools->Object() : nullptr;
        if (hidden) hidden->SetActive(false);
        picture = renderScreen();
        if (hidden) hidden->SetActive(true);
    } else if (const engine::Camera* camera =
                   engine::Camera::Main(engine::Runtime::Current().World())) {
        const glm::vec2 size = engine::gui::ScreenSize();
        // Each side falls back on its own when the screen size is not known: 0 x 1200 gives a rect
        // of 540 x 1200.
        const services::ScreenCaptureUtil::CaptureRect rect{0, 0, size.x > 0 ? size.x : 540.0f,
                                                            size.y > 0 ? size.y : 960.0f};
        picture = services::ScreenCaptureUtil::CaptureCamera(*camera, rect, "");
    }
    // The ending is added whatever was typed, so "shot" gives shot.png and "shot.png" gives
    // shot.png.png.
    const std::string file = name + ".png";
    // The null test must come first, since the save dereferences the picture.
    if (!picture ||
        !services::ScreenCaptureUtil::SaveTexture(*picture, ScreenshotFolder().string(), file))
        return std::nullopt;
    return ScreenshotFolder() / file;
}

void DebugView::LoadScene() {
    RestartSwitches switches;
    // A missing toggle falls back to the setting in force, so a restart carries that switch over
    // unchanged.
    auto on = [](const engine::Ref<engine::Toggle>& toggle, bool otherwise) {
        return toggle ? toggle->IsOn() : otherwise;
    };
    switches.loadData = on(loadData, framework::SerializeManager::Instance().Enable);
    switches.openGuide = on(guideToggle, framework::GameSetting::openGuide());
    switches.openStory = on(storyToggle, framework::GameSetting::openStory());
    switches.showFinger = on(fingerToggle, framework::GameSetting::showFinger());
    switches.testGroupOption = abid_dropdown ? abid_dropdown->Value() : 0;
    if (panel) panel->SetActive(false);
    Restarter& restarter = engine::Runtime::Current().Service<Restarter>();
    // The Game's handler just records the switches and restarts at the start of its next frame, so
    // this panel is still alive when the call returns.
    if (restarter.request) restarter.request(switches);
}

void DebugView::TogglePanel() {
    if (panel) panel->SetActive(!panel->ActiveSelf());
}

void CustomReporterReceiver::Describe(engine::Type<CustomReporterReceiver>& type) {
    type.Base<kit::LogViewerReceiver>();
    type.Field("mask", &CustomReporterReceiver::mask, engine::Optional);
}

// The base class does its own work first in both handlers; the mask then follows the viewer.
void CustomReporterReceiver::OnShowReporter() {
    LogViewerReceiver::OnShowReporter();
    if (mask) mask->SetActive(true);
}

void CustomReporterReceiver::OnHideReporter() {
    LogViewerReceiver::OnHideReporter();
    if (mask) mask->SetActive(false);
}

void Test::Describe(engine::Type<Test>& type) { type.Method("SetActive", &Test::SetActive); }

void Test::OnStart() { services::AnalysisManager::Instance(); }

// Changes no object's state: it logs whether there is a current event system.
void Test::SetActive() {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::Log::Info("{}", events ? "pointer input (mouse and touch as one pointer)" : "none");
}

// Game::RunDebugGui passes these to the GUI's font loading. A new label here or in the tools needs
// its characters added unless they are among the common ones.
std::string DebugLabels() {
    return "金币钻石时间倍数等级零食截图小游戏卸载未使用的资源使用垃圾回收操作系统内存处理器数量显"
           "卡类型"
           "显存标识供应商码设备模式名称分辨率全屏图形质量最低最高降低提升一级项目版本公司退出程序"
           "：";
}

void StartDebugTools(engine::Runtime& run, const DebugToolsHost& host) {
    // Brings the GUI layer into the run. The Game's debug GUI methods look for a current layer and
    // do nothing without one.
    run.Service<engine::GuiLayer>();
    kit::DebugHost& debug = run.Service<kit::DebugHost>();
    debug.unloadUnusedAssets = [] {
        const size_t dropped = engine::Runtime::Current().Resources().UnloadUnused();
        engine::Log::Info("Unloaded {} unused assets", dropped);
    };
    debug.collectGarbage = [] {
        // No collector here: hand the memory freed so far back to the system.
        malloc_trim(0);
        engine::Log::Info("Returned the freed memory to the system");
    };
    // Copied out of host because the callbacks outlive this call and Game::Start passes a
    // temporary; capturing host by reference would dangle. The queue is null when no renderer is
    // connected.
    engine::GpuQueue* queue = host.queue;
    debug.systemLines = [queue] {
        const engine::SystemInfo info = engine::DescribeSystem(queue);
        return std::vector<std::string>{
            "操作系统：" + info.operatingSystem,
            fmt::format("系统内存：{}MB", info.memoryMB),
            "处理器：" + info.processorType,
            fmt::format("处理器数量：{}", info.processorCount),
            "显卡：" + info.graphicsDeviceName,
            "显卡类型：" + info.graphicsDeviceType,
            fmt::format("显存：{}MB", info.graphicsMemoryMB),
            "显卡标识：" + info.graphicsDeviceID,
            "显卡供应商：" + info.graphicsVendor,
            "显卡供应商标识码：" + info.graphicsVendorID,
            "设备模式：" + info.deviceModel,
            "设备名称：" + info.deviceName,
            "设备类型：" + info.deviceType,
            "设备标识：" + services::Backends::Current().DeviceUniqueIdentifier(),
        };
    };
    // A copy of the size at start, so the resolution line shows the size the host connected with.
    const glm::ivec2 screen = host.screen;
    debug.screenLines = [queue, screen] {
        return std::vector<std::string>{fmt::format("DPI：{:.0f}", engine::DisplayDpi(queue)),
                                        fmt::format("分辨率：{} x {}", screen.x, screen.y)};
    };
    debug.toggleFullScreen = [queue] {
        engine::SetFullScreen(queue, !engine::IsFullScreen(queue));
    };
    // The nearest thing to graphics quality here is how often the window draws.
    static constexpr int kFrameRates[] = {30, 60, 120};
    debug.qualityNames = {"Low (30 fps)", "Medium (60 fps)", "High (120 fps)"};
    debug.quality = [] {
        const int rate = engine::Runtime::Current().Service<FrameSettings>().targetFrameRate;
        // A rate between two steps counts as the higher one: 45 shows as level 1 (Medium), and
        // anything above 60 as level 2.
        return rate <= 30 ? 0 : rate <= 60 ? 1 : 2;
    };
    debug.setQuality = [](int level) {
        // The level is clamped to keep the index inside the table: 7 becomes 2 and sets 120.
        engine::Runtime::Current().Service<FrameSettings>().targetFrameRate =
            kFrameRates[std::clamp(level, 0, 2)];
    };
    debug.productName = "Snack Shop";
    debug.version = Version;
    debug.engineVersion = engine::EngineVersion();
    debug.companyName = "The Snack Shop team";
    // An empty function when no host has connected.
    debug.quit = host.quit;

    // Comes after the callbacks are set, so the tools find the host complete. If the prefab cannot
    // be made, the run goes on without the panel.
    engine::SceneObject* tools = run.Loader().Instantiate("Prefabs/Debug/DebugTools");
    // Game::Start loads the start scene right after this call; the tools have to survive that load
    // and later ones.
    if (tools) run.World().KeepAcrossLoads(*tools);
}

void RegisterDebugTypes(engine::TypeRegistry& types) {
    using V = DebugView::ValueType;
    // The entries must stay in the order of ValueType, as this order becomes the option index that
    // OnAction casts back. The texts are what the list shows.
    types.AddEnum<V>("DebugView.ValueType", {{"金币", V::Money},
                                             {"钻石", V::Diamond},
                                             {"时间倍数", V::TimeScale},
                                             {"等级", V::Level},
                                             {"零食", V::Snack},
                                             {"截图", V::Screenshot},
                                             {"小游戏", V::LinkGame}});
    types.Add<DebugView>("DebugView");
    types.Add<CustomReporterReceiver>("CustomReporterReceiver");
    types.Add<Test>("Test");
}

}  // namespace app
