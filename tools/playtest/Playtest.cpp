#include "Playtest.h"

#include "vocabulary/ScreenState.h"

#include "AllocationCount.h"
#include "Autoplay.h"
#include "MainScreenState.h"
#include "ShopState.h"
#include "WayOn.h"
#include "app/GameManager.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiLayer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/serial/NrbfReader.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/save/EnginePreferenceStore.h"
#include "framework/save/Files.h"
#include "services/core/Backends.h"
#include "services/desktop/DesktopMediationSdk.h"
#include "services/platform/UrlHandler.h"
#include "services/platform/Vibrator.h"
#include "ui/window/UIManager.h"

#include <fmt/format.h>

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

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

// The first date member of that name anywhere in the stored graph.
std::optional<engine::DateTime> FindDate(const engine::nrbf::Value& root, std::string_view name) {
    std::vector<engine::nrbf::Value> open{root};
    std::set<const void*> seen;
    while (!open.empty()) {
        const engine::nrbf::Value value = open.back();
        open.pop_back();
        if (auto object = value.AsObject()) {
            if (!seen.insert(object.get()).second) continue;
            for (const auto& member : object->Members()) {
                const auto* date = member.value.Get<engine::nrbf::DateTime>();
                if (date && member.name == name) return engine::DateTime(date->Ticks());
                open.push_back(member.value);
            }
        } else if (auto array = value.AsArray()) {
            if (!seen.insert(array.get()).second) continue;
            for (const auto& element : array->Elements()) open.push_back(element);
        }
    }
    return std::nullopt;
}

// Live objects by path, the shape of the scene that a soak compares.
std::map<std::string, int> ObjectsByPath(engine::Scene& scene) {
    std::map<std::string, int> counts;
    scene.ForEachObject([&](engine::SceneObject& object) { ++counts[object.Path()]; });
    return counts;
}

size_t ListenerCount() {
    if (!framework::EventManager::Exists()) return 0;
    size_t count = 0;
    for (const auto& dispatcher : framework::EventManager::Instance().Dispatchers()) {
        count += dispatcher->ListenerCount();
    }
    return count;
}

}  // namespace

Playtest::Playtest(const app::Options& options, bool deterministic)
    : options_(options), deterministic_(deterministic), known_(options.tolerate) {
    if (options_.dataDir.empty()) {
        char pattern[] = "/tmp/snackshop-playtest-XXXXXX";
        if (const char* made = mkdtemp(pattern)) tempDir_ = made;
        options_.dataDir = tempDir_;
    }
    engine::Log::SetQuiet(true);  // errors are counted and printed with the script's line
    logListener_ = engine::Log::AddListener([this](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) {
            const auto holds = [&](const std::string& part) {
                return entry.message.find(part) != std::string::npos;
            };
            std::lock_guard lock(toleratedMutex_);
            const bool expected = std::any_of(tolerated_.begin(), tolerated_.end(), holds);
            if (expected || std::any_of(known_.begin(), known_.end(), holds)) {
                if (expected) ++expectedErrors_;
                std::fprintf(stderr, "expected game error: %s\n", entry.message.c_str());
                return;
            }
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
        {"crowd", [this](const Command& c, std::string& e) { return Crowd(c, e); }},
        {"autoplay", [this](const Command& c, std::string& e) { return PlayAlone(c, e); }},
        {"restart", [this](const Command& c, std::string& e) { return Restart(c, e); }},
        {"guide", [this](const Command& c, std::string& e) { return FollowGuide(c, e); }},
        {"unstuck", [this](const Command& c, std::string& e) { return Unstuck(c, e); }},
        {"disk", [this](const Command& c, std::string& e) { return Disk(c, e); }},
        {"saved", [this](const Command& c, std::string& e) { return Saved(c, e); }},
        {"tolerate", [this](const Command& c, std::string& e) { return Tolerate(c, e); }},
        {"soak", [this](const Command& c, std::string& e) { return Soak(c, e); }},
        {"sweep", [this](const Command& c, std::string& e) { return Sweep(c, e); }},
        {"ways", [this](const Command& c, std::string& e) { return Ways(c, e); }},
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
    if (const int status = StartUp(); status != 0) return status;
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

bool Playtest::RunLines(const std::string& text) {
    bool ok = true;
    for (const Command& command : ParseScript(text)) {
        auto handler = handlers_.find(command.name);
        std::string message = fmt::format("unknown command '{}'", command.name);
        if (handler == handlers_.end() || !handler->second(command, message)) {
            std::fprintf(stderr, "%s: %s\n", command.name.c_str(), message.c_str());
            ok = false;
        }
    }
    return ok;
}

int Playtest::StartUp() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!options_.save.empty()) {
        std::error_code copied;
        std::filesystem::create_directories(options_.dataDir, copied);
        std::filesystem::copy_file(options_.save, options_.dataDir / "preferences.xml",
                                   std::filesystem::copy_options::overwrite_existing, copied);
        if (copied) {
            std::fprintf(stderr, "playtest: cannot start from the save '%s': %s\n",
                         options_.save.c_str(), copied.message().c_str());
            return 2;
        }
    }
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
    return 0;
}

bool Playtest::StartGame(std::string& error) {
    game_ =
        std::make_unique<app::Game>(app::Game::Setup{options_, deterministic_, false});  // no sound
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
    savedText_ = framework::PreferenceStore::Current().GetString(app::GameManager::kSaveKey, "");
    lastFrame_ = std::chrono::steady_clock::now();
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
    player_.reset();
    game_->Quit();
    renderer_.reset();
    game_.reset();
    started_ = false;
    return StartGame(error);
}

void Playtest::Step() {
    if (options_.realtime && game_->StartedUp()) {
        // At most 60 frames a second, each as long as it really took.
        using Clock = std::chrono::steady_clock;
        const auto due = lastFrame_ + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(kStep));
        std::this_thread::sleep_until(due);
        const auto now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - lastFrame_).count();
        lastFrame_ = now;
        game_->Run().Device().Set(engine::DeviceClock::SystemNow());
        game_->Frame(seconds);
        input_->BeginFrame();
        ++frame_;
        return;
    }
    if (options_.realtime) {
        game_->Run().Device().Set(engine::DeviceClock::SystemNow());
    } else {
        game_->Run().Device().Advance(kStep);
    }
    game_->Frame(kStep);
    lastFrame_ = std::chrono::steady_clock::now();
    input_->BeginFrame();  // what was fed before this frame has been handled
    ++frame_;
    if (afterStep_) afterStep_();
    if (options_.daysGoOn && started_ && frame_ % 60 == 0) {
        const auto progress = ShopProgress();
        if (!progress || !progress->dayEnding) {
            dayEndedAt_ = -1;
        } else if (dayEndedAt_ < 0) {
            dayEndedAt_ = frame_;
        } else if (frame_ - dayEndedAt_ >= 600) {
            BeginNextDay();
            dayEndedAt_ = -1;
        }
    }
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
        "{{\"frame\":{},\"clock\":{},\"window\":{},\"windowsSeen\":{},{},{},\"objects\":{},"
        "\"listeners\":{},"
        "\"heapBytes\":{},\"errors\":{},\"expectedErrors\":{},\"language\":{},\"timeScale\":{},"
        "\"startUps\":{},\"restarts\":{}}}",
        frame_, JsonText(run.Device().Now().ToString()), JsonText(window), seen, ShopStateKeys(),
        MainScreenStateKeys(), run.World().ObjectCount(), ListenerCount(), mallinfo2().uordblks,
        errors_.load(), expectedErrors_.load(), JsonText(run.Texts().Language()),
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

bool Playtest::Crowd(const Command& c, std::string& error) {
    if (!c.args.empty()) {
        error = "usage: crowd";
        return false;
    }
    if (!CrowdShop(error)) return false;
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

bool Playtest::PlayAlone(const Command& c, std::string& error) {
    double seconds = 0, every = 0;
    if (c.args.empty() || c.args.size() > 2 || !Seconds(c.args[0], seconds) || seconds < 0 ||
        (c.args.size() == 2 && (!Seconds(c.args[1], every) || every <= 0))) {
        error = "usage: autoplay SECONDS [EVERY]   (EVERY: print a state line each EVERY seconds)";
        return false;
    }
    if (every <= 0) {
        PlayFor(seconds);
        return true;
    }
    // One player all along, so that pauses between lines do not change how it plays.
    Autoplay player(MakeHands());
    for (double played = 0; played < seconds; played += every) {
        player.Play(std::min(every, seconds - played));
        std::printf("%s\n", State().c_str());
        std::fflush(stdout);
    }
    return true;
}

bool Playtest::Unstuck(const Command& c, std::string& error) {
    double seconds = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], seconds) || seconds <= 0) {
        error = "usage: unstuck SECONDS";
        return false;
    }
    const auto before = ShopProgress();
    PlayFor(seconds);
    const auto after = ShopProgress();
    if (!before || !after) {
        error = "no shop is open";
        return false;
    }
    if (after->totalMoney <= before->totalMoney && after->bestSnack <= before->bestSnack) {
        error = fmt::format("no progress in {} s: lifetime money stays {}, the best snack {}{}",
                            seconds, after->totalMoney.ToString(), after->bestSnack,
                            after->dayEnding ? "; the day has ended and the next never began" : "");
        return false;
    }
    return BackToMain(error);
}

bool Playtest::BackToMain(std::string& error) {
    // Taps alone: the game has no back key, so a window whose buttons all hide holds the player
    // for good.
    constexpr double kWayBackSeconds = 60;
    constexpr double kSlice = 0.5;
    const auto onMain = [] {
        return ui::UIManager::CurrentWindowType() == vocabulary::WindowType::Main;
    };
    Autoplay player(MakeHands());
    for (double played = 0; played < kWayBackSeconds && !onMain(); played += kSlice) {
        player.Play(kSlice);
    }
    if (onMain()) return true;
    error = fmt::format("no tap leads from the window {} back to the main one in {} s (last: {})",
                        ui::UIManager::TypeName(ui::UIManager::CurrentWindowType()),
                        kWayBackSeconds, player.LastAction());
    return false;
}

bool Playtest::Ways(const Command& c, std::string& error) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!c.args.empty() || !events) {
        error = events ? "usage: ways" : "this scene takes no input";
        return false;
    }
    ui::UIManager* manager = ui::UIManager::Instance();
    ui::UIWindow* window = ui::UIManager::CurrentWindow();
    const engine::SceneObject* inert =
        manager && window && !window->close_onclick_mask ? manager->mask.TryGet() : nullptr;
    const WayOn way = FindWayOn(game_->Run().World(), *events, inert);
    std::string reached, missed;
    for (engine::SceneObject* object : way.reached) {
        reached += (reached.empty() ? "" : ",") + JsonText(object->Path());
    }
    for (const std::string& miss : way.missed) {
        missed += (missed.empty() ? "" : ",") + JsonText(miss);
    }
    std::printf("{\"reached\":[%s],\"missed\":[%s]}\n", reached.c_str(), missed.c_str());
    std::fflush(stdout);
    return true;
}

bool Playtest::Sweep(const Command& c, std::string& error) {
    if (!c.args.empty()) {
        error = "usage: sweep";
        return false;
    }
    const auto* names = game_->Run().Types().FindEnum<vocabulary::WindowType>();
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!names || !manager) {
        error = "this scene has no window manager";
        return false;
    }
    std::string trapped;
    for (const auto& [name, value] : names->values) {
        const auto type = static_cast<vocabulary::WindowType>(value);
        if (type == vocabulary::WindowType::None || type == vocabulary::WindowType::Main) continue;
        std::string why;
        if (!BackToMain(why)) {
            error = "before " + name + ": " + why;
            return false;
        }
        if (!manager->ShowView(type, {})) continue;  // a window still to come
        Frames(30);
        if (!WayOnHolds(why) || !BackToMain(why)) {
            trapped += fmt::format("{}{}: {}", trapped.empty() ? "" : "; ", name, why);
        }
    }
    if (trapped.empty()) return true;
    error = trapped;
    return false;
}

bool Playtest::WayOnHolds(std::string& error) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return true;
    // The mask under a window that tapping it does not close takes the tap for nothing.
    const auto inertMask = []() -> const engine::SceneObject* {
        ui::UIManager* manager = ui::UIManager::Instance();
        ui::UIWindow* window = ui::UIManager::CurrentWindow();
        return manager && window && !window->close_onclick_mask ? manager->mask.TryGet() : nullptr;
    };
    // The control found last time, then the window on top, then everything.
    const auto found = [&] {
        const engine::SceneObject* inert = inertMask();
        engine::SceneObject* hint = wayHint_.TryGet();
        if (hint && hint != inert && hint->ActiveInHierarchy() && Reaches(*events, *hint))
            return true;
        hint = nullptr;
        if (ui::UIWindow* window = ui::UIManager::CurrentWindow())
            hint = FirstReached(window->Object(), *events, inert);
        for (engine::SceneObject* root : game_->Run().World().Roots()) {
            if (!hint) hint = FirstReached(*root, *events, inert);
        }
        wayHint_ = hint;
        return hint != nullptr;
    };
    if (found()) return true;
    constexpr int kSettleFrames = 600;
    constexpr int kLookEvery = 30;
    for (int waited = 0; waited < kSettleFrames; waited += kLookEvery) {
        Frames(kLookEvery);
        if (found()) return true;
    }
    const WayOn way = FindWayOn(game_->Run().World(), *events, inertMask());
    error = fmt::format("nothing to tap leads on for {} s on the window {}{}", kSettleFrames / 60,
                        ui::UIManager::TypeName(ui::UIManager::CurrentWindowType()),
                        vocabulary::ScreenState::Current().guiding ? " under the guide" : "");
    constexpr size_t kListed = 12;
    for (size_t i = 0; i < way.missed.size() && i < kListed; ++i) {
        error += (i == 0 ? "; shown but missed: " : ", ") + way.missed[i];
    }
    if (way.missed.size() > kListed)
        error += fmt::format(" and {} more", way.missed.size() - kListed);
    return false;
}

bool Playtest::Disk(const Command& c, std::string& error) {
    static const std::map<std::string, int> kinds = {
        {"ok", 0}, {"full", ENOSPC}, {"readonly", EROFS}};
    auto kind = c.args.size() == 1 ? kinds.find(c.args[0]) : kinds.end();
    auto* store =
        dynamic_cast<framework::EnginePreferenceStore*>(&framework::PreferenceStore::Current());
    if (kind == kinds.end() || !store) {
        error = store ? "usage: disk ok|full|readonly" : "the game keeps no preference file";
        return false;
    }
    const int code = kind->second;
    if (code == 0) {
        store->Preferences().SetWriteFault({});
    } else if (code == ENOSPC) {
        store->Preferences().SetWriteFault([](engine::PreferencesWriteStep step) {
            return step == engine::PreferencesWriteStep::Write ? ENOSPC : 0;
        });
    } else {
        store->Preferences().SetWriteFault([](engine::PreferencesWriteStep step) {
            return step == engine::PreferencesWriteStep::Create ? EROFS : 0;
        });
    }
    return true;
}

bool Playtest::Saved(const Command& c, std::string& error) {
    if (!c.args.empty()) {
        error = "usage: saved";
        return false;
    }
    // Ages are against the system clock, which the device clock follows in real time.
    const double epoch =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto bytes = framework::FromBase64(savedText_);
    auto graph = bytes ? engine::nrbf::Read(*bytes)
                       : engine::Result<engine::nrbf::Graph>(engine::Failure{"not Base64"});
    std::optional<engine::DateTime> at;
    if (graph) at = FindDate(graph->Root(), "LastLeaveTime");
    std::printf(
        "{\"stored\":%s,\"decodes\":%s,\"savedAt\":%s,\"ageSeconds\":%s,\"epoch\":%.3f}\n",
        savedText_.empty() ? "false" : "true", graph ? "true" : "false",
        at ? JsonText(at->ToString()).c_str() : "null",
        at ? fmt::format("{:.3f}", (engine::DeviceClock::SystemNow() - *at).TotalSeconds()).c_str()
           : "null",
        epoch);
    std::fflush(stdout);
    return true;
}

bool Playtest::Tolerate(const Command& c, std::string& error) {
    if (c.args.empty()) {
        error = "usage: tolerate TEXT";
        return false;
    }
    std::string text = c.args[0];
    for (size_t i = 1; i < c.args.size(); ++i) text += " " + c.args[i];
    std::lock_guard lock(toleratedMutex_);
    tolerated_.push_back(text);
    return true;
}

bool Playtest::Soak(const Command& c, std::string& error) {
    double hours = 0, samples = 0;
    if (c.args.empty() || c.args.size() > 2 || !Seconds(c.args[0], hours) || hours <= 0 ||
        (c.args.size() == 2 && (!Seconds(c.args[1], samples) || samples < 4))) {
        error = "usage: soak HOURS [SAMPLES]   (SAMPLES at least 4; one an hour by default)";
        return false;
    }
    const int count = c.args.size() == 2 ? static_cast<int>(samples)
                                         : std::max(4, static_cast<int>(std::lround(hours)));
    struct Sample {
        double objects, listeners, heap;
    };
    std::vector<Sample> taken;
    std::map<std::string, int> middle;
    for (int i = 1; i <= count; ++i) {
        PlayFor(hours * 3600.0 / count);
        if (i == count / 2) middle = ObjectsByPath(game_->Run().World());
        taken.push_back({static_cast<double>(game_->Run().World().ObjectCount()),
                         static_cast<double>(ListenerCount()),
                         static_cast<double>(mallinfo2().uordblks)});
        std::printf("{\"soakHour\":%.2f,\"objects\":%.0f,\"listeners\":%.0f,\"heapBytes\":%.0f}\n",
                    hours * i / count, taken.back().objects, taken.back().listeners,
                    taken.back().heap);
        std::fflush(stdout);
    }
    // The shop grows as the player does, so the first half sets the level and the second half
    // may not climb above it: by 5% and a few objects or listeners, or 10% and a megabyte of heap.
    const auto most = [&](size_t from, size_t to, double Sample::*field) {
        double top = 0;
        for (size_t i = from; i < to; ++i) top = std::max(top, taken[i].*field);
        return top;
    };
    const size_t half = taken.size() / 2;
    const struct {
        const char* name;
        double Sample::*field;
        double factor, slack;
    } limits[] = {{"objects", &Sample::objects, 1.05, 20},
                  {"listeners", &Sample::listeners, 1.05, 10},
                  {"heapBytes", &Sample::heap, 1.10, 1 << 20}};
    std::string grown;
    for (const auto& limit : limits) {
        const double before = most(0, half, limit.field);
        const double after = most(half, taken.size(), limit.field);
        if (after > before * limit.factor + limit.slack) {
            grown += fmt::format("{}{} grew from {:.0f} to {:.0f}", grown.empty() ? "" : "; ",
                                 limit.name, before, after);
        }
    }
    if (grown.empty()) return true;
    error = grown + " in the later hours";
    // Where the objects came from: the paths that gained most since the middle.
    std::vector<std::pair<int, std::string>> gains;
    for (const auto& [path, n] : ObjectsByPath(game_->Run().World())) {
        const auto before = middle.find(path);
        const int gain = n - (before == middle.end() ? 0 : before->second);
        if (gain > 0) gains.emplace_back(gain, path);
    }
    std::sort(gains.rbegin(), gains.rend());
    for (size_t i = 0; i < gains.size() && i < 5; ++i) {
        error += fmt::format("{} +{} {}", i == 0 ? ":" : ",", gains[i].first, gains[i].second);
    }
    return false;
}

// One player for the whole script: what it remembers (its clock, the moves it rests from, when
// it next looks at the store) goes on across commands, so `autoplay 300` plays as two
// `autoplay 150` do. A restart brings a new player.
Autoplay& Playtest::Player() {
    if (!player_) player_ = std::make_unique<Autoplay>(MakeHands());
    return *player_;
}

void Playtest::PlayFor(double seconds) { Player().Play(seconds); }

Hands Playtest::MakeHands() {
    return Hands{
        [this](engine::SceneObject& target) { return TapObject(target); },
        [this](engine::SceneObject& from, engine::SceneObject& to) { return DragObject(from, to); },
        [this](glm::vec2 point) {
            Press(point);
            Release(point);
            return true;
        },
        [this](double wait) { Frames(static_cast<int>(std::lround(wait / kStep))); },
        [this] { return static_cast<double>(frame_) * kStep; }};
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
    Autoplay& player = Player();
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
    int hour = 0, minute = 0;
    char colon = 0;
    if (c.args.size() == 2 && c.args[0] == "until" &&
        std::sscanf(c.args[1].c_str(), "%d%c%d", &hour, &colon, &minute) == 3 && colon == ':' &&
        hour >= 0 && hour < 24 && minute >= 0 && minute < 60) {
        // Away until that time of the device's day comes next.
        const engine::DateTime now = game_->Run().Device().Now();
        engine::DateTime at = now.Date().AddSeconds(hour * 3600.0 + minute * 60.0);
        if (at <= now) at = at.AddDays(1);
        seconds = (at - now).TotalSeconds();
    } else if (c.args.size() != 1 || !Seconds(c.args[0], seconds)) {
        error = "usage: away SECONDS, or away until HH:MM";
        return false;
    }
    game_->Pause(true);
    game_->Run().Device().Advance(seconds);
    game_->Pause(false);
    Step();
    return true;
}

bool Playtest::Expect(const Command& c, std::string& error) {
    if (c.args.size() < 3) {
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
    // A text value may have spaces: the words after the comparison, one space apart.
    std::string wanted = c.args[2];
    for (size_t i = 3; i < c.args.size(); ++i) wanted += " " + c.args[i];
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
    auto& texts = game_->Run().Texts();
    if (c.args.size() != 1 || !texts.SetLanguage(c.args[0])) {
        // Every column of the text tables is a language.
        std::string names;
        for (const std::string& name : texts.Languages())
            names += (names.empty() ? "" : "|") + name;
        error = "usage: language " + names;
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
    const auto design = [](glm::vec2 world) {
        return fmt::format("{:.0f},{:.0f}", world.x + 540.0f, 960.0f - world.y);
    };
    std::string input;
    for (int64_t i = 0; i < static_cast<int64_t>(count); ++i) {
        switch (random() % 4) {
            case 0: {  // tap
                const glm::vec2 p = point();
                input = "tap " + design(p);
                Press(p);
                Release(p);
                break;
            }
            case 1: {  // drag
                const glm::vec2 from = point(), to = point();
                input = "drag " + design(from) + " " + design(to);
                Press(from);
                for (int s = 1; s <= 6; ++s) {
                    input_->PointerMoved(from + (to - from) * (s / 6.0f));
                    Step();
                }
                Release(to);
                break;
            }
            case 2: {
                const int frames = static_cast<int>(random() % 90);
                input = fmt::format("wait {} frames", frames);
                Frames(frames);
                break;
            }
            default: {  // a short pause of the app
                input = "pause";
                game_->Pause(true);
                game_->Pause(false);
                Step();
            }
        }
        // Every state the random player reaches leaves a tap that leads on.
        if (!WayOnHolds(error)) {
            error = fmt::format("after input {} ({}), frame {}: {}", i + 1, input, frame_, error);
            return false;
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
