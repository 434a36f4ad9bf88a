/*
 * Reads and writes one state object held by the current runtime; a 0.02 second frame at scale 0.5
 * gives a DeltaTime of 0.01.
 */
#include "framework/core/GameSetting.h"

#include "engine/Runtime.h"

namespace framework::GameSetting {

GameSettingState& State() { return engine::Runtime::Current().Service<GameSettingState>(); }

float TimeScale() { return State().timeScale; }

void SetTimeScale(float scale) { State().timeScale = scale; }

float DeltaTime() { return engine::Runtime::Current().Clock().DeltaTime() * State().timeScale; }

}  // namespace framework::GameSetting
