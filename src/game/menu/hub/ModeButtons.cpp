#include "game/menu/hub/ModeButtons.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ranges>
#include <string>

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidsGameModeButton);
KELVO_REGISTER(DarkZoneGameModeButton);
KELVO_REGISTER(ArenaGameModeButton);
KELVO_REGISTER(DailyOpsGameModeButton);
KELVO_REGISTER(MultiplayerGameModeButton);

// Each open mode's line under its title. Until a mode's own data exists, the line is the one its mode gives when
// it has nothing on: no raid on offer, no stage, no arena running, no open category, no event, versus not loading.

// Finished raids come first, then the countdown of the next running one, else the raids not sent yet.
std::string RaidsGameModeButton::UnlockedText() const {
    if (!m_Localization) return {};
    int32_t finished = 0;
    int32_t waiting = 0;
    Engine::Ref<Raid> running;
    const auto data = m_Manager ? m_Manager->data() : nullptr;
    for (const auto& raid : data ? data->GetRaids() : std::vector<Engine::Ref<Raid>>()) {
        if (raid->state() == Raid::State::Completed) ++finished;
        if (raid->state() == Raid::State::NotStarted) ++waiting;
        if (raid->state() == Raid::State::Running && !running) running = raid;
    }
    if (finished == 1) return m_Localization->Localize("ID_FinishedRaidsOne");
    if (finished > 0) return m_Localization->LocalizeFormat("ID_FinishedRaidsX", {std::to_string(finished)});
    if (running)
        return m_Localization->LocalizeFormat("ID_RaidEndsInX",
                                              {Tarnwick::Core::NumberFormatting::FormatTime(
                                                  static_cast<int32_t>(running->remainingTime()), *m_Localization)});
    if (waiting == 1) return m_Localization->Localize("ID_RaidsAvailableOne");
    return m_Localization->LocalizeFormat("ID_RaidsAvailableX", {std::to_string(waiting)});
}

// With no stage (a refresh waiting for its ladder) the line stays empty.
std::string DarkZoneGameModeButton::UnlockedText() const {
    if (!m_Localization || !m_Manager) return {};
    const auto& data = *m_Manager->data();
    const auto stage = data.currentStage();
    if (!stage) return {};
    if (data.isCompleted())
        return m_Localization->LocalizeFormat("ID_DarkZoneResetsInX", {Tarnwick::Core::NumberFormatting::FormatTime(
                                                                          data.timeRemaining(), *m_Localization)});
    const bool abyssal = static_cast<bool>(stage.As<AbyssalZoneStage>());
    const size_t count = abyssal ? data.abyssalStages().size() : data.regularStages().size();
    return m_Localization->LocalizeFormat("ID_CurrentStageXY",
                                          {std::to_string(stage->guiStageNumber()), std::to_string(count)});
}

// With no run yet today the line invites to play; after one it gives the best wave, or past the last wave the boss
// damage. Between two arenas it tells when the next one starts, and it stays empty while the arena's day reloads.
std::string ArenaGameModeButton::UnlockedText() const {
    if (!m_Localization || !m_Manager || m_Manager->isArenaDataLoading()) return {};
    const auto& data = *m_Manager->data();
    if (!data.currentBracket())
        return m_Localization->LocalizeFormat(
            "ID_NextArenaInX",
            {Tarnwick::Core::NumberFormatting::FormatTime(
                static_cast<int32_t>(std::min<int64_t>(m_Manager->secondsTillNextArena(), INT32_MAX)),
                *m_Localization)});
    if (data.reachedWaveNumber() <= 0) return m_Localization->Localize("ID_PlayArenaNow");
    const std::string best = m_Localization->Localize("ID_YourBest") + ": ";
    if (data.isBoss())
        return best + Tarnwick::Core::NumberFormatting::Format(static_cast<int64_t>(std::floor(data.raw().bossDamage)));
    return best + m_Localization->LocalizeFormat("ID_WaveX", {std::to_string(data.reachedWaveNumber())});
}

void DailyOpsGameModeButton::SetLook(bool locked) {
    LockAbleGameModeButton::SetLook(locked);
    if (m_ElementTypesParent) m_ElementTypesParent->SetActive(!locked);
    if (locked || !m_Manager) return;
    const auto open = m_Manager->GetAvailableElementCategories();
    const auto& categories = SelectDailyOpsManager::categories;
    for (size_t i = 0; i < m_ElementIcons.size(); ++i) {
        if (!m_ElementIcons[i]) continue;
        m_ElementIcons[i]->gameObject().SetActive(i < categories.size());
        if (i < categories.size())
            m_ElementIcons[i]->Initialize(categories[i], std::ranges::find(open, categories[i]) != open.end());
    }
}

void DailyOpsGameModeButton::OnButtonClicked() {
    if (locked() || !m_Manager) return LockAbleGameModeButton::OnButtonClicked();
    OpenWhenDownloaded().Forget();
}

Engine::Task<> DailyOpsGameModeButton::OpenWhenDownloaded() {
    if (co_await m_Manager->PreDownloadGuiAssets()) LockAbleGameModeButton::OnButtonClicked();
}

std::string DailyOpsGameModeButton::UnlockedText() const {
    int32_t wins = 0;
    if (m_Manager)
        for (ElementType type : m_Manager->GetAvailableElementCategories())
            wins += std::max(0, m_Manager->data()->GetRemainingWins(type));
    return m_Localization ? m_Localization->LocalizeFormat("ID_WinsAvailableX", {std::to_string(wins)}) : std::string();
}

std::string MultiplayerGameModeButton::UnlockedText() const {
    if (!m_Localization || (m_Manager && m_Manager->isMultiplayerDataLoading())) return {};
    return m_Localization->Localize("ID_DuelOtherPlayers");
}

}  // namespace Kelvo
