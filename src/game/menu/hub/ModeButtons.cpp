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

// Finished raids come first, else the raids not sent yet; a running raid shows its time instead.
std::string RaidsGameModeButton::UnlockedText() const {
    if (!m_Localization) return {};
    int32_t finished = 0;
    int32_t waiting = 0;
    const auto data = m_Manager ? m_Manager->data() : nullptr;
    for (const auto& raid : data ? data->raids() : std::vector<Engine::Ref<Raid>>()) {
        if (raid->state() == Raid::State::Completed) ++finished;
        if (raid->state() == Raid::State::NotStarted) ++waiting;
    }
    if (finished == 1) return m_Localization->Localize("ID_FinishedRaidsOne");
    if (finished > 0) return m_Localization->LocalizeFormat("ID_FinishedRaidsX", {std::to_string(finished)});
    if (waiting == 1) return m_Localization->Localize("ID_RaidsAvailableOne");
    return m_Localization->LocalizeFormat("ID_RaidsAvailableX", {std::to_string(waiting)});
}

void RaidsGameModeButton::Initialize() {
    LockAbleGameModeButton::Initialize();
    FollowData();
    m_CurrentState = CurrentState();
    const bool running = m_CurrentState == State::Running;
    if (bottomText()) bottomText()->gameObject().SetActive(!running);
    if (m_TimePart) m_TimePart->SetActive(running);
    m_RunningRaid = running ? FirstEndingRaid() : nullptr;
    if (running) UpdateTime(true);
}

RaidsGameModeButton::State RaidsGameModeButton::CurrentState() const {
    const auto data = m_Manager ? m_Manager->data() : nullptr;
    if (locked() || !data) return State::Locked;
    const auto& raids = data->raids();
    if (std::ranges::any_of(raids, [](const auto& raid) { return raid->state() == Raid::State::Completed; }))
        return State::Finished;
    if (FirstEndingRaid()) return State::Running;
    return State::Available;
}

Engine::Ref<Raid> RaidsGameModeButton::FirstEndingRaid() const {
    Engine::Ref<Raid> first;
    for (const auto& raid : m_Manager->data()->raids())
        if (raid->state() == Raid::State::Running && raid->remainingTime() >= 0 &&
            (!first || raid->remainingTime() < first->remainingTime()))
            first = raid;
    return first;
}

void RaidsGameModeButton::Update() {
    if (m_CurrentState == State::Running) UpdateTime(false);
}

// The raid's end turns the button to its finished look at once, not at the hub's next drawing.
void RaidsGameModeButton::UpdateTime(bool forced) {
    if (!m_RunningRaid) {
        if (m_TimeText) m_TimeText->SetText("");
        if (m_TimeProgress) m_TimeProgress->SetFillAmount(0);
        return;
    }
    const int64_t remaining = m_RunningRaid->remainingTime();
    if (remaining < 0 || m_RunningRaid->state() != Raid::State::Running) return Initialize();
    m_Countdown.Write(m_TimeText.get(), m_Localization.get(), CountdownText::Clamp(remaining), forced,
                      "ID_RaidEndsInX");
    if (!forced && remaining == m_ProgressUpdated) return;
    m_ProgressUpdated = remaining;
    const auto duration = static_cast<float>(m_RunningRaid->duration());
    if (m_TimeProgress)
        m_TimeProgress->SetFillAmount(duration > 0 ? std::clamp(static_cast<float>(remaining) / duration, 0.f, 1.f)
                                                   : 0.f);
}

// A reload throws every raid away, so the button finds its running raid again.
void RaidsGameModeButton::FollowData() {
    if (m_EventsConnected || !m_Manager || !m_Manager->data()) return;
    m_Manager->data()->DataLoaded.Add(this, &RaidsGameModeButton::Initialize);
    m_EventsConnected = true;
}

void RaidsGameModeButton::OnDisable() {
    LockAbleGameModeButton::OnDisable();
    if (m_EventsConnected && m_Manager && m_Manager->data())
        m_Manager->data()->DataLoaded.Remove(this, &RaidsGameModeButton::Initialize);
    m_EventsConnected = false;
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
