// Runs the shipped game headless and feeds it a script. Input enters where the mouse's does and
// goes through the real raycast, so what a player cannot reach, a script cannot reach.
#pragma once

#include "Autoplay.h"
#include "Script.h"
#include "app/Game.h"
#include "services/platform/UrlHandler.h"

#include "engine/time/DateTime.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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
    explicit Playtest(const app::Options& options);
    ~Playtest();

    // The exit status: 0, or 1 when a command failed or the game logged an error.
    int Run(const std::vector<Command>& commands, const std::string& scriptName);

    // The JSON line of `state`.
    std::string State();

private:
    using Handler = std::function<bool(const Command&, std::string& error)>;

    void Step();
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
    bool PlayAlone(const Command& c, std::string& error);
    bool Restart(const Command& c, std::string& error);
    bool FollowGuide(const Command& c, std::string& error);
    Hands MakeHands();
    // Makes and starts a game on the data folder; false (error set) when it does not come up.
    bool StartGame(std::string& error);
    // A tap on an object's centre, when the raycast finds it there on top.
    bool TapObject(engine::SceneObject& target);
    bool DragObject(engine::SceneObject& from, engine::SceneObject& to);

    app::Options options_;
    std::filesystem::path tempDir_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Input* input_ = nullptr;
    std::map<std::string, Handler> handlers_;
    int64_t frame_ = 0;
    int errors_ = 0;
    int logListener_ = 0;
    bool draw_ = false;
    bool started_ = false;
    engine::DateTime deviceNow_;
    bool quitAsked_ = false;
    std::shared_ptr<services::RecordingUrlHandler> links_ =
        std::make_shared<services::RecordingUrlHandler>();
};

}  // namespace playtest
