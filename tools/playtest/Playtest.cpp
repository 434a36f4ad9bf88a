/*
 * Runs a script of commands against a real game in a hidden window, and turns failures and logged
 * errors into an exit status. Each command looks up its handler by name; handlers feed input or
 * change the game, then let time pass through Step, which advances the device clock, runs one
 * frame and clears the input. StartUp opens the window once, while StartGame is shared with
 * `restart` and builds on that same window. The frame count runs on across restarts, and tells a
 * first start from a later one. State gives the game as one JSON line, which is also what `expect`
 * reads.
 */
#include "Playtest.h"

#include "vocabulary/ScreenState.h"

#include "MainScreenState.h"
#include "PlaytestSupport.h"
#include "ShopState.h"
#include "app/GameManager.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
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

Playtest::Playtest(const app::Options& options, bool deterministic)
    : options_(options), deterministic_(deterministic), known_(options.tolerate) {
    // tempDir_ is set only here, so the destructor deletes a folder made by this object and leaves
    // one named in the options alone.
    if (options_.dataDir.empty()) {
        char pattern[] = "/tmp/snackshop-playtest-XXXXXX";
        if (const char* made = mkdtemp(pattern)) tempDir_ = made;
        options_.dataDir = tempDir_;
    }
    engine::Log::SetQuiet(true);  // errors are counted and printed with the script's line
    // An error matching tolerated_ raises expectedErrors_; one matching only known_, which starts
    // from the options, is printed and moves neither counter. Anything else raises errors_, which
    // is what makes a command fail in Run. Matching is by substring, so a part of the message is
    // enough.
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
    // Each handler returns whether its command succeeded and puts the reason for a failure in the
    // string. A new command needs its entry here to be reachable from both Run and RunLines.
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
    // The game goes first, then the renderer it was connected to, then the window whose queue the
    // renderer was built on. The listener stays until after them, so errors logged during teardown
    // are still printed. It captures this and has to be gone before the object is. The folder is
    // deleted last, when no game uses it.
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

// Returns StartUp's status when that is not 0, otherwise 1 if a command or the final quit failed,
// else 0. A failed command does not end the script: the next ones still run.
int Playtest::Run(const std::vector<Command>& commands, const std::string& scriptName) {
    if (const int status = StartUp(); status != 0) return status;
    bool failed = false;
    for (const Command& command : commands) {
        if (quitAsked_) break;  // the game asked to end, as a player closing it would
        auto handler = handlers_.find(command.name);
        std::string message;
        // The count is compared around each command, so a handler that returns true still fails
        // when the game logged an error meanwhile: 2 before and 3 after is a failure on this
        // command's line.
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
    // Quitting runs game code too, so errors logged there count against the run although no
    // command is left to blame.
    const int errorsBefore = errors_;
    game_->Quit();
    if (errors_ != errorsBefore) failed = true;
    return failed ? 1 : 0;
}

// Like the loop in Run, this goes on past a failing line and returns false at the end. It does not
// catch exceptions, which reach the caller, and a logged game error raises errors_ without
// changing the result here.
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

// Returns 0 when the script can start, 2 when a save or a clock given in the options cannot be
// used, and 1 when the window or the game fails to start.
int Playtest::StartUp() {
    // The last argument 0 keeps an audio driver already set in the environment. The video driver
    // below is set with 1 and so replaces any earlier choice.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!options_.save.empty()) {
        // Both calls report into the same error code, and the copy overwrites what the folder step
        // left there. A folder that could not be made therefore shows up as a failed copy. The
        // save has to be in place before the game is made on this folder.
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
    // As the window host does: the game's first pictures and fonts are read while the window
    // opens. A data folder that cannot be opened is reported by the start below.
    MakeGame();
    game_->Prepare();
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
        // StartGame returns only text, so the status is picked by looking for the option's name in
        // it. Rewording the --clock message without that name would turn its status from 2 into 1.
        return error.find("--clock") != std::string::npos ? 2 : 1;
    }
    return 0;
}

void Playtest::MakeGame() {
    game_ =
        std::make_unique<app::Game>(app::Game::Setup{options_, deterministic_, false});  // no sound
}

bool Playtest::StartGame(std::string& error) {
    // On the first start StartUp has already made and prepared the game. After `restart` there is
    // none, so it is made here.
    if (!game_) MakeGame();
    engine::Runtime& run = game_->Run();
    // frame_ is not reset by `restart`, so --clock applies to the first start alone. Started at
    // 09:00:00 and played for an hour, a restarted game goes on from 10:00:00, the time Restart
    // kept in deviceNow_.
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
    renderer_ = std::make_unique<engine::Renderer>(window_->Queue());
    // Each run (the debug window's restart makes a new one) takes input as the window does: the
    // debug GUI of --debug runs first, then the game when the GUI leaves the pointer alone.
    game_->OnEachRun([this](engine::Runtime& each) {
        // Input is a service of one runtime, so the pointer is taken again for each run. Step and
        // the hook below both use it, and one left from an earlier run would point at that run's
        // input.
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
    // The callback only raises a flag. Run looks at it between commands, so the command during
    // which the game asked to end still finishes.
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
    // Gives a realtime frame a starting point to measure from. Without it the first such frame
    // could count the loading time as game time.
    lastFrame_ = std::chrono::steady_clock::now();
    // The script starts once start-up has finished: the main scene is there, the music plays.
    constexpr int kStartUpFrames = 60 * 60;
    // The limit is 3600 frames, and the loop ends at the first frame after which the game reports
    // that it has started up.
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
    // The time is read while the old game still exists. The player is dropped before the game
    // because it may hold a reference to an object of that game's scene, the second tile of a
    // pair.
    deviceNow_ = game_->Run().Device().Now();
    player_.reset();
    game_->Quit();
    renderer_.reset();
    game_.reset();
    started_ = false;
    return StartGame(error);
}

// Advances the game by one frame. The device clock is set before the frame so that the game sees
// the new time in it, and input is cleared after it, so what a command fed since the last frame is
// handled exactly once. The realtime path returns early, before afterStep_ and the day check.
void Playtest::Step() {
    if (options_.realtime && game_->StartedUp()) {
        // At most 60 frames a second, each as long as it really took.
        using Clock = std::chrono::steady_clock;
        // The cast turns seconds held as a double into the clock's own ticks. When a frame is
        // late, the due time has passed and the sleep returns at once: 30 ms of work gives a frame
        // of about 0.03 s.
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
    // Reached in realtime mode while the game is still starting up: frames have the fixed length
    // and run without sleeping, though the device already shows the system's time.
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
    // Looks once every 60 frames. dayEndedAt_ is the frame at which the ending was first noticed,
    // or -1 when no day is ending. Noticed at frame 1200 and still so at 1800, the difference is
    // 600 and the next day begins; if the ending goes away in between, the count starts over.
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

// Builds one line of JSON. ShopStateKeys and MainScreenStateKeys supply ready-made pairs without
// outer braces, so they are put in unquoted between the commas. Scripts name these keys in
// `expect`, so renaming one breaks the scripts that use it.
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
    // Counts the objects that carry a GameManager, without asking whether they are active.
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
    // `give money 500` goes to GiveResource, and `give 3` falls through to GiveSnack. With two
    // words of which the second is not a number, both forms are refused and the usage is shown. A
    // fractional level is cut down, so 3.7 gives level 3.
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

bool Playtest::PlayAlone(const Command& c, std::string& error) {
    double seconds = 0, every = 0;
    if (c.args.empty() || c.args.size() > 2 || !Seconds(c.args[0], seconds) || seconds < 0 ||
        (c.args.size() == 2 && (!Seconds(c.args[1], every) || every <= 0))) {
        error = "usage: autoplay SECONDS [EVERY]   (EVERY: print a state line each EVERY seconds)";
        return false;
    }
    // every is still 0 when the second argument was left out. That form uses the player shared by
    // the whole script; the other makes its own, which neither takes over nor leaves behind what
    // the shared one remembers.
    if (every <= 0) {
        PlayFor(seconds);
        return true;
    }
    // One player all along, so that pauses between lines do not change how it plays.
    Autoplay player(MakeHands());
    // The last slice is cut to what remains: `autoplay 10 4` plays 4, 4 and 2 seconds and prints a
    // state line after each.
    for (double played = 0; played < seconds; played += every) {
        player.Play(std::min(every, seconds - played));
        std::printf("%s\n", State().c_str());
        std::fflush(stdout);
    }
    return true;
}

// One player for the whole script: what it remembers (its clock, the moves it rests from, when
// it next looks at the store) goes on across commands, so `autoplay 300` plays as two
// `autoplay 150` do. A restart brings a new player.
Autoplay& Playtest::Player() {
    if (!player_) player_ = std::make_unique<Autoplay>(MakeHands());
    return *player_;
}

void Playtest::PlayFor(double seconds) { Player().Play(seconds); }

// The functions capture this and look up frame_ and the game when called, so they must not outlive
// the Playtest. Waiting is rounded to the nearest whole frame, since a division that lands just
// under 30 would lose a frame if cut down. The time comes from frame_, which also counts the
// frames a drag takes.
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
    // The guide is checked before each slice, so play stops at most half a second after it ends.
    // Time is spent in whole slices: `guide 1.2` can play three of them, 1.5 seconds.
    for (double played = 0; played < seconds; played += kSlice) {
        if (!vocabulary::ScreenState::Current().guiding) return true;
        player.Play(kSlice);
    }
    // The guide may have ended during the last slice, which the loop did not look at again. With
    // `guide 0` this is the only check.
    if (!vocabulary::ScreenState::Current().guiding) return true;
    error =
        fmt::format("a guide sequence still plays after {} s ({})", seconds, player.LastAction());
    return false;
}

bool Playtest::Away(const Command& c, std::string& error) {
    double seconds = 0;
    int hour = 0, minute = 0;
    char colon = 0;
    // %c takes whatever character stands between the numbers and the test after it insists on a
    // colon, so 9.30 is refused while 9:30 and 09:30 both pass.
    if (c.args.size() == 2 && c.args[0] == "until" &&
        std::sscanf(c.args[1].c_str(), "%d%c%d", &hour, &colon, &minute) == 3 && colon == ':' &&
        hour >= 0 && hour < 24 && minute >= 0 && minute < 60) {
        // Away until that time of the device's day comes next.
        const engine::DateTime now = game_->Run().Device().Now();
        engine::DateTime at = now.Date().AddSeconds(hour * 3600.0 + minute * 60.0);
        // At 21:30, `away until 09:00` first gives this morning, which is past, so a day is added
        // and 41400 seconds go by. When the time asked for is exactly now, a full day passes, not
        // zero seconds.
        if (at <= now) at = at.AddDays(1);
        seconds = (at - now).TotalSeconds();
    } else if (c.args.size() != 1 || !Seconds(c.args[0], seconds)) {
        error = "usage: away SECONDS, or away until HH:MM";
        return false;
    }
    // The clock moves between the two calls, so the game is paused at the old time and resumes at
    // the new one, with no frames run for the time away. The Step afterwards lets it act on the
    // return.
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
    // The quotes and colon make the match exact at both ends, so `window` does not find
    // windowsSeen. The first match in the line wins at whatever depth it lies, so a key used
    // inside a list finds its earliest entry.
    const std::string key = "\"" + c.args[0] + "\":";
    const size_t at = state.find(key);
    if (at == std::string::npos) {
        error = fmt::format("state has no key '{}'", c.args[0]);
        return false;
    }
    size_t start = at + key.size();
    size_t end = start;
    // Finds where the value ends: at a comma or a closing bracket outside any nested list or
    // object. For [1,2] the inner comma is at depth 1 and is kept. Brackets and commas inside a
    // text do not count, and the character after a backslash is skipped so that an escaped quote
    // does not end the text.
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
    // Only the outer quotes go. Escapes inside the text stay as JSON writes them, and the wanted
    // value is compared with that form.
    if (actual.size() >= 2 && actual.front() == '"') actual = actual.substr(1, actual.size() - 2);
    const std::string& op = c.args[1];
    // A text value may have spaces: the words after the comparison, one space apart.
    std::string wanted = c.args[2];
    for (size_t i = 3; i < c.args.size(); ++i) wanted += " " + c.args[i];
    double a = 0, w = 0;
    // Both sides must read as numbers to be compared as such. This decides cases like 10 > 9,
    // which holds for numbers but not for texts, where "1" sorts before "9".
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
    // A bare entry must be bounded on both sides, so 1 is not found in [12]. The four bracket and
    // comma forms cover an entry that stands alone, first, in the middle or last: 3 in [1,3] is
    // found as ",3]".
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
    // Refused before comparing, because compare answers false for an operator it does not know and
    // the message would then blame the value.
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
    // Draws the world as it stands, with the debug GUI on top, and runs no Step, so taking a
    // picture does not move the game's time or frame count.
    auto picture = renderer_->RenderScreenToPicture(
        game_->Run().World(), options_.width, options_.height,
        [this](engine::GpuQueue& queue) { game_->RenderDebugGui(queue); });
    if (!picture || !picture->SavePng(c.args[0])) {
        error = fmt::format("cannot write '{}'", c.args[0]);
        return false;
    }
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
            // An active object can carry a text that is itself switched off, so the component is
            // asked as well as the object.
            if (!text->IsActiveAndEnabled()) continue;
            const auto report = text->Report();
            // A text without a term is not reported here; the flag is for a term that is set but
            // not found in the text tables.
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
    // SetLanguage is tried only with exactly one argument. A bare `language` therefore changes
    // nothing and lists the names to choose from, joined by bars.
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

}  // namespace playtest
