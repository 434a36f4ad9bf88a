/*
 * Draws a debugging window that collapses to a frame-rate button and expands to six pages, one
 * chosen at a time. Log entries arrive through a locked inbox, are moved by TakeMail on the main
 * thread into the kept list, and there feed the counters, the button's colour and the console
 * page. The console works with indices into that full list, so filtering never changes what an
 * index means. The other pages show text and trigger actions supplied by the run's DebugHost, and
 * skip any action the game left unset.
 */
#include "kit/debug/Debugger.h"

#include "kit/debug/DebugHost.h"
#include "kit/ui/Markup.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/types/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace kit {
namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kYellow{1.0f, 0.92156857f, 0.015686279f, 1.0f};
constexpr float kRow = 30.0f;
constexpr glm::vec2 kCollapsed{100, 60};
constexpr glm::vec2 kExpanded{600, 360};

// Takes the type texts that HandleLog writes; "Info" is not named and ends up white.
engine::Color KindColor(const std::string& type) {
    if (type == "Fatal" || type == "Error") return kRed;
    if (type == "Warning") return kYellow;
    return engine::Color::White();
}

LogKind KindOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning:
            return LogKind::Warning;
        case engine::LogLevel::Error:
            return LogKind::Error;
        default:
            return LogKind::Log;
    }
}

std::string WithoutReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

}  // namespace

// The engine's log may speak from any thread; entries wait here for the main thread.
struct Debugger::Inbox {
    // Guards entries, which the log listener fills and TakeMail empties.
    std::mutex lock;
    std::vector<std::pair<std::string, LogKind>> entries;
};

void Debugger::Describe(engine::Type<Debugger>& type) {
    type.Field("AllowDebugging", &Debugger::AllowDebugging, engine::Optional);
}

// Landscape is measured against 1024 × 600 and portrait against 600 × 1024, each axis on its own:
// 1920 × 1080 gives {1.875, 1.8}. A square screen takes the portrait branch.
glm::vec2 Debugger::GuiScale(glm::vec2 screen) {
    if (screen.x > screen.y) return {screen.x / 1024.0f, screen.y / 600.0f};
    return {screen.x / 600.0f, screen.y / 1024.0f};
}

void Debugger::OnStart() {
    _lastShowFPSTime = static_cast<float>(engine::Runtime::Current().Clock().UnscaledNow());
    // Without permission at this point no inbox or listener is made, and TakeMail then has nothing
    // to collect. AllowDebugging therefore has to be set before the component starts for the
    // console to receive entries.
    if (!AllowDebugging) return;
    inbox_ = std::make_shared<Inbox>();
    // The lambda shares ownership of the inbox and does not capture the component, so a log call
    // still running on another thread keeps valid storage even while the component is being
    // destroyed.
    listener_ = engine::Log::AddListener([inbox = inbox_](const engine::LogEntry& entry) {
        std::lock_guard hold(inbox->lock);
        inbox->entries.emplace_back(entry.message, KindOf(entry.level));
    });
}

void Debugger::OnDestroy() {
    // Zero stands for no subscription, the state when debugging was not allowed at start.
    if (listener_ != 0) engine::Log::RemoveListener(listener_);
    listener_ = 0;
}

void Debugger::TakeMail() {
    if (!inbox_) return;
    std::vector<std::pair<std::string, LogKind>> entries;
    {
        std::lock_guard hold(inbox_->lock);
        // Swapping keeps the lock short: logging threads wait for an exchange of vectors, not for
        // the formatting in HandleLog. Entries logged during that work go to the emptied inbox and
        // are taken next time.
        entries.swap(inbox_->entries);
    }
    for (auto& [message, kind] : entries) HandleLog(std::move(message), {}, kind);
}

// Stamps the entry with the time it is handled, so mail shows when it was collected, not when it
// was logged. The type text set here is the key that KindColor, Shows and SetShown compare with,
// so the spellings must agree.
void Debugger::HandleLog(std::string message, std::string stackTrace, LogKind kind) {
    const engine::DateTime now = engine::Runtime::Current().Device().Now();
    LogData data{fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second()), "",
                 std::move(message), std::move(stackTrace)};
    switch (kind) {
        case LogKind::Error:
        case LogKind::Exception:
            data.type = "Error";
            ++_errorLogCount;
            break;
        case LogKind::Assert:
            data.type = "Fatal";
            ++_fatalLogCount;
            break;
        case LogKind::Warning:
            data.type = "Warning";
            ++_warningLogCount;
            break;
        case LogKind::Log:
            data.type = "Info";
            ++_infoLogCount;
            break;
    }
    _logInformations.push_back(std::move(data));
    // The error test comes second so that red wins over yellow. The counters only grow, so the
    // colour holds until Clear.
    if (_warningLogCount > 0) _fpsColor = kYellow;
    if (_errorLogCount > 0) _fpsColor = kRed;
}

// Collects waiting mail first, so the answer is current. A later call can append to the same
// vector, so references to single entries should not be kept across calls.
const std::vector<LogData>& Debugger::Logs() {
    TakeMail();
    return _logInformations;
}

void Debugger::Clear() {
    _logInformations.clear();
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    // The selection is an index into the list just emptied, so it has to be reset with it.
    _currentLogIndex = -1;
    _fpsColor = engine::Color::White();
}

void Debugger::SetExpansion(bool expanded) {
    _expansion = expanded;
    const glm::vec2 size = expanded ? kExpanded : kCollapsed;
    _windowRect.width = size.x;
    _windowRect.height = size.y;
}

bool Debugger::Shows(const std::string& type) const {
    if (type == "Info") return _showInfoLog;
    if (type == "Warning") return _showWarningLog;
    if (type == "Error") return _showErrorLog;
    // Anything other than the three texts above counts as fatal, whereas SetShown ignores a text
    // it does not know.
    return _showFatalLog;
}

void Debugger::SetShown(const std::string& type, bool shown) {
    if (type == "Info") _showInfoLog = shown;
    if (type == "Warning") _showWarningLog = shown;
    if (type == "Error") _showErrorLog = shown;
    if (type == "Fatal") _showFatalLog = shown;
}

// Returns positions in the full list, oldest first. With the entries Info, Error, Info and Info
// hidden, the answer is {1}.
std::vector<int> Debugger::Listed() {
    std::vector<int> listed;
    const auto& logs = Logs();
    for (size_t i = 0; i < logs.size(); ++i) {
        if (Shows(logs[i].type)) listed.push_back(static_cast<int>(i));
    }
    return listed;
}

void Debugger::OnFrame() {
    if (!AllowDebugging) return;
    TakeMail();
    ++_frameNumber;
    const float now = static_cast<float>(engine::Runtime::Current().Clock().UnscaledNow());
    const float elapsed = now - _lastShowFPSTime;
    if (elapsed >= 1.0f) {
        // Divides by the time that really passed, which may exceed a second, and drops the
        // fraction: 61 frames in 1.02 s are 59.8 and show as 59.
        _fps = static_cast<int>(_frameNumber / elapsed);
        _frameNumber = 0;
        _lastShowFPSTime = now;
    }
}

void Debugger::OnGui() {
    if (!AllowDebugging || !engine::gui::Active()) return;
    TakeMail();
    engine::gui::BeginWindow(0, "DEBUGGER", _windowRect);
    DrawWindow();
    engine::gui::EndWindow();
}

void Debugger::DrawWindow() {
    namespace gui = engine::gui;
    const std::string fps = fmt::format("FPS:{}", _fps);
    if (!_expansion) {
        if (gui::Button(fps, {80, 30}, _fpsColor, "fps")) SetExpansion(true);
        return;
    }
    if (gui::Button(fps, {0, kRow}, _fpsColor, "fps")) {
        SetExpansion(false);
        // Leaves at once, so no page is drawn in the pass that collapses the window.
        return;
    }
    for (int page = 0; page < static_cast<int>(std::size(kPageNames)); ++page) {
        gui::SameLine();
        // The loop index serves both as a position in kPageNames and as a DebugType value, so the
        // names must stand in the order of the enumerators, which must run from zero without gaps.
        const bool current = static_cast<int>(_debugType) == page;
        if (gui::Button(kPageNames[page], {0, kRow}, current ? engine::Color::White() : kGrey))
            _debugType = static_cast<DebugType>(page);
    }
    // Follows the tab buttons, so a click shows the new page in the same pass.
    switch (_debugType) {
        case DebugType::Console:
            DrawConsole();
            break;
        case DebugType::Memory:
            DrawMemory();
            break;
        case DebugType::System:
            DrawSystem();
            break;
        case DebugType::Screen:
            DrawScreen();
            break;
        case DebugType::Quality:
            DrawQuality();
            break;
        case DebugType::Environment:
            DrawEnvironment();
            break;
    }
}

void Debugger::DrawConsole() {
    namespace gui = engine::gui;
    // Handled before the counts are read below, so the toggles already show zero in the pass of
    // the click.
    if (gui::Button("Clear", {0, kRow})) Clear();
    const std::pair<const char*, int> kinds[] = {{"Info", _infoLogCount},
                                                 {"Warning", _warningLogCount},
                                                 {"Error", _errorLogCount},
                                                 {"Fatal", _fatalLogCount}};
    for (auto [kind, count] : kinds) {
        gui::SameLine();
        const bool shown = Shows(kind);
        SetShown(kind, gui::Toggle(shown, fmt::format("{} [{}]", kind, count),
                                   shown ? engine::Color::White() : kGrey, kind));
    }
    const std::vector<int> listed = Listed();
    gui::ScrollList("log", _scrollLogView, 165, static_cast<int>(listed.size()), [&](int row) {
        // A row number counts only the visible entries; this turns it into a position in the full
        // list, which the selection stores. Changing a filter therefore keeps the same entry
        // selected.
        const int index = listed[static_cast<size_t>(row)];
        const LogData& entry = _logInformations[static_cast<size_t>(index)];
        const bool selected = _currentLogIndex == index;
        // Only a row not yet selected reacts, so clicking the selected one again does not clear
        // the selection.
        if (gui::Toggle(selected, "", engine::Color::White(), "select") && !selected)
            _currentLogIndex = index;
        gui::SameLine();
        gui::Label(
            fmt::format("[{}] [{}] {}", entry.type, entry.time, Markup::Strip(entry.message)),
            KindColor(entry.type));
    });
    gui::ScrollArea("entry", _scrollCurrentLogView, 100, [&] {
        // Covers -1, which means nothing is selected, and leaves the area empty.
        if (_currentLogIndex < 0 || _currentLogIndex >= static_cast<int>(_logInformations.size()))
            return;
        const LogData& entry = _logInformations[static_cast<size_t>(_currentLogIndex)];
        // Every carriage return is removed, including those inside the message, so the separator
        // becomes two plain line feeds, a blank line before the stack trace.
        gui::Label(WithoutReturns(Markup::Strip(entry.message) + "\r\n\r\n" + entry.stackTrace));
    });
}

void Debugger::DrawMemory() {
    namespace gui = engine::gui;
    DebugHost& host = DebugHost::Current();
    gui::Label("Memory Information");
    glm::vec2 none{0.0f};
    gui::ScrollArea("memory", none, 60, [] {});
    // The button stands first in the condition because the call also draws it: with the host test
    // in front, an unset action would make the button vanish.
    if (gui::Button("卸载未使用的资源", {-1, kRow}) && host.unloadUnusedAssets)
        host.unloadUnusedAssets();
    if (gui::Button("使用GC垃圾回收", {-1, kRow}) && host.collectGarbage) host.collectGarbage();
}

void Debugger::DrawSystem() {
    namespace gui = engine::gui;
    gui::Label("System Information");
    DebugHost& host = DebugHost::Current();
    const std::vector<std::string> lines =
        host.systemLines ? host.systemLines() : std::vector<std::string>{};
    // This scroll position is a member and lasts between passes; the screen, quality and
    // environment pages hand over a fresh zero each time.
    gui::ScrollArea("system", _scrollSystemView, 0, [&] {
        for (const std::string& line : lines) gui::Label(line);
    });
}

void Debugger::DrawScreen() {
    namespace gui = engine::gui;
    gui::Label("Screen Information");
    DebugHost& host = DebugHost::Current();
    const std::vector<std::string> lines =
        host.screenLines ? host.screenLines() : std::vector<std::string>{};
    glm::vec2 none{0.0f};
    gui::ScrollArea("screen", none, 80, [&] {
        for (const std::string& line : lines) gui::Label(line);
    });
    if (gui::Button("全屏", {-1, kRow}) && host.toggleFullScreen) host.toggleFullScreen();
}

void Debugger::DrawQuality() {
    namespace gui = engine::gui;
    gui::Label("Quality Information");
    DebugHost& host = DebugHost::Current();
    const int count = static_cast<int>(host.qualityNames.size());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when there are no levels. With three levels, a reported 5 becomes 2.
    const int level = host.quality ? std::clamp(host.quality(), 0, std::max(count - 1, 0)) : 0;
    std::string line = "图形质量：";
    if (count > 0) line += host.qualityNames[static_cast<size_t>(level)];
    if (level == 0) line += " [最低]";
    // A single level is both lowest and highest and gets both marks.
    if (level == count - 1) line += " [最高]";
    glm::vec2 none{0.0f};
    gui::ScrollArea("quality", none, 50, [&] { gui::Label(line); });
    // The bounds tests keep the level passed on between 0 and count - 1; with no levels neither
    // button calls the host.
    if (gui::Button("降低一级图形质量", {-1, kRow}) && host.setQuality && level > 0)
        host.setQuality(level - 1);
    if (gui::Button("提升一级图形质量", {-1, kRow}) && host.setQuality && level < count - 1)
        host.setQuality(level + 1);
}

void Debugger::DrawEnvironment() {
    namespace gui = engine::gui;
    gui::Label("Environment Information");
    DebugHost& host = DebugHost::Current();
    glm::vec2 none{0.0f};
    gui::ScrollArea("environment", none, 120, [&] {
        gui::Label("项目名称：" + host.productName);
        gui::Label("项目版本：" + host.version);
        gui::Label(host.engineVersion);
        gui::Label("公司名称：" + host.companyName);
    });
    if (gui::Button("退出程序", {-1, kRow}) && host.quit) host.quit();
}

// One instance per run, so the game has to fill the object returned here, not a copy of it.
DebugHost& DebugHost::Current() { return engine::Runtime::Current().Service<DebugHost>(); }

}  // namespace kit
