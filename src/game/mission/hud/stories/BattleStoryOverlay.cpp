/*
 * Plays a whole battle story as an overlay and hides it when the lines have finished. ShowOverlay
 * stores the story and asks the GUI module to show it; Initialize then rents a record for each
 * line, and Update starts them once the overlay is no longer busy. AnimateRecords polls the
 * records frame by frame until none is animating. Records go back to the pool through
 * StopAnimations, on the next Initialize or on destruction.
 */
#include "game/mission/hud/stories/BattleStoryOverlay.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/module/GUIModule.h"
#include "game/mission/hud/stories/BattleStoryGuiRecord.h"
#include "game/mission/hud/stories/StoryData.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(BattleStoryOverlay);

void BattleStoryOverlay::Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_Pool = std::move(pool.value);
    m_GuiModule = std::move(guiModule.value);
}

void BattleStoryOverlay::ShowOverlay(std::vector<Engine::Ref<StoryData>> story) {
    // Stored before the module is called, because AddRecords reads it when the overlay is set up.
    m_Story = std::move(story);
    m_HasStory = true;
    if (m_GuiModule) m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void BattleStoryOverlay::Initialize() {
    GUIOverlay::Initialize();
    StopAnimations();
    AddRecords();
    m_Animate = true;
}

void BattleStoryOverlay::StopAnimations() {
    // The member list is emptied first, so nothing can reach a record through it once that record
    // is back in the pool.
    const auto records = std::move(m_Records);
    m_Records.clear();
    for (const auto& record : records) {
        if (!record) continue;
        record->StopAnimations();
        if (m_Pool) m_Pool->Return(record.As<Engine::Component>());
    }
}

void BattleStoryOverlay::AddRecords() {
    if (!m_HasStory || !m_Pool || !m_RectTransform) return;
    for (const auto& line : m_Story) {
        auto record = m_Pool->Rent<BattleStoryGuiRecord>();
        if (!record) continue;
        record->SetParent(*m_RectTransform);
        record->Initialize(line);
        record->Hide();
        m_Records.push_back(record);
    }
}

void BattleStoryOverlay::Update() {
    if (!m_Animate || isBusy()) return;
    m_Animate = false;
    AnimateRecords().Forget();
}

bool BattleStoryOverlay::IsAnyRecordAnimating() const {
    for (const auto& record : m_Records)
        if (record && record->isAnimating()) return true;
    return false;
}

Engine::Task<> BattleStoryOverlay::AnimateRecords() {
    // The lines are started together; what staggers them is each line's own delay.
    for (const auto& record : m_Records)
        if (record) record->Animate(m_Dur, m_WaitFrames);
    co_await Engine::Wait::NextFrame();
    while (IsAnyRecordAnimating()) co_await Engine::Wait::NextFrame();
    if (gameObject().activeInHierarchy() && !isBusy() && m_GuiModule)
        m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void BattleStoryOverlay::KeepOutOfSight(bool outOfSight) {
    if (!m_LinesGroup && m_RectTransform) m_LinesGroup = m_RectTransform->GetComponent<Engine::CanvasGroup>();
    // Only the group's alpha changes, so lines out of sight play on and can still bring the
    // overlay to its end.
    if (m_LinesGroup) m_LinesGroup->SetAlpha(outOfSight ? 0 : 1);
}

void BattleStoryOverlay::OnDestroy() {
    GUIOverlay::OnDestroy();
    StopAnimations();
}

}  // namespace Kelvo
