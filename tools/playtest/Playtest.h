// Runs the shipped game headless and feeds it a script. Input enters where the mouse's does and
// goes through the real raycast, so what a player cannot reach, a script cannot reach.
#pragma once

#include "Autoplay.h"
#include "Script.h"
#include "app/Game.h"
#include "services/platform/UrlHandler.h"

#include "engine/core/Object.h"
#include "engine/time/DateTime.h"

#include <glm/glm.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Input;
class Renderer;
class SceneObject;
class Window;
}  // namespace engine

namespace services {
class RecordingUrlHandler;
}

namespace playtest {

class Playtest {
public:
    // A deterministic run repeats exactly: work on other threads lands on a fixed frame. A
    // benchmark turns that off, so that such work runs beside the main thread as in the game.
    explicit Playtest(const app::Options& options, bool deterministic = true);
    ~Playtest();

    // The exit status: 0, or 1 when a command failed or the game logged an error.
    int Run(const std::vector<Command>& commands, const std::string& scriptName);

    // Opens the headless window and runs the game's start-up to its end: 0, or the exit status
    // after a line on standard error. Run starts with it; a benchmark may call it alone.
    int StartUp();
    // Runs script text after StartUp, each command as Run does; false when one failed (the reason
    // is printed).
    bool RunLines(const std::string& text);
    // One frame of 1/60 s, without drawing.
    void Step();
    // Called after every frame from now on (nullptr: none); a benchmark draws there.
    void SetAfterStep(std::function<void()> hook) { afterStep_ = std::move(hook); }
    app::Game& GetGame() { return *game_; }
    engine::Renderer& GetRenderer() { return *renderer_; }
    engine::Window& GetWindow() { return *window_; }
    int Errors() const { return errors_; }

    // The JSON line of `state`.
    std::string State();

private:
    using Handler = std::function<bool(const Command&, std::string& error)>;

    void Frames(int count);
    std::optional<glm::vec2> Resolve(const std::string& target, std::string& error,
                                     engine::SceneObject** object = nullptr);
    std::optional<glm::vec2> Resolve(engine::SceneObject& found, std::string& error);
    bool Reachable(glm::vec2 world, engine::SceneObject* target, std::string& error);
    void Press(glm::vec2 world);
    void Release(glm::vec2 world);

    bool Wait(const Command& c, std::string& error);
    bool Tap(const Command& c, std::string& error);
    bool Drag(const Command& c, std::string& error);
    bool Away(const Command& c, std::string& error);
    bool Expect(const Command& c, std::string& error);
    bool Shot(const Command& c, std::string& error);
    bool Texts(const Command& c, std::string& error);
    bool Language(const Command& c, std::string& error);
    bool Monkey(const Command& c, std::string& error);
    bool Bench(const Command& c, std::string& error);
    bool Open(const Command& c, std::string& error);
    bool Back(const Command& c, std::string& error);
    bool Type(const Command& c, std::string& error);
    bool Key(const Command& c, std::string& error);
    bool Choose(const Command& c, std::string& error);
    bool Give(const Command& c, std::string& error);
    bool Crowd(const Command& c, std::string& error);
    bool PlayAlone(const Command& c, std::string& error);
    bool Restart(const Command& c, std::string& error);
    bool FollowGuide(const Command& c, std::string& error);
    Hands MakeHands();
    // The game of the next start, made ahead of its window.
    void MakeGame();
    // Makes (unless made) and starts a game on the data folder; false (error set) when it does
    // not come up.
    bool StartGame(std::string& error);
    bool Unstuck(const Command& c, std::string& error);
    // True when the screen leaves a tap that leads on, now or within a few seconds without input
    // (windows fade in, buttons come after their count-up); otherwise false with the report.
    bool WayOnHolds(std::string& error);
    // Autoplay, a minute at most, until the main window is on top; false with the report when it
    // never is.
    bool BackToMain(std::string& error);
    // `sweep`: each window in turn, opened without its view data, leaves a way on and lets taps
    // bring the player back to the main window.
    bool Sweep(const Command& c, std::string& error);
    // `ways`: one line of JSON, the controls that a tap reaches now and those shown but missed.
    bool Ways(const Command& c, std::string& error);
    bool Disk(const Command& c, std::string& error);
    bool Saved(const Command& c, std::string& error);
    bool Tolerate(const Command& c, std::string& error);
    bool Soak(const Command& c, std::string& error);
    Autoplay& Player();
    void PlayFor(double seconds);
    // A tap on an object's centre, when the raycast finds it there on top.
    bool TapObject(engine::SceneObject& target);
    bool DragObject(engine::SceneObject& from, engine::SceneObject& to);

    app::Options options_;
    bool deterministic_ = true;
    std::filesystem::path tempDir_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<Autoplay> player_;
    engine::Input* input_ = nullptr;
    std::map<std::string, Handler> handlers_;
    std::function<void()> afterStep_;
    int64_t frame_ = 0;
    int64_t dayEndedAt_ = -1;      // the frame at which the day was first seen ended
    std::atomic<int> errors_ = 0;  // the log is heard on any thread
    // Errors holding a text of --tolerate are known and only printed; those holding a text of the
    // script's `tolerate` are expected and counted apart.
    std::vector<std::string> known_;
    std::vector<std::string> tolerated_;
    std::atomic<int> expectedErrors_ = 0;
    std::mutex toleratedMutex_;
    int logListener_ = 0;
    bool draw_ = false;
    bool started_ = false;
    engine::DateTime deviceNow_;
    bool quitAsked_ = false;
    // The save as the data folder held it when the game opened it.
    std::string savedText_;
    // Real-time mode: when the last frame ran.
    std::chrono::steady_clock::time_point lastFrame_;
    // The control that last showed the screen a way on: usually it still does.
    engine::Ref<engine::SceneObject> wayHint_;
    std::shared_ptr<services::RecordingUrlHandler> links_ =
        std::make_shared<services::RecordingUrlHandler>();
};

}  // namespace playtest
