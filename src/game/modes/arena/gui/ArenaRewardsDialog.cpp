/*
 * Lists the checkpoint rewards from the player's bracket upward in a pooled table and scrolls to
 * where the player stands. BuildBrackets turns the arena data into plain records in m_Data, which
 * the table's callbacks read by index for rows and heights. Initialize rebuilds all of this and
 * runs again when the mode's data loads while the dialog is active. The scroll is only requested
 * there and done in a later Update, from the first record's reached wave.
 */
#include "game/modes/arena/gui/ArenaRewardsDialog.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledTable.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/gui/ArenaBracketCheckpointsGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(ArenaRewardsDialog);

void ArenaRewardsDialog::Describe(Engine::Type<ArenaRewardsDialog>& type) {
    using D = ArenaRewardsDialog;
    type.Name("Kelvo::ArenaRewardsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_LoadingPart", &D::m_LoadingPart)
        .Field("m_DataPart", &D::m_DataPart)
        .Field("m_Table", &D::m_Table)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void ArenaRewardsDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                   Engine::Optional<Engine::Ref<ArenaManager>> arenaManager) {
    m_Pool = std::move(pool.value);
    m_ArenaManager = std::move(arenaManager.value);
}

std::vector<ArenaRewardsDialog::ArenaBracketCheckpoints> ArenaRewardsDialog::BuildBrackets(const ArenaData& data) {
    std::vector<ArenaBracketCheckpoints> list;
    const auto& definition = data.definition();
    if (!definition) return list;
    // A negative board index is taken as bracket 0; one past the last bracket leaves the loop
    // without a pass and the list empty, which Initialize shows as loading.
    const auto first = static_cast<size_t>(std::max(0, data.leaderBoardIndex()));
    for (size_t index = first; index < definition->brackets.size(); ++index) {
        const auto& bracket = definition->brackets[index];
        // The index keeps counting over an empty entry, so the unlock level below still belongs to
        // the right bracket.
        if (!bracket) continue;
        ArenaBracketCheckpoints record;
        record.isCurrentBracket = index == first;
        record.unlockTeamLevel = data.GetLevelNumberLeaderBoards(static_cast<int32_t>(index), 1);
        // The boss waits past the last wave of the player's bracket and counts as a checkpoint of five waves more.
        record.checkpoints =
            ArenaCheckpointRewards::Along(*bracket, ArenaData::WAVES_IN_CHECKPOINT, record.isCurrentBracket);
        // Example with WAVES_IN_CHECKPOINT at 5 and 20 waves: the player's bracket counts 25, so
        // wave 10 gives 0.4 and standing at the boss gives 25 of 25, or 1. Higher brackets keep
        // reachedWave at 0 and so show no progress.
        int32_t waves = bracket->wavesCount;
        if (record.isCurrentBracket) {
            waves += ArenaData::WAVES_IN_CHECKPOINT;
            record.reachedWave = data.isBoss() ? waves : data.reachedWaveNumber();
        }
        record.progress =
            waves > 0 ? std::clamp(static_cast<float>(record.reachedWave) / static_cast<float>(waves), 0.0f, 1.0f) : 0;
        list.push_back(std::move(record));
    }
    return list;
}

// Turns the wave into a row offset, fractions included, and keeps the view inside the content.
// With content 3000 and view 1000, a row at 1200 gives 700, one at 300 gives 0 and one at 2700
// gives 2000; content shorter than the view gives 0. No header height is added, which holds
// because the player's bracket comes first and has none.
float ArenaRewardsDialog::ScrollPosition(float contentHeight, float viewHeight, int32_t reachedWave) {
    const float row = static_cast<float>(reachedWave) / static_cast<float>(ArenaData::WAVES_IN_CHECKPOINT) *
                      ArenaBracketCheckpointsGuiRecord::CHECKPOINT_HEIGHT;
    if (row < viewHeight / 2) return 0;
    if (row > contentHeight - viewHeight / 2) return std::max(0.0f, contentHeight - viewHeight);
    return row - viewHeight / 2;
}

void ArenaRewardsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &ArenaRewardsDialog::OnCloseClicked);
}

void ArenaRewardsDialog::Initialize() {
    GUIDialog::Initialize();
    ConnectToEventsWhenShowingWindow();
    if (m_Table) m_Table->MakeEmpty();
    m_Data = m_ArenaManager ? BuildBrackets(*m_ArenaManager->data()) : std::vector<ArenaBracketCheckpoints>();
    // While the day reloads, and between two arenas, the loading look stays until the arena's data comes.
    const bool loading = m_Data.empty() || (m_ArenaManager && m_ArenaManager->isArenaDataLoading());
    if (m_LoadingPart) m_LoadingPart->SetActive(loading);
    if (m_DataPart) m_DataPart->SetActive(!loading);
    if (loading || !m_Table) return;
    // The width is read here and kept for the size callback, which the table calls with an index
    // only.
    m_WidthForRecord = m_Table->rectTransform().size().x;
    m_Table->Initialize(
        static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); },
        [this](int index) {
            if (index < 0 || index >= static_cast<int>(m_Data.size())) return Engine::Vector2{0, 0};
            const auto& record = m_Data[static_cast<size_t>(index)];
            // Only higher brackets add TOP_HEIGHT. If a checkpoint were 200 high and the top 80,
            // four checkpoints would take 800 in the player's bracket and 880 in another.
            return Engine::Vector2{
                m_WidthForRecord,
                ArenaBracketCheckpointsGuiRecord::CHECKPOINT_HEIGHT * static_cast<float>(record.checkpoints.size()) +
                    (record.isCurrentBracket ? 0 : ArenaBracketCheckpointsGuiRecord::TOP_HEIGHT)};
        });
    m_ScrollPending = true;
}

void ArenaRewardsDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_ArenaManager && !std::exchange(m_Subscribed, true))
        m_ArenaManager->data()->DataLoaded.Add(this, &ArenaRewardsDialog::OnDataLoaded);
}

void ArenaRewardsDialog::DisconnectEvents() {
    if (m_ArenaManager && std::exchange(m_Subscribed, false)) m_ArenaManager->data()->DataLoaded.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

void ArenaRewardsDialog::OnDataLoaded() {
    if (gameObject().activeInHierarchy()) Initialize();
}

void ArenaRewardsDialog::Update() {
    // The request is cleared as it is read, so the list is moved once per fill and not pulled back
    // on later frames.
    if (std::exchange(m_ScrollPending, false)) ScrollToPlayer();
}

void ArenaRewardsDialog::ScrollToPlayer() {
    if (!m_Table || m_Data.empty()) return;
    auto& content = m_Table->rectTransform();
    const auto* parentTransform = content.gameObject().transform().parent();
    const auto parent = parentTransform ? parentTransform->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    // Without a parent rectangle the view is taken to be 1920 high.
    const float view = parent ? parent->size().y : 1920.0f;
    content.SetAnchoredPosition(
        {content.anchoredPosition().x, ScrollPosition(content.size().y, view, m_Data.front().reachedWave)});
    m_Table->ForceChangePosition();
}

Engine::Ref<Engine::GameObject> ArenaRewardsDialog::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Data.size()) || !m_Pool || !m_Table) return {};
    auto record = m_Pool->Rent<ArenaBracketCheckpointsGuiRecord>(&m_Table->transform());
    if (!record) return {};
    record->Initialize(m_Data[static_cast<size_t>(index)]);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void ArenaRewardsDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<ArenaBracketCheckpointsGuiRecord>(item);
}

void ArenaRewardsDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_Table) m_Table->MakeEmpty();
    // A scroll still waiting is dropped, so it cannot run on the emptied table.
    m_ScrollPending = false;
}

void ArenaRewardsDialog::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    // This may follow an earlier disconnect; m_Subscribed keeps the handler from being removed a
    // second time.
    DisconnectEvents();
    GUIDialog::OnDestroy();
}

void ArenaRewardsDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

}  // namespace Kelvo
