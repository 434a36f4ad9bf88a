// The board window of the link game: takes taps on the items, draws the joining path, plays each
// move, reshuffles a board that has no joinable pair left and, when one snack is left, flies it
// to the waiting customer and reports the win. The manager owns the rest of the game.
#pragma once

#include "linkgame/LinkBoard.h"

#include "framework/behaviour/GameBehaviour.h"

#include "engine/fx/LineRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/widgets/Slider.h"

#include <functional>
#include <optional>

namespace linkgame {

class LinkGameController : public framework::GameBehaviour {
public:
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float ShrinkSeconds = 1.0f;
    static constexpr float FlightSeconds = 1.0f;
    static constexpr float IconShrink = 0.2f;
    // The guide points at the two ends of a pair that joins now.
    static constexpr const char* PointA = "LinkGamePointA";
    static constexpr const char* PointB = "LinkGamePointB";

    static void Describe(engine::Type<LinkGameController>& type);
    static LinkGameController* Instance();

    engine::Ref<LinkBoard> linkBoard;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::SceneObject> over_img;
    engine::Ref<engine::SceneObject> win_img;
    engine::Ref<engine::SceneObject> icon_img;
    engine::Ref<engine::Slider> slider;
    // How the last snack flies to the customer's basket.
    engine::EaseType flightEase = engine::EaseType::EaseInOutQuad;

    // Run when the last snack has reached the customer; set by the manager.
    std::function<void()> OnWin;
    // Run as soon as a move leaves one snack: from then on the game is won, whatever happens
    // during the final flight.
    std::function<void()> OnSolved;
    // Where the last snack flies to, in world space; asked every frame of the flight, since the
    // customer walks on. Without one the snack flies nowhere.
    std::function<std::optional<glm::vec3>()> flightTarget;

    bool isPlaying = false;
    bool isAnim = false;
    bool isEndAnim = false;
    engine::Ref<LinkItem> selectItem;

    void OnCreate() override;
    void OnDestroy() override;

    void InitBoard(int level);
    void Reset();
    void CheckLinkable();
    void SelectItem(LinkItem& item);
    void SetSeletItem(LinkItem* item);
    void DrawLine(const Path& path);
    void ClearLine();
    void StartPlay() { isPlaying = true; }
    void RandomPos();
    void SetCountdown(float value);
    float Countdown() const { return countdown_; }
    void Lose();
    void Win();
    void Close();

private:
    engine::Routine ShowMove(Path path, engine::Ref<LinkItem> first, engine::Ref<LinkItem> second);
    void HookItems();
    void RegisterPair(const Path& path);
    void ForgetPair();

    engine::RoutineHandle cor_;
    float countdown_ = 1.0f;
};

}  // namespace linkgame
