// The playtest's robustness commands: the way back to the main window, ways on, the window
// sweep, a full disk, the saved file, known errors, soaks, random input and the benchmark.

#include "Playtest.h"

#include "vocabulary/ScreenState.h"

#include "AllocationCount.h"
#include "PlaytestSupport.h"
#include "ShopState.h"
#include "WayOn.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/serial/NrbfReader.h"
#include "framework/save/EnginePreferenceStore.h"
#include "framework/save/Files.h"
#include "ui/window/UIManager.h"

#include <malloc.h>
#include <set>

namespace playtest {
namespace {

// The first date member of that name anywhere in the stored graph.
std::optional<engine::DateTime> FindDate(const engine::nrbf::Value& root, std::string_view name) {
    // An explicit stack replaces recursion, so a deeply nested save cannot exhaust the call stack.
    // The last value pushed is visited first, so "first" means first in this walk, not in the
    // file.
    std::vector<engine::nrbf::Value> open{root};
    // Objects in a stored graph may be shared or point back at each other. Remembering each by
    // address visits it once and ends the walk on a cycle.
    std::set<const void*> seen;
    while (!open.empty()) {
        const engine::nrbf::Value value = open.back();
        open.pop_back();
        if (auto object = value.AsObject()) {
            if (!seen.insert(object.get()).second) continue;
            for (const auto& member : object->Members()) {
                const auto* date = member.value.Get<engine::nrbf::DateTime>();
                // Name and type must both match: a member of that name holding something else is
                // pushed and searched like any other. A date that is an array element has no name
                // and is never returned.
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
    // Objects with the same path share one count, so repeated spawns under one parent show up as a
    // rising number.
    scene.ForEachObject([&](engine::SceneObject& object) { ++counts[object.Path()]; });
    return counts;
}

}  // namespace

bool Playtest::Unstuck(const Command& c, std::string& error) {
    double seconds = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], seconds) || seconds <= 0) {
        error = "usage: unstuck SECONDS";
        return false;
    }
    // Progress is judged by two snapshots around the autoplay, not by what the player did in
    // between.
    const auto before = ShopProgress();
    PlayFor(seconds);
    const auto after = ShopProgress();
    if (!before || !after) {
        error = "no shop is open";
        return false;
    }
    // Either kind of progress is enough: money unchanged with the best snack going from 3 to 4
    // passes. Only when neither rises is the shop called stuck.
    if (after->totalMoney <= before->totalMoney && after->bestSnack <= before->bestSnack) {
        error = fmt::format("no progress in {} s: lifetime money stays {}, the best snack {}{}",
                            seconds, after->totalMoney.ToString(), after->bestSnack,
                            after->dayEnding ? "; the day has ended and the next never began" : "");
        return false;
    }
    // Progress alone does not pass; the player must also be able to get back to the main window.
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
    // A player of its own, not the one from Player(), so that LastAction in the report belongs to
    // this attempt.
    Autoplay player(MakeHands());
    // The window is checked before each half second of play, so nothing is played when the main
    // one is already on top. At most 120 slices run.
    for (double played = 0; played < kWayBackSeconds && !onMain(); played += kSlice) {
        player.Play(kSlice);
    }
    // Asked again because the last slice may have been the one that got there.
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
    // The mask is passed as inert only when tapping it does not close the window; otherwise the
    // pointer is null and the mask is not singled out.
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
    // Flushed at once so that a program reading the output through a pipe gets the line before the
    // next command runs.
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
    // Trapped windows are collected, not returned at the first, so one run can report several.
    std::string trapped;
    for (const auto& [name, value] : names->values) {
        const auto type = static_cast<vocabulary::WindowType>(value);
        // Main is where every check must end, and None is no window to open.
        if (type == vocabulary::WindowType::None || type == vocabulary::WindowType::Main) continue;
        std::string why;
        // Each window has to open over the main one, or its result would depend on the window
        // before it. When that start cannot be reached, the sweep stops.
        if (!BackToMain(why)) {
            error = "before " + name + ": " + why;
            return false;
        }
        if (!manager->ShowView(type, {})) continue;  // a window still to come
        // Half a second for the window to come in before it is judged.
        Frames(30);
        // The order matters: when nothing leads on, the second check is skipped and saves up to a
        // minute of autoplay. The reason kept is that of the check which failed.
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
    // Without an event system there are no taps to judge, so this counts as holding.
    if (!events) return true;
    // The mask under a window that tapping it does not close takes the tap for nothing.
    const auto inertMask = []() -> const engine::SceneObject* {
        ui::UIManager* manager = ui::UIManager::Instance();
        ui::UIWindow* window = ui::UIManager::CurrentWindow();
        return manager && window && !window->close_onclick_mask ? manager->mask.TryGet() : nullptr;
    };
    // The control found last time, then the window on top, then everything.
    const auto found = [&] {
        // Worked out anew at each look, because the window on top can change while the frames run.
        const engine::SceneObject* inert = inertMask();
        engine::SceneObject* hint = wayHint_.TryGet();
        // The hint may have been destroyed, hidden, covered or turned into the inert mask since
        // last time, so it is tested again. When it still holds, the search of the scene is saved,
        // which counts when Monkey asks after every input.
        if (hint && hint != inert && hint->ActiveInHierarchy() && Reaches(*events, *hint))
            return true;
        hint = nullptr;
        if (ui::UIWindow* window = ui::UIManager::CurrentWindow())
            hint = FirstReached(window->Object(), *events, inert);
        for (engine::SceneObject* root : game_->Run().World().Roots()) {
            // Once a control is found, the remaining roots are passed over without a search.
            if (!hint) hint = FirstReached(*root, *events, inert);
        }
        // A failed search stores null too, so the next look starts without a stale hint.
        wayHint_ = hint;
        return hint != nullptr;
    };
    if (found()) return true;
    constexpr int kSettleFrames = 600;
    constexpr int kLookEvery = 30;
    // Up to 20 more looks, half a second apart, 10 s of game time in all. It returns at the first
    // that succeeds, so a window that settles quickly costs little.
    for (int waited = 0; waited < kSettleFrames; waited += kLookEvery) {
        Frames(kLookEvery);
        if (found()) return true;
    }
    // The full scan runs only on failure, since the report needs every missed control while the
    // looks above need just one reached.
    const WayOn way = FindWayOn(game_->Run().World(), *events, inertMask());
    error = fmt::format("nothing to tap leads on for {} s on the window {}{}", kSettleFrames / 60,
                        ui::UIManager::TypeName(ui::UIManager::CurrentWindowType()),
                        vocabulary::ScreenState::Current().guiding ? " under the guide" : "");
    constexpr size_t kListed = 12;
    for (size_t i = 0; i < way.missed.size() && i < kListed; ++i) {
        error += (i == 0 ? "; shown but missed: " : ", ") + way.missed[i];
    }
    // With 15 missed controls, 12 are listed and "and 3 more" follows.
    if (way.missed.size() > kListed)
        error += fmt::format(" and {} more", way.missed.size() - kListed);
    return false;
}

bool Playtest::Disk(const Command& c, std::string& error) {
    static const std::map<std::string, int> kinds = {
        {"ok", 0}, {"full", ENOSPC}, {"readonly", EROFS}};
    auto kind = c.args.size() == 1 ? kinds.find(c.args[0]) : kinds.end();
    // Write faults can be set only on the store that keeps a preference file; with any other the
    // cast gives null and the command is refused.
    auto* store =
        dynamic_cast<framework::EnginePreferenceStore*>(&framework::PreferenceStore::Current());
    if (kind == kinds.end() || !store) {
        error = store ? "usage: disk ok|full|readonly" : "the game keeps no preference file";
        return false;
    }
    const int code = kind->second;
    if (code == 0) {
        // An empty function takes the fault off again.
        store->Preferences().SetWriteFault({});
    } else if (code == ENOSPC) {
        store->Preferences().SetWriteFault([](engine::PreferencesWriteStep step) {
            // A full disk still lets the file be created and fails as its contents are written, so
            // this exercises the path where a file exists but is incomplete.
            return step == engine::PreferencesWriteStep::Write ? ENOSPC : 0;
        });
    } else {
        store->Preferences().SetWriteFault([](engine::PreferencesWriteStep step) {
            // A read-only disk fails one step sooner, at creation, so no contents are written at
            // all.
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
    // This reads the text held from when the game opened its save, not what has been written
    // since. Bad Base64 and a bad graph both end as a failed result, so either prints "decodes" as
    // false.
    auto bytes = framework::FromBase64(savedText_);
    auto graph = bytes ? engine::nrbf::Read(*bytes)
                       : engine::Result<engine::nrbf::Graph>(engine::Failure{"not Base64"});
    std::optional<engine::DateTime> at;
    if (graph) at = FindDate(graph->Root(), "LastLeaveTime");
    // The temporary strings behind c_str live until the whole printf call ends, so the pointers
    // stay valid. A missing date prints as a bare null, which keeps the line valid JSON.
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
    // All the words form one text to look for, not several.
    std::string text = c.args[0];
    for (size_t i = 1; i < c.args.size(); ++i) text += " " + c.args[i];
    // The log is heard on any thread, so the list may only change under the lock.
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
    // By default there is one sample an hour but never fewer than 4, so that each half has at
    // least two: `soak 2` takes 4, half an hour apart, and `soak 8` takes 8.
    const int count = c.args.size() == 2 ? static_cast<int>(samples)
                                         : std::max(4, static_cast<int>(std::lround(hours)));
    struct Sample {
        double objects, listeners, heap;
    };
    std::vector<Sample> taken;
    std::map<std::string, int> middle;
    for (int i = 1; i <= count; ++i) {
        PlayFor(hours * 3600.0 / count);
        // Taken with the last sample of the first half, after the fourth of 8, so the paths
        // compared at the end show what the second half added.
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
        // The peak of a range, not its mean, so ordinary ups and downs within a half do not read
        // as growth.
        double top = 0;
        for (size_t i = from; i < to; ++i) top = std::max(top, taken[i].*field);
        return top;
    };
    // An odd count gives the extra sample to the second half: 5 splits into 2 and 3.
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
        // With a first-half peak of 1000 objects the limit is 1000 * 1.05 + 20 = 1070, so 1070
        // passes and 1071 fails. The fixed slack matters for small counts, where a percentage
        // alone would allow almost nothing.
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
        // A path absent at the middle counts from zero, so objects that are wholly new rank by
        // their full number.
        const int gain = n - (before == middle.end() ? 0 : before->second);
        if (gain > 0) gains.emplace_back(gain, path);
    }
    // Sorting through reverse iterators puts the largest gain first; the report then names five at
    // most.
    std::sort(gains.rbegin(), gains.rend());
    for (size_t i = 0; i < gains.size() && i < 5; ++i) {
        error += fmt::format("{} +{} {}", i == 0 ? ":" : ",", gains[i].first, gains[i].second);
    }
    return false;
}

bool Playtest::Monkey(const Command& c, std::string& error) {
    double count = 0;
    if (c.args.size() != 1 || !Seconds(c.args[0], count) || count < 0) {
        error = "usage: monkey COUNT";
        return false;
    }
    // Seeded from the options' seed and the current frame, so a repeated run draws the same
    // inputs, while a second `monkey` later in the script draws others. Seed 1 at frame 100 gives
    // 8019.
    std::mt19937_64 random(options_.seed * 7919 + static_cast<uint64_t>(frame_));
    auto point = [&] {
        // Values in braces are evaluated left to right, so x is always drawn before y. As plain
        // function arguments their order would be open, and a seed could give other points on
        // another compiler.
        return ToWorld({std::uniform_real_distribution<float>(0, 1080)(random),
                        std::uniform_real_distribution<float>(0, 1920)(random)});
    };
    // The inverse of ToWorld, so a reported tap or drag can be pasted into a script, to the
    // nearest pixel.
    const auto design = [](glm::vec2 world) {
        return fmt::format("{:.0f},{:.0f}", world.x + 540.0f, 960.0f - world.y);
    };
    std::string input;
    for (int64_t i = 0; i < static_cast<int64_t>(count); ++i) {
        switch (random() % 4) {
            case 0: {  // tap
                const glm::vec2 p = point();
                input = "tap " + design(p);
                // No reachability check here: a random point may hit nothing, and that too is an
                // input the game must bear.
                Press(p);
                Release(p);
                break;
            }
            case 1: {  // drag
                // Two separate draws in a fixed order, the start first.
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
                // From 0 to 89 frames, so just under a second and a half at most.
                const int frames = static_cast<int>(random() % 90);
                input = fmt::format("wait {} frames", frames);
                Frames(frames);
                break;
            }
            default: {  // a short pause of the app
                input = "pause";
                // No frame runs between the two calls, so this tests the pause and resume handling
                // itself, not time spent away.
                game_->Pause(true);
                game_->Pause(false);
                Step();
            }
        }
        // Every state the random player reaches leaves a tap that leads on.
        if (!WayOnHolds(error)) {
            // The message is built from the old error before it replaces it. WayOnHolds has
            // already waited out its 10 s, so the frame shown is later than the one of the input.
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
    // Cut to a whole number; as at least 1 is required above, the averages never divide by zero.
    const int n = static_cast<int>(frames);
    for (int i = 0; i < n; ++i) {
        // The count spans both the step and the render, so allocations made by either are
        // included.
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
        // The submit time lies within the render call, so it is taken out to keep the two apart: a
        // render of 5 ms with 2 ms of submit adds 3 ms to draw.
        draw += std::chrono::duration<double, std::milli>(t2 - t1).count() -
                renderer_->Stats().submitMs;
        calls += renderer_->Stats().drawCalls;
    }
    // All figures are averages per frame except the last, the slowest single update, which shows a
    // hitch that an average would hide.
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
