// What the shipped game costs, beside the bare SDL loop of the frame benchmark (400 sprites),
// with a target for each figure. Each side runs in a process of its own, so that peak memory and
// the time from launch to the first frame are the process's own:
//
//   - a late-game main screen (every table place and shelf full, ten customers, every buff
//     running, built through the model as the playtest's `crowd` does): main-thread CPU per
//     frame in alternating turns with the bare loop, draw calls, allocations in a quiet frame;
//   - peak memory, the time to the first frame and to the playable main screen (the medians of
//     three launches of each side);
//   - the worst frame (wall time) while an autosave is made, and on the first opening of each
//     window;
//   - how many times faster than real time the game steps without drawing (the playtest's pace);
//   - the process's CPU use while the window is minimised, through the engine's window loop.
//
//     build/bench_game [--frames 600]
//
// Start-up runs frames back to back, unpaced, so its times are the work alone. Software GL
// (llvmpipe) rasterises on threads of its own; the main thread's clock leaves them out.
#include "AllocationCount.h"
#include "BareLoop.h"
#include "Playtest.h"
#include "ShopState.h"
#include "app/GameManager.h"
#include "engine/input/Input.h"
#include "engine/platform/HostLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/window/UIManager.h"

#include <SDL.h>
#include <fmt/format.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using bench::ThreadMs;

constexpr int kBareSprites = 400;

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double WallMs() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

// The process's CPU time, every thread, in milliseconds.
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The most resident memory the process has had, in megabytes.
double PeakMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

// Every thread's name and CPU time in milliseconds, from /proc.
std::map<std::string, double> ThreadCpuMs() {
    std::map<std::string, double> out;
    const double tick = 1000.0 / sysconf(_SC_CLK_TCK);
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t open = text.find('('), close = text.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string name =
            text.substr(open + 1, close - open - 1) + "/" + task.path().filename().string();
        std::istringstream rest(text.substr(close + 2));
        std::string field;
        double user = 0, system = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) user = std::stod(field);
            if (i == 15) system = std::stod(field);
        }
        out[name] = (user + system) * tick;
    }
    return out;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const std::string& key, double value) {
    std::printf("%s %.6f\n", key.c_str(), value);
    std::fflush(stdout);
}

engine::WindowOptions HeadlessWindow() {
    engine::WindowOptions options;
    options.allowOffscreen = true;
    options.driver = "offscreen";
    options.hidden = true;
    options.vsync = false;
    return options;
}

// ---- The bare loop's own process ---------------------------------------------------------------

int BareChild(double since, int frames) {
    setenv("LP_NUM_THREADS", "2", 0);
    std::string error;
    // The bare loop draws on its own thread, as a game with no engine would.
    engine::WindowOptions options = HeadlessWindow();
    options.drawOnThread = false;
    auto window = engine::Window::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "bench_game: %s\n", error.c_str());
        return 1;
    }
    bench::BareLoop loop(window->Queue(), kBareSprites);
    loop.BeginTurn();
    loop.Frame();
    Report("firstFrameMs", MonotonicMs() - since);
    for (int i = 0; i < frames; ++i) loop.Frame();
    Report("peakMb", PeakMb());
    return 0;
}

// The longest frame of a stretch, by the main thread's CPU and by the clock on the wall.
struct Worst {
    double cpu = 0;
    double wall = 0;

    template <class F>
    void Frame(F&& frame) {
        const double cpuStart = ThreadMs();
        const double wallStart = WallMs();
        frame();
        cpu = std::max(cpu, ThreadMs() - cpuStart);
        wall = std::max(wall, WallMs() - wallStart);
    }
};

// ---- The game's own process --------------------------------------------------------------------

class GameChild {
public:
    GameChild(double since, int frames, bool trace, std::string dataDir, bool crowdOnly = false,
              bool calls = false, bool windowsOnly = false, bool startUpOnly = false)
        : since_(since),
          frames_(frames),
          trace_(trace),
          crowdOnly_(crowdOnly),
          calls_(calls),
          windowsOnly_(windowsOnly),
          startUpOnly_(startUpOnly),
          dataDir_(std::move(dataDir)) {}

    // A new game in the data folder: start-up with the comic intro, every tutorial finished, and
    // the save that the measured run starts from, as a returning player's does.
    int NewGame() {
        setenv("LP_NUM_THREADS", "2", 0);
        app::Options options;
        options.dataDir = dataDir_;
        options.noAds = true;
        options.noGuide = true;
        playtest::Playtest play(options, false);
        play_ = &play;
        play.SetAfterStep([this] { StartUpFrame(); });
        if (const int status = play.StartUp(); status != 0) return status;
        play.SetAfterStep(nullptr);
        play.GetWindow().Queue().Wait();
        Report("newGamePlayableMs", MonotonicMs() - since_);
        Report("newGameFrames", startUpFrames_);
        play.GetGame().Quit();
        return 0;
    }

    int Run() {
        setenv("LP_NUM_THREADS", "2", 0);
        char pattern[] = "/tmp/snackshop-bench-XXXXXX";
        const char* folder = dataDir_.empty() ? mkdtemp(pattern) : nullptr;
        app::Options options;
        options.dataDir = folder ? std::string(folder) : dataDir_;
        options.noAds = true;
        options.noGuide = true;
        playtest::Playtest play(options, false);
        play_ = &play;
        // Drawn from the first frame on, as the window does.
        play.SetAfterStep([this] { StartUpFrame(); });
        if (const int status = play.StartUp(); status != 0) return status;
        play.SetAfterStep(nullptr);
        // Shown once its queue has presented it, as the bare loop's frame is.
        play.GetWindow().Queue().Wait();
        Report("firstFrameMs", firstFrameMs_);
        Report("playableMs", MonotonicMs() - since_);
        Report("startUpFrames", startUpFrames_);
        Report("peakStartUpMb", PeakMb());
        if (startUpOnly_) return 0;

        // The late-game screen as a player sees it: the rating prompt that the takings bring up
        // is answered, and the customers have walked in.
        play.SetAfterStep([this] { Draw(); });
        if (!play.RunLines("crowd\nwait 1\n")) return 1;
        engine::SceneObject* later = play.GetGame().Run().World().FindByIdentity("MarkLater");
        if (later && later->ActiveInHierarchy() && !play.RunLines("tap id:MarkLater\n")) return 1;
        if (!play.RunLines("wait 2\n")) return 1;
        play.SetAfterStep(nullptr);
        if (trace_) {
            alloc::Trace(true);
            DrawnFrame();
            alloc::Trace(false);
            return 0;
        }
        if (calls_) {
            PrintCalls();
            return 0;
        }
        if (windowsOnly_) {
            // As many drawn frames as the figures before it would draw, then the windows.
            for (int i = 0; i < frames_; ++i) DrawnFrame();
            Windows();
            Report("peakMb", PeakMb());
            Report("errors", play.Errors());
            play.GetGame().Quit();
            return 0;
        }
        Frames();
        Report("peakCrowdMb", PeakMb());
        if (crowdOnly_) {
            Report("errors", play.Errors());
            play.GetGame().Quit();
            return 0;
        }
        Autosave();
        Headless();
        Windows();
        Minimised();
        Report("peakMb", PeakMb());
        Report("errors", play.Errors());
        play.GetGame().Quit();
        std::error_code ignored;
        if (folder) std::filesystem::remove_all(folder, ignored);
        return 0;
    }

private:
    void StartUpFrame() {
        Draw();
        ++startUpFrames_;
        if (firstFrameMs_ >= 0) return;
        play_->GetWindow().Queue().Wait();
        firstFrameMs_ = MonotonicMs() - since_;
    }

    void Draw() {
        play_->GetRenderer().Render(play_->GetGame().Run().World());
        play_->GetWindow().Present();
    }

    // One frame as the window makes it: the game's step, then drawing and presenting.
    void DrawnFrame() {
        play_->Step();
        Draw();
    }

    // One frame's draw calls in order, then the calls and commands of each page: what splits
    // the late-game screen's batches.
    void PrintCalls() {
        std::vector<engine::DrawCallRecord> log;
        play_->GetRenderer().LogCalls(&log);
        DrawnFrame();
        play_->GetRenderer().LogCalls(nullptr);
        std::vector<std::pair<std::string, std::pair<int, int>>> pages;
        std::printf("call page material clip commands layer order\n");
        for (size_t i = 0; i < log.size(); ++i) {
            const engine::DrawCallRecord& call = log[i];
            const std::string page = call.page ? call.page->Name() : "(plain)";
            std::printf("%zu %s %d %d %d %d %d\n", i + 1, page.c_str(),
                        static_cast<int>(call.material), call.clip, call.commands, call.first.layer,
                        call.first.order);
            auto at = std::find_if(pages.begin(), pages.end(),
                                   [&](const auto& p) { return p.first == page; });
            if (at == pages.end()) at = pages.insert(pages.end(), {page, {0, 0}});
            ++at->second.first;
            at->second.second += call.commands;
        }
        for (const auto& [page, counts] : pages)
            std::printf("%s: %d calls, %d commands\n", page.c_str(), counts.first, counts.second);
    }

    // The late-game screen in alternating turns with the bare loop, on the same window.
    void Frames() {
        bench::BareLoop bare(play_->GetWindow().Queue(), kBareSprites);
        constexpr int kTurns = 20;
        std::vector<double> bareMs, gameMs, calls, allocations, commands, vertices;
        bare.BeginTurn();
        for (int i = 0; i < bench::kWarmup; ++i) bare.Frame();
        bare.EndTurn();
        for (int turn = 0; turn < kTurns; ++turn) {
            bare.BeginTurn();
            for (int i = 0; i < frames_ / kTurns; ++i) {
                const double start = ThreadMs();
                bare.Frame();
                bareMs.push_back(ThreadMs() - start);
            }
            bare.EndTurn();
            for (int i = 0; i < frames_ / kTurns; ++i) {
                const uint64_t allocatedBefore = alloc::Count();
                const double start = ThreadMs();
                DrawnFrame();
                gameMs.push_back(ThreadMs() - start);
                allocations.push_back(static_cast<double>(alloc::Count() - allocatedBefore));
                const engine::FrameStats& stats = play_->GetRenderer().Stats();
                calls.push_back(stats.drawCalls);
                commands.push_back(stats.commands);
                vertices.push_back(stats.vertices);
            }
        }
        Report("bareFrameMs", Median(bareMs));
        Report("gameFrameMs", Median(gameMs));
        Report("drawCalls", Median(calls));
        Report("drawCommands", Median(commands));
        Report("drawVertices", Median(vertices));
        // Most frames of the screen are quiet ones: nobody arrives, pays or merges.
        Report("quietAllocations", Median(allocations));
        double sum = 0;
        for (double a : allocations) sum += a;
        Report("meanAllocations", sum / allocations.size());
    }

    // The worst frame from the autosave's start until its text has reached the store: the main
    // thread's CPU time, and the wall time, which also holds the wait for the software
    // rasteriser's threads (long on a busy machine).
    void Autosave() {
        Worst worst;
        for (int save = 0; save < 3; ++save) {
            worst.Frame([&] {
                if (app::GameManager* manager = app::GameManager::Instance()) {
                    manager->SaveDataAsync();
                }
                DrawnFrame();
            });
            for (int i = 0; i < 30; ++i) worst.Frame([&] { DrawnFrame(); });
        }
        Report("autosaveWorstMs", worst.cpu);
        Report("autosaveWorstWallMs", worst.wall);
    }

    // The game's pace without drawing, as the playtest runs it.
    void Headless() {
        constexpr int kFrames = 60 * 60;
        const double start = WallMs();
        for (int i = 0; i < kFrames; ++i) play_->Step();
        const double wall = WallMs() - start;
        Report("headlessTimes", kFrames / 60.0 * 1000.0 / wall);
    }

    // Opens each window the first time, over the main screen, and closes it again.
    void Windows() {
        auto& run = play_->GetGame().Run();
        const auto* types = run.Types().FindEnum<vocabulary::WindowType>();
        ui::UIManager* manager = ui::UIManager::Instance();
        if (!types || !manager) return;
        Worst worst;
        for (const auto& [name, value] : types->values) {
            const auto type = static_cast<vocabulary::WindowType>(value);
            if (type == vocabulary::WindowType::None || type == vocabulary::WindowType::Main) {
                continue;
            }
            Worst opening;
            opening.Frame([&] {
                manager->ShowView(type, {});
                DrawnFrame();
            });
            for (int i = 0; i < 40; ++i) opening.Frame([&] { DrawnFrame(); });
            std::printf("opening %s %.6f %.6f\n", name.c_str(), opening.cpu, opening.wall);
            worst.cpu = std::max(worst.cpu, opening.cpu);
            worst.wall = std::max(worst.wall, opening.wall);
            for (int i = 0;
                 i < 5 && ui::UIManager::CurrentWindowType() != vocabulary::WindowType::Main; ++i) {
                manager->Back();
                for (int f = 0; f < 30; ++f) DrawnFrame();
            }
        }
        Report("windowsWorstMs", worst.cpu);
        Report("windowsWorstWallMs", worst.wall);
    }

    // The engine's window loop with the window minimised: what the process spends, every thread.
    void Minimised() {
        app::Game& game = play_->GetGame();
        engine::Window& window = play_->GetWindow();
        engine::Input& input = game.Run().Service<engine::Input>();
        engine::HostLoop loop(window, input,
                              {.frame = [&game](double seconds) { game.Frame(seconds); },
                               .draw = [this] { Draw(); },
                               .unseen = [&game](bool unseen) { game.Pause(unseen); }});
        double mainShare = 0;
        // What the process spends, every thread, over a stretch after a settling half second
        // (the rasteriser may still be finishing frames already sent).
        auto share = [&](double seconds) {
            const double settle = WallMs();
            while (WallMs() - settle < 500.0) loop.Turn();
            const double cpu = ProcessCpuMs();
            const double main = ThreadMs();
            const double start = WallMs();
            while (WallMs() - start < seconds * 1000.0) loop.Turn();
            const double wall = WallMs() - start;
            mainShare = (ThreadMs() - main) / wall;
            return (ProcessCpuMs() - cpu) / wall;
        };
        SDL_ShowWindow(window.Handle());
        Report("seenCpuShare", share(1.0));
        Report("seenUnseen", loop.Unseen());
        Report("seenMainCpuShare", mainShare);
        SDL_MinimizeWindow(window.Handle());
        SDL_Event minimised{};
        minimised.type = SDL_WINDOWEVENT;
        minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
        minimised.window.windowID = SDL_GetWindowID(window.Handle());
        SDL_PushEvent(&minimised);
        loop.Turn();
        // Frames already sent may still be rasterising; reading a pixel back waits for them, so
        // that what follows is the minimised loop alone.
        uint8_t pixel[4] = {};
        window.Queue().ReadPixels(0, 1, 1, pixel);
        const auto threadsBefore = ThreadCpuMs();
        Report("minimisedCpuShare", share(3.0));
        // The busiest thread meanwhile, for the reader who wants to know what still runs.
        std::string busiest;
        double most = 0;
        for (const auto& [name, ms] : ThreadCpuMs()) {
            auto before = threadsBefore.find(name);
            const double spent = ms - (before == threadsBefore.end() ? 0.0 : before->second);
            if (spent > most) {
                most = spent;
                busiest = name;
            }
        }
        std::fprintf(stderr, "bench_game: while minimised the busiest thread was %s (%.0f ms)\n",
                     busiest.c_str(), most);
        Report("minimisedUnseen", loop.Unseen());
        Report("minimisedMainCpuShare", mainShare);
    }

    double since_;
    int frames_;
    bool trace_;
    bool crowdOnly_;
    bool calls_;
    bool windowsOnly_;
    bool startUpOnly_;
    std::string dataDir_;
    playtest::Playtest* play_ = nullptr;
    double firstFrameMs_ = -1;
    int startUpFrames_ = 0;
};

// ---- The parent: both processes, then the table ------------------------------------------------

using Figures = std::map<std::string, double>;

bool RunChild(const std::string& which, int frames, const std::string& dataDir, Figures& figures,
              std::vector<std::pair<std::string, double>>& windows) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string since = fmt::format("{:.6f}", MonotonicMs());
    const std::string frameText = std::to_string(frames);
    std::vector<std::string> args = {"/proc/self/exe", "--child", which,        "--since", since,
                                     "--frames",       frameText, "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    FILE* out = fdopen(pipeEnds[0], "r");
    char line[512];
    while (out && std::fgets(line, sizeof line, out)) {
        char key[256];
        char name[256];
        double value = 0;
        double wall = 0;
        if (std::sscanf(line, "opening %255s %lf %lf", name, &value, &wall) == 3) {
            windows.emplace_back(name, value);
        } else if (std::sscanf(line, "%255s %lf", key, &value) == 2) {
            figures[key] = value;
        }
    }
    if (out) std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const char* Verdict(bool holds) { return holds ? "PASS" : "SHORT"; }

void Row(const std::string& figure, const std::string& game, const std::string& bare,
         const std::string& target, bool holds) {
    fmt::print("| {} | {} | {} | {} | {} |\n", figure, game, bare, target, Verdict(holds));
}

int Parent(int frames) {
    Figures bare, game, newGame;
    std::vector<std::pair<std::string, double>> windows, none;
    char pattern[] = "/tmp/snackshop-bench-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) return 1;
    const std::string dataDir = folder;
    struct Cleanup {
        std::string folder;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } cleanup{dataDir};
    if (!RunChild("bare", frames, dataDir, bare, none)) {
        std::fprintf(stderr, "bench_game: the bare loop did not run\n");
        return 1;
    }
    if (!RunChild("new-game", frames, dataDir, newGame, none)) {
        std::fprintf(stderr, "bench_game: the new game did not start\n");
        return 1;
    }
    // One launch is at the mercy of the machine: the times to the first frame and to playable
    // are the medians of three launches of each side in alternating turns, the game's two more
    // from a copy of the returning player's save so that the full run starts from the same one.
    std::vector<double> bareFirst{bare["firstFrameMs"]}, gameFirst, gamePlayable;
    const Cleanup startUpCleanup{dataDir + "-start-up"};
    const std::string& startUpDir = startUpCleanup.folder;
    for (int i = 0; i < 2; ++i) {
        std::error_code failed;
        std::filesystem::remove_all(startUpDir, failed);
        if (!failed) {
            std::filesystem::copy(dataDir, startUpDir, std::filesystem::copy_options::recursive,
                                  failed);
        }
        if (failed) {
            // Without the save the launch would be a new player's, a start-up of another kind.
            std::fprintf(stderr, "bench_game: the save could not be copied: %s\n",
                         failed.message().c_str());
            return 1;
        }
        Figures again, startUp;
        if (!RunChild("start-up", frames, startUpDir, startUp, none) ||
            !RunChild("bare", frames, dataDir, again, none)) {
            std::fprintf(stderr, "bench_game: a start-up did not run\n");
            return 1;
        }
        gameFirst.push_back(startUp["firstFrameMs"]);
        gamePlayable.push_back(startUp["playableMs"]);
        bareFirst.push_back(again["firstFrameMs"]);
    }
    if (!RunChild("game", frames, dataDir, game, windows)) {
        std::fprintf(stderr, "bench_game: the game did not run to the end\n");
        return 1;
    }
    gameFirst.push_back(game["firstFrameMs"]);
    gamePlayable.push_back(game["playableMs"]);
    bare["firstFrameMs"] = Median(bareFirst);
    game["firstFrameMs"] = Median(gameFirst);
    game["playableMs"] = Median(gamePlayable);
    fmt::print(
        "Snack Shop against the bare SDL loop ({} sprites), 540x960 offscreen, {} frames each in "
        "alternating turns\n\n",
        kBareSprites, frames);
    fmt::print("| figure | game | bare SDL loop | target | |\n|---|---:|---:|---|---|\n");
    const double frameRatio = game["gameFrameMs"] / game["bareFrameMs"];
    Row("main-thread CPU per frame, late-game main screen",
        fmt::format("{:.3f} ms ({:.2f} x)", game["gameFrameMs"], frameRatio),
        fmt::format("{:.3f} ms", game["bareFrameMs"]), "at most 1.8 x", frameRatio <= 1.8);
    Row("draw calls per frame", fmt::format("{:.0f}", game["drawCalls"]), "2", "at most 30",
        game["drawCalls"] <= 30);
    Row("allocations in a quiet frame (median; mean)",
        fmt::format("{:.0f}; {:.1f}", game["quietAllocations"], game["meanAllocations"]), "0", "0",
        game["quietAllocations"] == 0);
    const double memoryRatio = game["peakMb"] / bare["peakMb"];
    Row("peak memory", fmt::format("{:.0f} MB ({:.2f} x)", game["peakMb"], memoryRatio),
        fmt::format("{:.0f} MB", bare["peakMb"]), "at most 2 x", memoryRatio <= 2.0);
    const double firstRatio = game["firstFrameMs"] / bare["firstFrameMs"];
    Row("time to first frame (median of three launches)",
        fmt::format("{:.0f} ms ({:.2f} x)", game["firstFrameMs"], firstRatio),
        fmt::format("{:.0f} ms", bare["firstFrameMs"]), "within 1.5 x", firstRatio <= 1.5);
    const double playableRatio = game["playableMs"] / bare["firstFrameMs"];
    Row(fmt::format("time to playable, returning player ({:.0f} frames; median of three)",
                    game["startUpFrames"]),
        fmt::format("{:.0f} ms ({:.2f} x)", game["playableMs"], playableRatio),
        fmt::format("{:.0f} ms", bare["firstFrameMs"]), "within 4 x", playableRatio <= 4.0);
    Row("worst frame during an autosave, main-thread CPU (wall)",
        fmt::format("{:.2f} ms ({:.1f} ms)", game["autosaveWorstMs"], game["autosaveWorstWallMs"]),
        "", "at most 8 ms", game["autosaveWorstMs"] <= 8.0);
    Row("worst frame on a window's first opening, main-thread CPU (wall)",
        fmt::format("{:.2f} ms ({:.1f} ms)", game["windowsWorstMs"], game["windowsWorstWallMs"]),
        "", "at most 8 ms", game["windowsWorstMs"] <= 8.0);
    Row("playtest without drawing, times real time", fmt::format("{:.0f} x", game["headlessTimes"]),
        "", "at least 200 x", game["headlessTimes"] >= 200.0);
    Row("CPU while minimised (share of a core: every thread, main thread)",
        fmt::format("{:.2f} %, main thread {:.2f} % (seen: {:.0f} %, {:.0f} %)",
                    game["minimisedCpuShare"] * 100.0, game["minimisedMainCpuShare"] * 100.0,
                    game["seenCpuShare"] * 100.0, game["seenMainCpuShare"] * 100.0),
        "", "at most 1 %", game["minimisedCpuShare"] <= 0.01);
    std::sort(windows.begin(), windows.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    fmt::print("\nworst frame on first opening, main-thread CPU, by window:");
    for (const auto& [name, ms] : windows) {
        fmt::print(" {} {:.1f} ms {};", name, ms, Verdict(ms <= 8.0));
    }
    fmt::print("\n");
    fmt::print(
        "\na new game plays its comic intro first: playable after {:.0f} ms ({:.0f} frames)\n",
        newGame["newGamePlayableMs"], newGame["newGameFrames"]);
    fmt::print("peak memory after start-up {:.0f} MB, on the late-game screen {:.0f} MB\n",
               game["peakStartUpMb"], game["peakCrowdMb"]);
    if (game["errors"] > 0) fmt::print("\nthe game logged {:.0f} errors\n", game["errors"]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    std::string child;
    double since = 0;
    bool trace = false;  // the child game only: the call stacks of one quiet frame's allocations
    bool crowdOnly = false;    // the child game only: stop after the late-game screen's figures
    bool calls = false;        // the child game only: the late-game screen's draw calls, by page
    bool windowsOnly = false;  // the child game only: the late-game screen, then the windows
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::max(20, std::stoi(argv[++i]));
        } else if (arg == "--child" && i + 1 < argc) {
            child = argv[++i];
        } else if (arg == "--data-dir" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--crowd-only") {
            crowdOnly = true;
        } else if (arg == "--calls") {
            calls = true;
        } else if (arg == "--windows-only") {
            windowsOnly = true;
        } else if (arg == "--since" && i + 1 < argc) {
            since = std::stod(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: bench_game [--frames N]\n");
            return 2;
        }
    }
    if (child == "bare") return BareChild(since, frames);
    if (child == "game")
        return GameChild(since, frames, trace, dataDir, crowdOnly, calls, windowsOnly).Run();
    if (child == "new-game") return GameChild(since, frames, false, dataDir).NewGame();
    if (child == "start-up") {
        return GameChild(since, frames, false, dataDir, false, false, false, true).Run();
    }
    return Parent(frames);
}
