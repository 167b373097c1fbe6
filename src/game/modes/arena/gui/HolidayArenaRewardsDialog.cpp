/*
 * Lists the checkpoint rewards of the current bracket and scrolls the list to the player's
 * progress. Initialize takes a snapshot from the manager (progress, marked wave and checkpoints),
 * and the grid then asks for rows by index through GetItem and gives them back through FreeItem.
 * The scroll is only requested there; the next Update carries it out. OnDisable empties the grid,
 * while the close button's listener lives from FirstInitialize to OnDestroy.
 */
#include "game/modes/arena/gui/HolidayArenaRewardsDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaBracketCheckpointsGuiRecord.h"
#include "game/modes/arena/gui/ArenaCheckpointRewardGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaRewardsDialog);

using HolidayArena::HolidayArenaData;

void HolidayArenaRewardsDialog::Describe(Engine::Type<HolidayArenaRewardsDialog>& type) {
    using D = HolidayArenaRewardsDialog;
    type.Name("Kelvo::HolidayArenaRewardsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ProgressText", &D::m_ProgressText)
        .Field("m_ProgressImage", &D::m_ProgressImage)
        .Field("m_Grid", &D::m_Grid);
}

void HolidayArenaRewardsDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                          Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
}

// With 50 waves the total is 55, so wave 20 gives 20 / 55, about 0.36, and the boss stage gives 1.
// The added waves also keep the divisor above zero when maxWave is 0.
float HolidayArenaRewardsDialog::Progress(int32_t reachedWave, int32_t maxWave, bool boss) {
    // The boss counts as five waves more.
    const float total = static_cast<float>(maxWave + HolidayArenaData::WAVES_IN_CHECKPOINT);
    return std::clamp((boss ? total : static_cast<float>(reachedWave)) / total, 0.0f, 1.0f);
}

void HolidayArenaRewardsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // m_Connected keeps a repeated call from adding the listener twice, which would run
    // OnCloseClicked twice on one tap.
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &HolidayArenaRewardsDialog::OnCloseClicked);
}

void HolidayArenaRewardsDialog::Initialize() {
    GUIDialog::Initialize();
    // Rows of an earlier showing go first, before m_Checkpoints is replaced and even when the
    // checks below end the method.
    if (m_Grid) m_Grid->MakeEmpty();
    if (!m_Manager || !localization || !m_Grid) return;
    const auto& data = *m_Manager->data();
    const bool boss = data.isBoss();
    m_Progress = Progress(data.reachedWaveNumber(), data.maxWave(), boss);
    // In the boss stage the mark lies one checkpoint past the last wave, 55 for a bracket of 50,
    // so that the boss's own entry is covered too.
    m_MarkedWave = boss ? data.maxWave() + HolidayArenaData::WAVES_IN_CHECKPOINT : data.reachedWaveNumber();
    if (m_ProgressImage) m_ProgressImage->SetFillAmount(m_Progress);
    if (m_ProgressText)
        m_ProgressText->SetText(localization->LocalizeFormat(
            "ID_ReachedXY", {std::to_string(data.guiReachedWave()), std::to_string(data.maxWave())}));
    const auto bracket = data.currentBracket();
    m_Checkpoints = bracket ? ArenaCheckpointRewards::Along(*bracket, HolidayArenaData::WAVES_IN_CHECKPOINT, true)
                            : std::vector<ArenaCheckpointRewards>();
    // ScrollToPlayer works out the content's height from this same constant, so the two must
    // change together.
    m_Grid->SetRecordHeight(ArenaBracketCheckpointsGuiRecord::CHECKPOINT_HEIGHT);
    m_Grid->Initialize(
        static_cast<int>(m_Checkpoints.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
    m_ScrollPending = true;
}

void HolidayArenaRewardsDialog::Update() {
    // The flag is cleared as it is read, so the list jumps once per Initialize and later frames
    // leave its position alone.
    if (std::exchange(m_ScrollPending, false)) ScrollToPlayer();
}

void HolidayArenaRewardsDialog::ScrollToPlayer() {
    if (!m_Grid) return;
    auto& content = m_Grid->rectTransform();
    const float height = ArenaBracketCheckpointsGuiRecord::CHECKPOINT_HEIGHT * static_cast<float>(m_Checkpoints.size());
    const auto* parentTransform = content.gameObject().transform().parent();
    const auto parent = parentTransform ? parentTransform->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    // Without a parent rect the view is taken to be 1920 high.
    const float view = parent ? parent->size().y : 1920.0f;
    content.SetAnchoredPosition(
        {content.anchoredPosition().x, GuiScrollHelper::GetYSimple(height * m_Progress, height, view)});
    m_Grid->ForceChangePosition();
}

Engine::Ref<Engine::GameObject> HolidayArenaRewardsDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Checkpoints.size()) || !m_Pool || !m_Grid) return {};
    auto record = m_Pool->Rent<ArenaCheckpointRewardGuiRecord>(&m_Grid->transform());
    if (!record) return {};
    record->Initialize(m_Checkpoints[static_cast<size_t>(index)], true, m_MarkedWave);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void HolidayArenaRewardsDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // The type must match the one GetItem rents.
    if (m_Pool) m_Pool->ReturnItem<ArenaCheckpointRewardGuiRecord>(item);
}

void HolidayArenaRewardsDialog::OnDisable() {
    if (m_Grid) m_Grid->MakeEmpty();
    // Dropping the request keeps a dialog closed before its next Update from scrolling an emptied
    // grid later.
    m_ScrollPending = false;
    GUIDialog::OnDisable();
}

void HolidayArenaRewardsDialog::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void HolidayArenaRewardsDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

}  // namespace Kelvo
