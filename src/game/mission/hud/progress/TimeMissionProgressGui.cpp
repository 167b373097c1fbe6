/*
 * Feeds the remaining time and progress of timed missions into a shared countdown display. One
 * widget shows the time alone; the other adds the number of kills still needed. Both hand the
 * sounds and the player to the countdown's side first, write everything on Initialize and then
 * refresh it from the reporter on each update.
 */
#include "game/mission/hud/progress/TimeMissionProgressGui.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(TimeMissionProgressGui);
KELVO_REGISTER(EliminateInTimeMissionProgressGui);

void TimeMissionProgressGui::Describe(Engine::Type<TimeMissionProgressGui>& type) {
    type.Name("Kelvo::TimeMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_RectTransform", &TimeMissionProgressGui::m_RectTransform)
        .Field("m_Countdown", &TimeMissionProgressGui::m_Countdown);
}

void TimeMissionProgressGui::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                                       Engine::Ref<PlayerController> playerController) {
    // The sounds go straight into the countdown, while the player is kept here until Initialize
    // passes it on. Construct therefore has to come before Initialize.
    m_Countdown.sounds = std::move(soundsManager);
    m_PlayerController = std::move(playerController);
}

bool TimeMissionProgressGui::Accepts(const Engine::Ref<Engine::Object>& reporter) const {
    // A reporter that passes both casts is refused, so an eliminate-in-time mission does not also
    // bring up this plain timer.
    return reporter.As<TimedMissionProgressReporter>() && !reporter.As<EliminateInTimeProgressReporter>();
}

void TimeMissionProgressGui::Initialize() {
    // The reporter is dereferenced only past this check.
    if (!isActive()) return;
    m_Countdown.Initialize(m_RectTransform.get(), m_PlayerController.get(), m_Reporter->remainingTime(),
                           m_Reporter->progress());
}

// Reads the reporter without a check, so it may run only while the widget holds one.
void TimeMissionProgressGui::DoUpdate() { m_Countdown.Update(m_Reporter->remainingTime(), m_Reporter->progress()); }

void EliminateInTimeMissionProgressGui::Describe(Engine::Type<EliminateInTimeMissionProgressGui>& type) {
    type.Name("Kelvo::EliminateInTimeMissionProgressGui")
        .Base<BaseMissionProgressGui>()
        .Field("m_KillCount", &EliminateInTimeMissionProgressGui::m_KillCount)
        .Field("m_RectTransform", &EliminateInTimeMissionProgressGui::m_RectTransform)
        .Field("m_Countdown", &EliminateInTimeMissionProgressGui::m_Countdown);
}

void EliminateInTimeMissionProgressGui::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                                                  Engine::Ref<PlayerController> playerController) {
    m_Countdown.sounds = std::move(soundsManager);
    m_PlayerController = std::move(playerController);
}

void EliminateInTimeMissionProgressGui::Initialize() {
    if (!isActive()) return;
    m_Countdown.Initialize(m_RectTransform.get(), m_PlayerController.get(), m_Reporter->remainingTime(),
                           m_Reporter->progress());
    // Forced, because a new mission may need the same number as the last one shown: with 5 stored
    // and 5 needed, an unforced call would leave the text untouched.
    WriteKills(true);
}

void EliminateInTimeMissionProgressGui::DoUpdate() {
    // The countdown needs a call on every frame for its bar and marker, while the kill text below
    // is rewritten only on a change.
    m_Countdown.Update(m_Reporter->remainingTime(), m_Reporter->progress());
    WriteKills(false);
}

void EliminateInTimeMissionProgressGui::WriteKills(bool forced) {
    const int32_t kills = m_Reporter->killsRemain();
    if (!forced && kills == m_Kills) return;
    // Stored before the check for the text, so a widget without one also returns early until the
    // count changes.
    m_Kills = kills;
    if (m_KillCount) m_KillCount->SetText(Tarnwick::Core::NumberFormatting::Format(kills));
}

}  // namespace Kelvo
