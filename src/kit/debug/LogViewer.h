// The in-game log viewer of debug runs: a "Log" button in a corner of the screen opens a window
// with the latest lines of the engine's log, coloured by kind. Showing and hiding it is told to
// every LogViewerReceiver on its object and below, so that the game can shield itself while the
// viewer is open.
#pragma once

#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace kit {

class LogViewerReceiver : public engine::Component {
public:
    static void Describe(engine::Type<LogViewerReceiver>& type);
    virtual void OnShowReporter() { shown_ = true; }
    virtual void OnHideReporter() { shown_ = false; }
    bool ViewerShown() const { return shown_; }

private:
    bool shown_ = false;
};

class LogViewer : public engine::Component {
public:
    static void Describe(engine::Type<LogViewer>& type);
    static constexpr size_t kKeptLines = 500;

    void OnStart() override;
    void OnDestroy() override;
    void OnGui() override;

    void Show();
    void Hide();
    bool Shown() const { return shown_; }
    // The kept lines, oldest first.
    const std::deque<engine::LogEntry>& Lines();

private:
    struct Inbox;
    void TakeMail();
    void Tell(bool shown);

    std::shared_ptr<Inbox> inbox_;
    int listener_ = 0;
    std::deque<engine::LogEntry> lines_;
    bool shown_ = false;
    bool follow_ = true;
    engine::gui::Rect button_{0, 0, 70, 56};
    engine::gui::Rect window_{0, 0, 560, 520};
    glm::vec2 scroll_{0.0f};
};

}  // namespace kit
