/*
 * Log entries arrive through a listener that only puts them in a locked inbox; drawing the GUI or
 * calling Lines() moves them into a bounded deque that the window reads. OnGui draws either the
 * small button or the full window, depending on one flag. Show and Hide flip that flag and pass
 * the change on to the receivers at and below the viewer's object. OnStart has to run first, since
 * it creates the inbox and registers the listener.
 */
#include "kit/debug/LogViewer.h"

#include "kit/ui/Markup.h"

#include "engine/scene/SceneObject.h"

#include <vector>

namespace kit {
namespace {

constexpr int kButtonWindow = 7;
constexpr int kViewerWindow = 8;

engine::Color LevelColor(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error:
            return {1.0f, 0.35f, 0.3f, 1.0f};
        case engine::LogLevel::Warning:
            return {1.0f, 0.92f, 0.2f, 1.0f};
        default:
            return engine::Color::White();
    }
}

void ReceiversBelow(engine::SceneObject& object, std::vector<LogViewerReceiver*>& found) {
    std::vector<LogViewerReceiver*> here;
    object.GetComponents(here);
    found.insert(found.end(), here.begin(), here.end());
    for (engine::SceneObject* child : object.Children()) ReceiversBelow(*child, found);
}

}  // namespace

// The listener's lambda holds its own shared pointer to this, so a log call still running while
// the viewer goes away writes to live memory. The lock guards only entries.
struct LogViewer::Inbox {
    std::mutex lock;
    std::vector<engine::LogEntry> entries;
};

void LogViewerReceiver::Describe(engine::Type<LogViewerReceiver>&) {}

void LogViewer::Describe(engine::Type<LogViewer>&) {}

void LogViewer::OnStart() {
    inbox_ = std::make_shared<Inbox>();
    listener_ = engine::Log::AddListener([inbox = inbox_](const engine::LogEntry& entry) {
        std::lock_guard hold(inbox->lock);
        inbox->entries.push_back(entry);
    });
}

void LogViewer::OnDestroy() {
    if (listener_ != 0) engine::Log::RemoveListener(listener_);
    listener_ = 0;
}

// Swapping under the lock keeps it held briefly, and loggers never wait for the trimming below.
// With 500 lines kept and 3 arriving, the 3 oldest drop out.
void LogViewer::TakeMail() {
    if (!inbox_) return;
    std::vector<engine::LogEntry> entries;
    {
        std::lock_guard hold(inbox_->lock);
        entries.swap(inbox_->entries);
    }
    for (auto& entry : entries) {
        lines_.push_back(std::move(entry));
        if (lines_.size() > kKeptLines) lines_.pop_front();
    }
}

const std::deque<engine::LogEntry>& LogViewer::Lines() {
    TakeMail();
    return lines_;
}

// The receivers are gathered before the first is called, so a callback that adds children doesn't
// disturb the walk.
void LogViewer::Tell(bool shown) {
    std::vector<LogViewerReceiver*> receivers;
    ReceiversBelow(Object(), receivers);
    for (LogViewerReceiver* receiver : receivers) {
        if (shown) {
            receiver->OnShowReporter();
        } else {
            receiver->OnHideReporter();
        }
    }
}

void LogViewer::Show() {
    if (shown_) return;
    shown_ = true;
    // Each opening starts out following, even if the toggle was switched off last time.
    follow_ = true;
    Tell(true);
}

void LogViewer::Hide() {
    if (!shown_) return;
    shown_ = false;
    Tell(false);
}

void LogViewer::OnGui() {
    namespace gui = engine::gui;
    if (!gui::Active()) return;
    TakeMail();
    // Pixels divided by the GUI scale: 1200 pixels at scale 2 are 600 units, which centres the
    // 560-wide window at x = 20.
    const glm::vec2 screen = gui::ScreenSize() / gui::Scale();
    if (!shown_) {
        // On the right edge a little below the middle, clear of the bars along the top and
        // bottom where games keep their own buttons.
        button_ = {screen.x - button_.width - 8, screen.y * 0.53f, button_.width, button_.height};
        gui::BeginWindow(kButtonWindow, "LOG", button_);
        if (gui::Button("Log", {-1, 0}, engine::Color::White(), "open-log")) Show();
        gui::EndWindow();
        return;
    }
    window_.x = (screen.x - window_.width) * 0.5f;
    window_.y = (screen.y - window_.height) * 0.5f;
    gui::BeginWindow(kViewerWindow, "LOG", window_);
    if (gui::Button("Clear", {0, 30}, engine::Color::White(), "clear-log")) lines_.clear();
    gui::SameLine();
    follow_ = gui::Toggle(follow_, "Follow", engine::Color::White(), "follow-log");
    gui::SameLine();
    if (gui::Button("Close", {0, 30}, engine::Color::White(), "close-log")) {
        // The window must be ended before this early return. Hide comes after it, so receivers run
        // outside the window's drawing.
        gui::EndWindow();
        Hide();
        return;
    }
    const int count = static_cast<int>(lines_.size());
    // Written on every draw while following, so a manual scroll lasts only once the toggle is off.
    if (follow_) scroll_.y = -1;
    gui::ScrollList("lines", scroll_, 0, count, [&](int i) {
        const engine::LogEntry& line = lines_[static_cast<size_t>(i)];
        gui::Label(Markup::Strip(line.message), LevelColor(line.level));
    });
    gui::EndWindow();
}

}  // namespace kit
