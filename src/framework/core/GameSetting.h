// The game's switches and the time scale of the game's model. Everything here belongs to the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace framework {

struct GameSettingState {
    bool openGuide = true;
    bool openStory = true;
    bool isDebug = false;
    bool showFinger = true;
    float timeScale = 1.0f;
    // Guide steps a new game counts as finished from the start (a tester's shortcut).
    std::vector<std::string> guidesDone;
};

namespace GameSetting {

GameSettingState& State();
inline bool& openGuide() { return State().openGuide; }
inline bool& openStory() { return State().openStory; }
inline bool& isDebug() { return State().isDebug; }
inline bool& showFinger() { return State().showFinger; }
// Scale of the model's time: 0 while a guide sequence plays or the link game runs.
float TimeScale();
void SetTimeScale(float scale);
// The engine's frame time times TimeScale.
float DeltaTime();

}  // namespace GameSetting

// The text keys of the refusal toasts; each equals the name of its MessageType.
namespace GameMessage {
inline constexpr std::string_view NoEnoughMoney = "NoEnoughMoney";
inline constexpr std::string_view NoEnoughDiamond = "NoEnoughDiamond";
inline constexpr std::string_view NoEnoughDrawTimes = "NoEnoughDrawTimes";
inline constexpr std::string_view NoTableSlot = "NoTableSlot";
inline constexpr std::string_view NoElementToMerge = "NoElementToMerge";
inline constexpr std::string_view ElementMaxLevelLimit = "ElementMaxLevelLimit";
inline constexpr std::string_view NoLevelUnLock = "NoLevelUnLock";
inline constexpr std::string_view NoAd = "NoAd";
inline constexpr std::string_view ShopLevelLimt = "ShopLevelLimt";
}  // namespace GameMessage

}  // namespace framework
