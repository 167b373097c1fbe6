/*
 * Shows the time left as text, as a bar and, in helicopter missions, as a marker moving along that
 * bar, and beeps through the last seconds. Initialize must run before Update, because it sets the
 * width, the helicopter flag and the beep mark that Update reads.
 */
#include "game/mission/hud/progress/CountdownDisplay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/hud/progress/SmoothingMissionProgressGui.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/conditions/MissionEndConditions.h"

namespace Kelvo {

void CountdownDisplay::Describe(Engine::Type<CountdownDisplay>& type) {
    type.Name("Kelvo::CountdownDisplay")
        .Field("remainingTime", &CountdownDisplay::remainingTime)
        .Field("progress", &CountdownDisplay::progress)
        .Field("heliMarker", &CountdownDisplay::heliMarker)
        .Field("countDownBeep", &CountdownDisplay::countDownBeep);
}

void CountdownDisplay::Initialize(const Engine::RectTransform* bar, const PlayerController* player, float timeLeft,
                                  float elapsedShare) {
    width = bar ? bar->size().x : 0.0f;
    playSoundForSecond = kFirstBeepSecond;
    isHeli = IsHelicopterMission(player);
    if (heliMarker) heliMarker->gameObject().SetActive(isHeli);
    Update(timeLeft, elapsedShare, true);
    // The first beep may be due at once, as in a mission that starts with less than five seconds.
    playSoundForSecond = kFirstBeepSecond;
}

void CountdownDisplay::Update(float timeLeft, float elapsedShare, bool forced) {
    // The cast drops the fraction, so 4.9 seconds show as 4, and the text is rewritten only when
    // the whole second changes.
    const int seconds = static_cast<int>(timeLeft);
    if (forced || seconds != remainingSeconds) {
        remainingSeconds = seconds;
        if (remainingTime) remainingTime->SetText(Tarnwick::Core::NumberFormatting::FormatTimeCountdown(seconds));
    }
    const float left = RemainingShare(elapsedShare);
    if (progress) progress->SetFillAmount(left);
    if (isHeli && heliMarker) heliMarker->SetAnchoredPosition({left * width, heliMarker->anchoredPosition().y});
    // A forced call only redraws, so Initialize makes no sound.
    if (forced) return;
    // The mark is the highest second still to beep. With the mark at 5 and 3 seconds left, one
    // beep plays and the mark drops to 2, so skipped seconds are not made up. After the beep at 1
    // the mark is 0 and the beeping ends.
    if (playSoundForSecond >= 1 && playSoundForSecond >= seconds) {
        if (sounds && countDownBeep) sounds->PlayMenuSound(countDownBeep);
        playSoundForSecond = seconds - 1;
    }
}

// Looks only at the conditions for winning, where one helicopter rescue among several is enough. A
// missing player, setting or condition list counts as no helicopter.
bool CountdownDisplay::IsHelicopterMission(const PlayerController* player) {
    if (!player || !player->missionSetting() || !player->missionSetting()->missionModeSettings) return false;
    const auto* conditions = player->missionSetting()->missionModeSettings->GameEndConditions();
    if (!conditions) return false;
    auto win = conditions->find(GameFinishState::Win);
    if (win == conditions->end()) return false;
    for (const auto& condition : win->second)
        if (condition.As<HelicopterRescuedCondition>()) return true;
    return false;
}

}  // namespace Kelvo
