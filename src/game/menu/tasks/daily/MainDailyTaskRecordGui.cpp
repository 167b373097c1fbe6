/*
 * Draws the day's main task on a shared task record and animates its count when progress came in
 * behind a dialog. Initialize takes the task and either draws it at once or hands over to
 * StartCounting; Update then waits for the dialogs, runs the climb through DrawCount and ends with
 * a full Initialize. m_Value carries the last count from one draw to the next, which is how a rise
 * is noticed. The picture comes from ShownHero, which also decides what PreDownloadGuiAssets
 * fetches.
 */
#include "game/menu/tasks/daily/MainDailyTaskRecordGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/tasks/TaskCountText.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(MainDailyTaskRecordGui);

void MainDailyTaskRecordGui::Describe(Engine::Type<MainDailyTaskRecordGui>& type) {
    type.Name("Kelvo::MainDailyTaskRecordGui")
        .Base<Engine::Component>()
        .Field("m_Record", &MainDailyTaskRecordGui::m_Record)
        .Field("m_HeroId", &MainDailyTaskRecordGui::m_HeroId)
        .Field("m_HeroSlot", &MainDailyTaskRecordGui::m_HeroSlot)
        .Field("m_HeroTexture", &MainDailyTaskRecordGui::m_HeroTexture)
        .Field("m_ProgressTick", &MainDailyTaskRecordGui::m_ProgressTick)
        .Field("m_CanvasGroup", &MainDailyTaskRecordGui::m_CanvasGroup);
}

// Each dependency may be absent: the methods that use them check first, so without a GUI module a
// climb starts at once and without a textures loader no picture is set.
void MainDailyTaskRecordGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                       Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_GuiModule = std::move(guiModule.value);
    m_HeroManager = std::move(heroManager.value);
    m_MenuTexturesLoader = std::move(texturesLoader.value);
    m_AssetsLoader = std::move(assetsLoader.value);
}

void MainDailyTaskRecordGui::Initialize(Engine::Ref<DailyTask> task,
                                        std::function<void(Engine::Ref<DailyTask>)> claim) {
    if (m_HeroTexture && !m_LoadedTexture->arrived) m_HeroTexture->gameObject().SetActive(false);
    // While a climb waits or runs, further calls leave the stored task, claim and count alone, so
    // a redraw of the tab can't cut the climb short.
    if (m_Animating) return;
    // A count that rose behind a dialog climbs once the player is back on the tab.
    if (m_Value >= 0 && m_Value < task->current() && m_Value < task->target() && DialogShown()) {
        m_Task = std::move(task);
        m_Claim = std::move(claim);
        return StartCounting();
    }
    m_Task = task;
    m_Claim = claim;
    // The record draws first, since DrawClaimed afterwards overrides its bar and text. The claim
    // is moved here because m_Claim already holds a copy for the redraw after a climb.
    if (m_Record) m_Record->Initialize(task, std::move(claim));
    m_Value = task->current();
    const auto hero = ShownHero();
    if (m_MenuTexturesLoader && m_HeroTexture && hero)
        m_MenuTexturesLoader->SetTexture(hero->textureAsset(), m_LoadedTexture, m_HeroTexture);
    DrawClaimed(task->isClaimed());
}

void MainDailyTaskRecordGui::DrawClaimed(bool claimed) {
    const float alpha = claimed ? 0.5f : 1.0f;
    // The whole record dims, its text with it.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(alpha);
    if (m_ProgressTick) m_ProgressTick->gameObject().SetActive(claimed);
    if (m_HeroSlot) m_HeroSlot->SetActive(!m_Task->hasGuiClickAbleButton());
    // An unclaimed task keeps the bar and text just as the record's own Initialize left them.
    if (!claimed || !m_Record) return;
    // A claimed main task keeps its bar, emptied, with the tick beside "Completed".
    if (const auto& fill = m_Record->m_ProgressFill) {
        fill->gameObject().SetActive(true);
        fill->SetFillAmount(0);
    }
    if (const auto& text = m_Record->m_ProgressText) text->gameObject().SetActive(true);
}

bool MainDailyTaskRecordGui::DialogShown() const { return m_GuiModule && !m_GuiModule->visibleDialogs.empty(); }

// The first reward that is a card with a hero wins, in the order of the rewards. Before a task is
// set, or when no reward has a hero, m_HeroId decides; an empty id or no hero manager gives null.
Engine::Ref<Hero> MainDailyTaskRecordGui::ShownHero() const {
    if (m_Task)
        for (const Engine::Ref<GameReward>& reward : m_Task->rewards()) {
            const auto card = reward.As<GameRewardCard>();
            if (const auto hero = card ? card->hero() : nullptr) return hero;
        }
    return m_HeroManager && !m_HeroId.empty() ? m_HeroManager->GetHero(m_HeroId) : Engine::Ref<Hero>();
}

std::vector<std::string> MainDailyTaskRecordGui::GetDependencies() const {
    const auto hero = ShownHero();
    return hero ? std::vector<std::string>{hero->textureAsset().key} : std::vector<std::string>{};
}

Engine::Task<bool> MainDailyTaskRecordGui::PreDownloadGuiAssets() {
    // Without a loader there is nothing to wait for, and the caller is told to go on.
    if (!m_AssetsLoader) co_return true;
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "main daily task";
    args->dialogText = "ID_DownloadRequiredToOpenGui";
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(GetDependencies(), args);
}

void MainDailyTaskRecordGui::StartCounting() {
    m_Animating = true;
    // The old count must be saved before m_Value takes the new one. As m_Value is already at the
    // new count during the climb, a climb that is cut short isn't played again for the same
    // progress.
    m_AnimatingValue = m_Value;
    m_Value = m_Task->current();
    m_CountTime = -1;
}

int32_t MainDailyTaskRecordGui::CountAt(int32_t from, int32_t to, float t) {
    // The rounding applies to the distance covered, not to the count itself: from 1 to 2 at t 0.5
    // the distance 0.5 rounds to 0 and gives 1, while from 2 to 5 the distance 1.5 rounds to 2 and
    // gives 4.
    return from + static_cast<int32_t>(std::nearbyint(t * static_cast<float>(to - from)));
}

void MainDailyTaskRecordGui::Update() {
    if (!m_Animating || !m_Task) return;
    // The climb waits for every dialog to have closed and the dialogs to stand still.
    if (m_CountTime < 0) {
        if (DialogShown() || (m_GuiModule && !m_GuiModule->isDialogInIdleState())) return;
        m_CountTime = 0;
    }
    // Unscaled time keeps the climb running at its usual pace when the game's time scale is slowed
    // or zero.
    m_CountTime += Engine::Time::unscaledDeltaTime();
    // Capped at 1 so that a long frame can't overshoot: 0.3 seconds gives 0.5, and 0.7 seconds
    // gives 1, which draws the exact final count.
    const float t = std::min(m_CountTime / kCountSeconds, 1.0f);
    DrawCount(t);
    if (t < 1) return;
    // Cleared before Initialize, which would otherwise return at its animation check and never
    // draw the finished record.
    m_Animating = false;
    Initialize(m_Task, m_Claim);
}

void MainDailyTaskRecordGui::DrawCount(float t) {
    // At least 1, so a target of zero can't divide by zero. From 2 to 4 of 5 at t 0.5 the bar
    // stands at 3 / 5 = 0.6 and the text at 3; the bar moves smoothly while the text steps in
    // whole numbers.
    const auto target = static_cast<float>(std::max(m_Task->target(), 1));
    const float from = static_cast<float>(m_AnimatingValue);
    const float to = static_cast<float>(m_Value);
    if (!m_Record) return;
    if (const auto& fill = m_Record->m_ProgressFill) fill->SetFillAmount((from + (to - from) * t) / target);
    if (const auto& text = m_Record->m_ProgressText)
        text->SetText(TaskCountText(CountAt(m_AnimatingValue, m_Value, t), m_Task->target()));
}

void MainDailyTaskRecordGui::OnDisable() {
    if (m_MenuTexturesLoader && m_HeroTexture)
        m_MenuTexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_HeroTexture);
    // A climb cut short shows the task as it stands when the tab opens again.
    m_Animating = false;
}

}  // namespace Kelvo
