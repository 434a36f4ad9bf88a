// The in-game debugger of developer builds: a small window showing the frame rate that opens into
// six pages: the captured log (with its kinds counted and filtered), memory, system, screen,
// quality and environment. It is drawn with the debug GUI and scaled as if the screen were
// 600 x 1024 (1024 x 600 in landscape). It captures the log from its start until destroyed.
#pragma once

#include "engine/core/Color.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace kit {

enum class DebugType { Console, Memory, System, Screen, Quality, Environment };

// What the log reports. The engine's log says Log, Warning and Error; the other kinds come from
// callers that know them.
enum class LogKind { Log, Warning, Error, Exception, Assert };

struct LogData {
    std::string time;  // "HH:mm:ss", local
    std::string type;  // "Info", "Warning", "Error" or "Fatal"
    std::string message;
    std::string stackTrace;
};

class Debugger : public engine::Component {
public:
    static void Describe(engine::Type<Debugger>& type);
    // GUI units per screen pixel: the screen is laid out as 600 x 1024, or 1024 x 600.
    static glm::vec2 GuiScale(glm::vec2 screen);
    static constexpr const char* kPageNames[] = {"Console", "Memory",  "System",
                                                 "Screen",  "Quality", "Environment"};

    bool AllowDebugging = true;

    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnGui() override;

    // The log handler: one message of the engine's log.
    void HandleLog(std::string message, std::string stackTrace, LogKind kind);
    // The "Clear" button.
    void Clear();
    void SetExpansion(bool expanded);
    void SetPage(DebugType page) { _debugType = page; }
    void Select(int index) { _currentLogIndex = index; }

    const std::vector<LogData>& Logs();
    DebugType Page() const { return _debugType; }
    bool Expanded() const { return _expansion; }
    int Fps() const { return _fps; }
    engine::Color FpsColor() const { return _fpsColor; }
    int InfoCount() const { return _infoLogCount; }
    int WarningCount() const { return _warningLogCount; }
    int ErrorCount() const { return _errorLogCount; }
    int FatalCount() const { return _fatalLogCount; }
    int Selected() const { return _currentLogIndex; }
    const engine::gui::Rect& WindowRect() const { return _windowRect; }
    // Whether entries of a kind ("Info", ...) are listed, and the indices listed.
    bool Shows(const std::string& type) const;
    void SetShown(const std::string& type, bool shown);
    std::vector<int> Listed();

private:
    struct Inbox;
    void TakeMail();
    void DrawWindow();
    void DrawConsole();
    void DrawMemory();
    void DrawSystem();
    void DrawScreen();
    void DrawQuality();
    void DrawEnvironment();

    DebugType _debugType = DebugType::Console;
    std::vector<LogData> _logInformations;
    int _currentLogIndex = -1;
    int _infoLogCount = 0;
    int _warningLogCount = 0;
    int _errorLogCount = 0;
    int _fatalLogCount = 0;
    bool _showInfoLog = true;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    glm::vec2 _scrollLogView{0.0f};
    glm::vec2 _scrollCurrentLogView{0.0f};
    glm::vec2 _scrollSystemView{0.0f};
    bool _expansion = false;
    engine::gui::Rect _windowRect{0, 0, 100, 60};
    int _fps = 0;
    engine::Color _fpsColor = engine::Color::White();
    int _frameNumber = 0;
    float _lastShowFPSTime = 0;

    std::shared_ptr<Inbox> inbox_;
    int listener_ = 0;
};

}  // namespace kit
