#include "Playtest.h"

#include "vocabulary/ScreenState.h"

#include "AllocationCount.h"
#include "Autoplay.h"
#include "MainScreenState.h"
#include "ShopState.h"
#include "app/GameManager.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiLayer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "services/core/Backends.h"
#include "services/platform/UrlHandler.h"
#include "services/platform/Vibrator.h"
#include "ui/window/UIManager.h"

#include <fmt/format.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace playtest {
namespace {

constexpr double kStep = 1.0 / 60.0;

std::string JsonText(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += fmt::format("\\u{:04x}", c);
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

bool Seconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

glm::vec2 ToWorld(glm::vec2 design) { return {design.x - 540.0f, 960.0f - design.y}; }

}  // namespace

Playtest::Playtest(const app::Options& options) : options_(options) {
    if (options_.dataDir.empty()) {
        char pattern[] = "/tmp/snackshop-playtest-XXXXXX";
        if (const char* made = mkdtemp(pattern)) tempDir_ = made;
        options_.dataDir = tempDir_;
    }
    engine::Log::SetQuiet(true);  // errors are counted and printed with the script's line
    logListener_ = engine::Log::AddListener([this](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) {
            ++errors_;
            std::fprintf(stderr, "game error: %s\n", entry.message.c_str());
        }
    });
    handlers_ = {
        {"wait", [this](const Command& c, std::string& e) { return Wait(c, e); }},
        {"tap", [this](const Command& c, std::string& e) { return Tap(c, e); }},
        {"drag", [this](const Command& c, std::string& e) { return Drag(c, e); }},
        {"away", [this](const Command& c, std::string& e) { return Away(c, e); }},
        {"expect", [this](const Command& c, std::string& e) { return Expect(c, e); }},
        {"shot", [this](const Command& c, std::string& e) { return Shot(c, e); }},
        {"texts", [this](const Command& c, std::string& e) { return Texts(c, e); }},
        {"language", [this](const Command& c, std::string& e) { return Language(c, e); }},
        {"monkey", [this](const Command& c, std::string& e) { return Monkey(c, e); }},
        {"bench", [this](const Command& c, std::string& e) { return Bench(c, e); }},
        {"open", [this](const Command& c, std::string& e) { return Open(c, e); }},
        {"back", [this](const Command& c, std::string& e) { return Back(c, e); }},
        {"type", [this](const Command& c, std::string& e) { return Type(c, e); }},
        {"key", [this](const Command& c, std::string& e) { return Key(c, e); }},
        {"choose", [this](const Command& c, std::string& e) { return Choose(c, e); }},
        {"give", [this](const Command& c, std::string& e) { return Give(c, e); }},
        {"autoplay", [this](const Command& c, std::string& e) { return PlayAlone(c, e); }},
        {"restart", [this](const Command& c, std::string& e) { return Restart(c, e); }},
        {"guide", [this](const Command& c, std::string& e) { return FollowGuide(c, e); }},
        {"state",
         [this](const Command&, std::string&) {
             std::printf("%s\n", State().c_str());
             std::fflush(stdout);
             return true;
         }},
    };
}

Playtest::~Playtest() {
    game_.reset();
    renderer_.reset();
    window_.reset();
    engine::Log::RemoveListener(logListener_);
    engine::Log::SetQuiet(false);
    if (!tempDir_.empty()) {
        std::error_code error;
        std::filesystem::remove_all(tempDir_, error);
    }
}

int Playtest::Run(const std::vector<Command>& commands, const std::string& scriptName) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    engine::WindowOptions windowOptions;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    windowOptions.allowOffscreen = true;
    windowOptions.hidden = true;
    windowOptions.vsync = false;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = engine::Window::Open(windowOptions, error);
    if (!window_) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    if (!StartGame(error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return error.find("--clock") != std::string::npos ? 2 : 1;
    }

    bool failed = false;
    for (const Command& command : commands) {
        if (quitAsked_) break;  // the game asked to end, as a player closing it would
        auto handler = handlers_.find(command.name);
        std::string message;
        const int errorsBefore = errors_;
        bool ok = false;
        if (handler == handlers_.end()) {
            message = fmt::format("unknown command '{}'", command.name);
        } else {
            try {
                ok = handler->second(command, message);
            } catch (const std::exception& e) {
                message = e.what();
            }
        }
        if (!ok || errors_ != errorsBefore) {
            failed = true;
            std::fprintf(stderr, "%s:%d: %s%s\n", scriptName.c_str(), command.line,
                         command.name.c_str(),
                         ok ? ": the game logged an error" : (": " + message).c_str());
        }
    }
    const int errorsBefore = errors_;
    game_->Quit();
    if (errors_ != errorsBefore) failed = true;
    return failed ? 1 : 0;
}

bool Playtest::StartGame(std::string& error) {
    game_ =
        std::make_unique<app::Game>(app::Game::Setup{options_, true, false});  // no sound device
    engine::Runtime& run = game_->Run();
    if (!options_.clock.empty() && frame_ == 0) {
        auto start = engine::DateTime::Parse(options_.clock);
        if (!start) {
            error = "--clock needs a time like 2027-01-04T09:00:00";
            return false;
        }
        run.Device().Set(*start);
    } else if (frame_ == 0) {
        run.Device().Set(engine::DeviceClock::SystemNow());
    } else {
        run.Device().Set(deviceNow_);
    }
    renderer_ = std::make_unique<engine::Renderer>(window_->Renderer());
    // Each run (the debug window's restart makes a new one) takes input as the window does: the
    // debug GUI of --debug runs first, then the game when the GUI leaves the pointer alone.
    game_->OnEachRun([this](engine::Runtime& each) {
        input_ = &each.Service<engine::Input>();
        each.AddEarlyHook([this] {
            if (game_->FeedDebugGui(engine::Viewport::Fit(options_.width, options_.height))) return;
            if (engine::EventSystem* events = engine::EventSystem::Current())
                events->Process(*input_);
        });
        each.AddLateHook([this] {
            game_->RunDebugGui(
                {static_cast<float>(options_.width), static_cast<float>(options_.height)});
        });
    });
    game_->ConnectHost(*renderer_, options_.width, options_.height, [this] { quitAsked_ = true; });
    services::Backends& backends = services::Backends::Current();
    backends.SetNoAds(options_.noAds);
    backends.SetUrls(links_);  // links are recorded, never opened
    backends.SetVibration(std::make_shared<services::RecordingVibrator>());  // no rumble either
    if (!game_->Start()) {
        error = game_->StartError();
        return false;
    }
    started_ = true;
    // The script starts once start-up has finished: the main scene is there, the music plays.
    constexpr int kStartUpFrames = 60 * 60;
    for (int i = 0; i < kStartUpFrames && !game_->StartedUp(); ++i) Step();
    if (!game_->StartedUp()) {
        error = "start-up did not finish within a minute of frames";
        return false;
    }
    WatchShop();
    return true;
}

// `restart`: the game quits in the ordinary way (it saves) and a new one starts on the same data
// folder, the device clock going on from where it was.
bool Playtest::Restart(const Command& c, std::string& error) {
    if (!c.args.empty()) {
        error = "usage: restart";
        return false;
    }
    deviceNow_ = game_->Run().Device().Now();
    game_->Quit();
    renderer_.reset();
    game_.reset();
    started_ = false;
    return StartGame(error);
}

void Playtest::Step() {
    game_->Run().Device().Advance(kStep);
    game_->Frame(kStep);
    input_->BeginFrame();  // what was fed before this frame has been handled
    ++frame_;
}

void Playtest::Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

std::string Playtest::State() {
    engine::Runtime& run = game_->Run();
    std::string seen = "[";
    if (ui::UIManager* manager = ui::UIManager::Instance()) {
        for (vocabulary::WindowType type : manager->WindowsSeen()) {
            seen += (seen.size() > 1 ? "," : "") + JsonText(ui::UIManager::TypeName(type));
        }
    }
    seen += "]";
    const std::string window = ui::UIManager::TypeName(ui::UIManager::CurrentWindowType());
    int startUps = 0;
    run.World().ForEachObject([&](engine::SceneObject& object) {
        if (object.GetComponent<app::GameManager>()) ++startUps;
    });
    return fmt::format(
        "{{\"frame\":{},\"window\":{},\"windowsSeen\":{},{},{},\"objects\":{},\"errors\":{},"
        "\"language\":{},\"timeScale\":{},\"startUps\":{},\"restarts\":{}}}",
        frame_, JsonText(window), seen, ShopStateKeys(), MainScreenStateKeys(),
        run.World().ObjectCount(), errors_, JsonText(run.Texts().Language()),
        run.Clock().TimeScale(), startUps, game_->Restarts());
}

bool Playtest::Give(const Command& c, std::string& error) {
    double amount = 0;
    if (c.args.size() == 2 && Seconds(c.args[1], amount)) {
        if (!GiveResource(c.args[0], amount, error)) return false;
        Step();
        return true;
    }
    if (c.args.size() != 1 || !Seconds(c.args[0], amount)) {
        error = "usage: give LEVEL, or give money|diamonds|exp AMOUNT";
        return false;
    }
    if (!GiveSnack(static_cast<int>(amount), error)) return false;
    Step();
    return true;
}

bool Playtest::Open(const Command& c, std::string& error) {
    if (c.args.size() != 1) {
        error = "usage: open WINDOW";
        return false;
    }
    const auto* names = game_->Run().Types().FindEnum<vocabulary::WindowType>();
    const auto type = names ? names->Parse(c.args[0]) : std::nullopt;
    if (!type || *type == 0) {
        error = fmt::format("'{}' is not a window", c.args[0]);
        return false;
    }
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager) {
        error = "this scene has no window manager";
        return false;
    }
    if (!manager->ShowView(static_cast<vocabulary::WindowType>(*type), {})) {
        error = fmt::format("the window {} has no template", c.args[0]);
        return false;
    }
    Step();
    return true;
}

bool Playtest::Back(const Command& c, std::string& error) {
    if (!c.args.empty()) {
        error = "usage: back";
        return false;
    }
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager) {
        error = "this scene has no window manager";
        return false;
    }
    manager->Back();
    Step();
    return true;
}

std::optional<glm::vec2> Playtest::Resolve(const std::string& target, std::string& error,
                                           engine::SceneObject** object) {
    if (object) *object = nullptr;
    if (target.rfind("gui:", 0) == 0) {
        const engine::GuiLayer* gui = engine::GuiLayer::Current();
        const engine::GuiItem* item = gui ? gui->FindItem(target.substr(4)) : nullptr;
        if (!item) {
            error = fmt::format("'{}' is not in the debug GUI", target);
            return std::nullopt;
        }
        return engine::Viewport::Fit(options_.width, options_.height).ToWorld(item->centre);
    }
    if (const size_t comma = target.find(','); comma != std::string::npos) {
        double x = 0, y = 0;
        if (!Seconds(target.substr(0, comma), x) || !Seconds(target.substr(comma + 1), y)) {
            error = fmt::format("'{}' is not a point", target);
            return std::nullopt;
        }
        return ToWorld({static_cast<float>(x), static_cast<float>(y)});
    }
    engine::Scene& scene = game_->Run().World();
    engine::SceneObject* found = target.rfind("id:", 0) == 0
                                     ? scene.FindByIdentity(target.substr(3))
                                     : scene.FindByPathEnd(target);
    if (!found || !found->ActiveInHierarchy()) {
        error = fmt::format("'{}' is not on the screen", target);
        return std::nullopt;
    }
    if (object) *object = found;
    return Resolve(*found, error);
}

std::optional<glm::vec2> Playtest::Resolve(engine::SceneObject& found, std::string&) {
    const engine::Transform& t = found.Transform();
    if (t.IsRect()) {
        glm::vec3 corners[4];
        t.WorldCorners(corners);
        return glm::vec2((corners[0] + corners[2]) * 0.5f);
    }
    return glm::vec2(t.Position());
}

bool Playtest::Reachable(glm::vec2 world, engine::SceneObject* target, std::string& error) {
    if (std::abs(world.x) > 540.0f || std::abs(world.y) > 960.0f) {
        error = "the point is off the screen";
        return false;
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || !target) return true;
    auto hits = events->RaycastAll(world);
    if (hits.empty()) {
        error = fmt::format("nothing at '{}' takes the pointer", target->Path());
        return false;
    }
    engine::SceneObject* top = hits.front().object.TryGet();
    if (top && !top->Transform().IsChildOf(target->Transform())) {
        error = fmt::format("'{}' is covered by '{}'", target->Path(), top->Path());
        return false;
    }
    return true;
}

void Playtest::Press(glm::vec2 world) {
    input_->PointerMoved(world);
    input_->PointerPressed(world);
    Step();
}

void Playtest::Release(glm::vec2 world) {
    input_->PointerMoved(world);
    input_->PointerReleased(world);
    Step();
}

bool Playtest::Wait(const Command& c, std::string& error) {
    double seconds = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], seconds) || seconds < 0) {
        error = "usage: wait SECONDS";
        return false;
    }
    Frames(static_cast<int>(std::lround(seconds / kStep)));
    return true;
}

bool Playtest::Tap(const Command& c, std::string& error) {
    if (c.args.size() != 1) {
        error = "usage: tap TARGET";
        return false;
    }
    engine::SceneObject* target = nullptr;
    auto point = Resolve(c.args[0], error, &target);
    if (!point || !Reachable(*point, target, error)) return false;
    Press(*point);
    Release(*point);
    // The debug GUI answers a press while it draws, so it shows the answer one frame later.
    if (c.args[0].rfind("gui:", 0) == 0) Step();
    return true;
}

bool Playtest::Drag(const Command& c, std::string& error) {
    if (c.args.size() != 2) {
        error = "usage: drag TARGET TARGET";
        return false;
    }
    engine::SceneObject* target = nullptr;
    auto from = Resolve(c.args[0], error, &target);
    if (!from || !Reachable(*from, target, error)) return false;
    auto to = Resolve(c.args[1], error);
    if (!to) return false;
    Press(*from);
    constexpr int kMoves = 12;
    for (int i = 1; i <= kMoves; ++i) {
        input_->PointerMoved(*from + (*to - *from) * (static_cast<float>(i) / kMoves));
        Step();
    }
    Release(*to);
    return true;
}

bool Playtest::TapObject(engine::SceneObject& target) {
    std::string error;
    auto point = Resolve(target, error);
    if (!point || !Reachable(*point, &target, error)) return false;
    Press(*point);
    Release(*point);
    return true;
}

bool Playtest::DragObject(engine::SceneObject& from, engine::SceneObject& to) {
    std::string error;
    auto a = Resolve(from, error);
    auto b = Resolve(to, error);
    if (!a || !b || !Reachable(*a, &from, error)) return false;
    Press(*a);
    constexpr int kMoves = 12;
    for (int i = 1; i <= kMoves; ++i) {
        input_->PointerMoved(*a + (*b - *a) * (static_cast<float>(i) / kMoves));
        Step();
    }
    Release(*b);
    return true;
}

Hands Playtest::MakeHands() {
    return Hands{
        [this](engine::SceneObject& target) { return TapObject(target); },
        [this](engine::SceneObject& from, engine::SceneObject& to) { return DragObject(from, to); },
        [this](glm::vec2 point) {
            Press(point);
            Release(point);
            return true;
        },
        [this](double wait) { Frames(static_cast<int>(std::lround(wait / kStep))); }};
}

bool Playtest::PlayAlone(const Command& c, std::string& error) {
    double seconds = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], seconds) || seconds < 0) {
        error = "usage: autoplay SECONDS";
        return false;
    }
    Autoplay player(MakeHands());
    player.Play(seconds);
    return true;
}

// `guide SECONDS`: plays as autoplay does while a guide sequence plays, and stops as soon as
// none does; fails when one still plays after that many seconds.
bool Playtest::FollowGuide(const Command& c, std::string& error) {
    double seconds = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], seconds) || seconds < 0) {
        error = "usage: guide SECONDS";
        return false;
    }
    constexpr double kSlice = 0.5;
    Autoplay player(MakeHands());
    for (double played = 0; played < seconds; played += kSlice) {
        if (!vocabulary::ScreenState::Current().guiding) return true;
        player.Play(kSlice);
    }
    if (!vocabulary::ScreenState::Current().guiding) return true;
    error =
        fmt::format("a guide sequence still plays after {} s ({})", seconds, player.LastAction());
    return false;
}

bool Playtest::Away(const Command& c, std::string& error) {
    double seconds = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], seconds)) {
        error = "usage: away SECONDS";
        return false;
    }
    game_->Pause(true);
    game_->Run().Device().Advance(seconds);
    game_->Pause(false);
    Step();
    return true;
}

bool Playtest::Expect(const Command& c, std::string& error) {
    if (c.args.size() != 3) {
        error = "usage: expect KEY OP VALUE";
        return false;
    }
    const std::string state = State();
    const std::string key = "\"" + c.args[0] + "\":";
    const size_t at = state.find(key);
    if (at == std::string::npos) {
        error = fmt::format("state has no key '{}'", c.args[0]);
        return false;
    }
    size_t start = at + key.size();
    size_t end = start;
    int depth = 0;
    bool inText = false;
    for (; end < state.size(); ++end) {
        const char ch = state[end];
        if (inText) {
            if (ch == '\\')
                ++end;
            else if (ch == '"')
                inText = false;
            continue;
        }
        if (ch == '"')
            inText = true;
        else if (ch == '[' || ch == '{')
            ++depth;
        else if (ch == ']' || ch == '}') {
            if (depth == 0) break;
            --depth;
        } else if (ch == ',' && depth == 0)
            break;
    }
    std::string actual = state.substr(start, end - start);
    if (actual.size() >= 2 && actual.front() == '"') actual = actual.substr(1, actual.size() - 2);
    const std::string& op = c.args[1];
    const std::string& wanted = c.args[2];
    double a = 0, w = 0;
    const bool numbers = Seconds(actual, a) && Seconds(wanted, w);
    auto compare = [&](auto x, auto y) {
        if (op == "==") return x == y;
        if (op == "!=") return x != y;
        if (op == "<") return x < y;
        if (op == "<=") return x <= y;
        if (op == ">") return x > y;
        if (op == ">=") return x >= y;
        return false;
    };
    if (op == "has") {
        // A list holds the value as one of its entries.
        const bool listed =
            actual.starts_with('[') && (actual.find("\"" + wanted + "\"") != std::string::npos ||
                                        actual.find("[" + wanted + "]") != std::string::npos ||
                                        actual.find("[" + wanted + ",") != std::string::npos ||
                                        actual.find("," + wanted + ",") != std::string::npos ||
                                        actual.find("," + wanted + "]") != std::string::npos);
        if (!listed) error = fmt::format("{} is {}, which has no {}", c.args[0], actual, wanted);
        return listed;
    }
    if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=") {
        error = fmt::format("unknown comparison '{}'", op);
        return false;
    }
    const bool holds = numbers ? compare(a, w) : compare(actual, wanted);
    if (!holds) error = fmt::format("{} is {}, not {} {}", c.args[0], actual, op, wanted);
    return holds;
}

bool Playtest::Shot(const Command& c, std::string& error) {
    if (c.args.size() != 1) {
        error = "usage: shot FILE.png";
        return false;
    }
    auto picture = renderer_->RenderScreenToPicture(
        game_->Run().World(), options_.width, options_.height,
        [this](SDL_Renderer* device) { game_->RenderDebugGui(device); });
    if (!picture || !picture->SavePng(c.args[0])) {
        error = fmt::format("cannot write '{}'", c.args[0]);
        return false;
    }
    return true;
}

bool Playtest::Type(const Command& c, std::string& error) {
    if (c.args.empty()) {
        error = "usage: type TEXT";
        return false;
    }
    std::string text;
    for (const std::string& word : c.args) text += (text.empty() ? "" : " ") + word;
    input_->TextEntered(text);
    Step();
    return true;
}

bool Playtest::Key(const Command& c, std::string& error) {
    double count = 1;
    if (c.args.empty() || c.args.size() > 2 || (c.args.size() == 2 && !Seconds(c.args[1], count))) {
        error = "usage: key NAME [COUNT]";
        return false;
    }
    for (int i = 0; i < static_cast<int>(count); ++i) {
        input_->KeyDown(c.args[0]);
        Step();
        input_->KeyUp(c.args[0]);
        Step();
    }
    return true;
}

bool Playtest::Choose(const Command& c, std::string& error) {
    double index = 0;
    if (c.args.size() != 2 || !Seconds(c.args[1], index) || index < 0) {
        error = "usage: choose DROPDOWN INDEX";
        return false;
    }
    if (!Tap(Command{c.line, "tap", {c.args[0]}}, error)) return false;
    const std::string prefix = fmt::format("Item {}:", static_cast<int>(index));
    engine::SceneObject* row = nullptr;
    game_->Run().World().ForEachObject([&](engine::SceneObject& object) {
        if (!row && object.ActiveInHierarchy() && object.Name().rfind(prefix, 0) == 0 &&
            object.Parent() && object.Transform().IsRect())
            row = &object;
    });
    if (!row) {
        error = fmt::format("the list of '{}' has no option {}", c.args[0], c.args[1]);
        return false;
    }
    glm::vec3 corners[4];
    row->Transform().WorldCorners(corners);
    const glm::vec2 centre((corners[0] + corners[2]) * 0.5f);
    Press(centre);
    Release(centre);
    return true;
}

bool Playtest::Texts(const Command&, std::string&) {
    std::string out = "[";
    bool first = true;
    game_->Run().World().ForEachObject([&](engine::SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        std::vector<engine::Text*> texts;
        object.GetComponents(texts);
        for (engine::Text* text : texts) {
            if (!text->IsActiveAndEnabled()) continue;
            const auto report = text->Report();
            const bool missingTerm =
                !text->Term().empty() && !game_->Run().Texts().Has(text->Term());
            out += fmt::format(
                "{}{{\"path\":{},\"text\":{},\"overflows\":{},\"missingTerm\":{},\"missingGlyph\":{"
                "}}}",
                first ? "" : ",", JsonText(object.Path()), JsonText(text->GetText()),
                report.overflows, missingTerm, !report.missingGlyphs.empty());
            first = false;
        }
    });
    std::printf("%s]\n", out.c_str());
    std::fflush(stdout);
    return true;
}

bool Playtest::Language(const Command& c, std::string& error) {
    if (c.args.size() != 1 || !game_->Run().Texts().SetLanguage(c.args[0])) {
        error = "usage: language English|Chinese";
        return false;
    }
    Step();
    return true;
}

bool Playtest::Monkey(const Command& c, std::string& error) {
    double count = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], count) || count < 0) {
        error = "usage: monkey COUNT";
        return false;
    }
    std::mt19937_64 random(options_.seed * 7919 + static_cast<uint64_t>(frame_));
    auto point = [&] {
        return ToWorld({std::uniform_real_distribution<float>(0, 1080)(random),
                        std::uniform_real_distribution<float>(0, 1920)(random)});
    };
    for (int64_t i = 0; i < static_cast<int64_t>(count); ++i) {
        switch (random() % 4) {
            case 0: {  // tap
                const glm::vec2 p = point();
                Press(p);
                Release(p);
                break;
            }
            case 1: {  // drag
                const glm::vec2 from = point(), to = point();
                Press(from);
                for (int s = 1; s <= 6; ++s) {
                    input_->PointerMoved(from + (to - from) * (s / 6.0f));
                    Step();
                }
                Release(to);
                break;
            }
            case 2:
                Frames(static_cast<int>(random() % 90));
                break;
            default: {  // a short pause of the app
                game_->Pause(true);
                game_->Pause(false);
                Step();
            }
        }
    }
    return true;
}

bool Playtest::Bench(const Command& c, std::string& error) {
    double frames = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], frames) || frames < 1) {
        error = "usage: bench FRAMES";
        return false;
    }
    using Clock = std::chrono::steady_clock;
    double update = 0, worst = 0, submit = 0, draw = 0;
    int64_t calls = 0;
    uint64_t allocations = 0;
    const int n = static_cast<int>(frames);
    for (int i = 0; i < n; ++i) {
        const uint64_t allocBefore = alloc::Count();
        const auto t0 = Clock::now();
        Step();
        const auto t1 = Clock::now();
        renderer_->Render(game_->Run().World());
        const auto t2 = Clock::now();
        allocations += alloc::Count() - allocBefore;
        const double u = std::chrono::duration<double, std::milli>(t1 - t0).count();
        update += u;
        worst = std::max(worst, u);
        submit += renderer_->Stats().submitMs;
        draw += std::chrono::duration<double, std::milli>(t2 - t1).count() -
                renderer_->Stats().submitMs;
        calls += renderer_->Stats().drawCalls;
    }
    std::printf(
        "{\"updateMs\":%.4f,\"submitMs\":%.4f,\"drawMs\":%.4f,\"drawCalls\":%.2f,\"allocations\":%."
        "2f,"
        "\"worstUpdateMs\":%.4f}\n",
        update / n, submit / n, draw / n, static_cast<double>(calls) / n,
        static_cast<double>(allocations) / n, worst);
    std::fflush(stdout);
    return true;
}

}  // namespace playtest
