// `autoplay SECONDS`: a sensible player, by taps and drags alone, at most two a second. Each turn
// it looks at what is on the screen and does the first thing of a short list that it can: close
// or take what a window offers, open boxes, merge, shelve the best snacks, upgrade the store, buy.
// Every target is an object on the screen, reached through the same raycast a player's tap uses.
#pragma once

#include <glm/glm.hpp>
#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace playtest {

struct Hands {
    // Each answers false, doing nothing, when the target is hidden or covered.
    std::function<bool(engine::SceneObject& target)> tap;
    std::function<bool(engine::SceneObject& from, engine::SceneObject& to)> drag;
    // A tap on a point of the design (from its centre, y up), whatever is there.
    std::function<bool(glm::vec2 point)> tapAt;
    std::function<void(double seconds)> wait;
    // Seconds of game time run so far; a drag takes frames of its own, so turns alone undercount.
    std::function<double()> now;
};

class Autoplay {
public:
    explicit Autoplay(Hands hands) : hands_(std::move(hands)) {}

    void Play(double seconds);
    // What the last turn did, for the log of a run.
    const std::string& LastAction() const { return last_; }

private:
    bool Turn();
    bool OnWindow();
    bool OnMain();
    bool FollowGuide();
    bool PlayLinkGame();
    bool StartLinkGame();
    bool OpenBox();
    bool Merge();
    bool Shelve();
    bool UpgradeStore();
    bool TakeRewards();
    bool Buy();
    bool MakeRoom();

    bool Tap(std::string_view identity);
    bool Drag(std::string_view from, std::string_view to);
    // A player who sees the same move change nothing stops trying it for a while.
    bool Resting(const std::string& action) const;
    void Did(std::string action);

    Hands hands_;
    std::string last_;
    double clock_ = 0;
    double nextStoreVisit_ = 0;
    double nextQuickBuy_ = 0;
    std::optional<double> advertSince_;
    int windowTurns_ = 0;
    int fingerTaps_ = 0;
    int coinTaps_ = 0;
    std::map<std::string, double> resting_;
    int repeats_ = 0;
    // The second tile of a pair, tapped on the next turn (a command between turns may end the
    // link game).
    engine::Ref<engine::SceneObject> pairedTile_;
};

}  // namespace playtest
