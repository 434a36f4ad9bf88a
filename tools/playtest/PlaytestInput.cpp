// The playtest's hands: opening and leaving windows, taps, drags and waits, keys and text, each
// refused when what it aims at is hidden, covered or out of reach.

#include "Playtest.h"

#include "PlaytestSupport.h"
#include "engine/gui/GuiLayer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "ui/window/UIManager.h"

namespace playtest {

// The name is looked up in the game's own table of window types, so scripts use the same words as
// the enum. An unknown name and one whose value is 0 are refused alike. The window gets empty view
// data, and one frame runs so that the next command meets a game that has stepped with it.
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

// This asks the window manager directly and needs no tappable button, unlike BackToMain, which has
// only taps.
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

// The forms are tried in order: a "gui:" prefix, then any comma for a point, then an object by
// identity or by the end of its path. A comma therefore makes the target a point even after "id:".
// The point "100,200" becomes (-440, 760) in world space.
std::optional<glm::vec2> Playtest::Resolve(const std::string& target, std::string& error,
                                           engine::SceneObject** object) {
    // Cleared first, because GUI items and bare points have no scene object; the null tells
    // Reachable to skip the raycast.
    if (object) *object = nullptr;
    if (target.rfind("gui:", 0) == 0) {
        const engine::GuiLayer* gui = engine::GuiLayer::Current();
        const engine::GuiItem* item = gui ? gui->FindItem(target.substr(4)) : nullptr;
        if (!item) {
            error = fmt::format("'{}' is not in the debug GUI", target);
            return std::nullopt;
        }
        // A GUI item's centre passes through the viewport fitted to the options' width and height,
        // whereas a typed point is in design pixels at any window size.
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
    // For a rect, the midpoint of two opposite corners is its middle; the transform's position may
    // lie elsewhere when the pivot is off centre.
    if (t.IsRect()) {
        glm::vec3 corners[4];
        t.WorldCorners(corners);
        return glm::vec2((corners[0] + corners[2]) * 0.5f);
    }
    return glm::vec2(t.Position());
}

// Points exactly on the edge pass. Without a target or an event system, the bounds are the whole
// test.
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
    // A hit on a child still counts, since a label inside a button often lies on top of it. A hit
    // on a parent or a stranger means the target is covered.
    if (top && !top->Transform().IsChildOf(target->Transform())) {
        error = fmt::format("'{}' is covered by '{}'", target->Path(), top->Path());
        return false;
    }
    return true;
}

// The pointer moves before it presses so that the press lands at the new place. The frame in
// between lets the game see the press before Release lifts it, so a tap takes two frames.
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
    // Rounded to the nearest frame: 0.5 s gives 30 frames, while 0.008 s is 0.48 of a frame and
    // gives none.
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
    // Both checks come before any input, so a refused tap leaves the game untouched.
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
    // The end is resolved before the press, so a bad name never leaves the pointer held down. It
    // need not be reachable; only the start must be.
    auto to = Resolve(c.args[1], error);
    if (!to) return false;
    Press(*from);
    constexpr int kMoves = 12;
    // One move a frame, the last exactly on the end: from x 0 to 120 the steps are 10 apart. With
    // press and release the drag takes 14 frames.
    for (int i = 1; i <= kMoves; ++i) {
        input_->PointerMoved(*from + (*to - *from) * (static_cast<float>(i) / kMoves));
        Step();
    }
    Release(*to);
    return true;
}

// Tap for an object already in hand; the reason for a refusal is dropped.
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
    // Both centres are fixed before the press, so an object that moves during the drag is not
    // followed.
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

bool Playtest::Type(const Command& c, std::string& error) {
    if (c.args.empty()) {
        error = "usage: type TEXT";
        return false;
    }
    std::string text;
    // The words are rejoined with single spaces and sent as one entry, not one per word.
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
    // Down and up get a frame each, so repeated presses stay distinct. A fractional count is cut:
    // 2.9 presses twice.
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
    // The list is opened by a real tap, so a covered dropdown fails here with Tap's own reason.
    if (!Tap(Command{c.line, "tap", {c.args[0]}}, error)) return false;
    // The colon ends the number, so option 2 does not match "Item 21:".
    const std::string prefix = fmt::format("Item {}:", static_cast<int>(index));
    engine::SceneObject* row = nullptr;
    game_->Run().World().ForEachObject([&](engine::SceneObject& object) {
        if (!row && object.ActiveInHierarchy() && object.Name().rfind(prefix, 0) == 0 &&
            object.Parent() && object.Transform().IsRect())
            row = &object;
    });
    // By now the tap has been made, so this failure does not undo what it opened.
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

}  // namespace playtest
