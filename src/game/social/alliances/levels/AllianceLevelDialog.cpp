/*
 * Shows the alliance's level, its experience progress and a scrolled list of level rows with their
 * rewards, and lets the player claim them. Initialize fills the header, rents the rows from the
 * pool and then scrolls to the row of most interest. A claim goes from a row's callback to the
 * alliance manager, whose claimed event rebuilds the rows. Rows go back to the pool before each
 * rebuild and when the dialog is disabled, and the event handlers are removed at the latest on
 * destruction.
 */
#include "game/social/alliances/levels/AllianceLevelDialog.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/widgets/GuiScrollHelper.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/social/alliances/levels/AllianceLevelGuiRecord.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace Kelvo {

using Alliances::AllianceLevel;
using Tarnwick::Core::NumberFormatting;

KELVO_REGISTER(AllianceLevelDialog);

void AllianceLevelDialog::Describe(Engine::Type<AllianceLevelDialog>& type) {
    type.Name("Kelvo::AllianceLevelDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_Level", &AllianceLevelDialog::m_Level)
        .Field("m_Progress", &AllianceLevelDialog::m_Progress)
        .Field("m_ProgressText", &AllianceLevelDialog::m_ProgressText)
        .Field("m_ScrollContentGrid", &AllianceLevelDialog::m_ScrollContentGrid)
        .Field("m_ItemHeight", &AllianceLevelDialog::m_ItemHeight);
}

void AllianceLevelDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                    Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_Pool = std::move(pool.value);
    m_Alliances = std::move(alliances.value);
    m_RewardParsing = std::move(rewardParsing.value);
}

// Finds the first reached level whose rewards are still to be claimed. With levels 1 to 5, current
// level 4 and only 1 and 2 claimed, level 3 gives index 2. Levels without rewards are passed over.
int AllianceLevelDialog::ScrollIndex(const std::vector<Engine::Ref<AllianceLevel>>& levels, int32_t currentLevel,
                                     const std::function<bool(const AllianceLevel&)>& isClaimed) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->number <= currentLevel && !levels[i]->rewards.empty() && !isClaimed(*levels[i]))
            return static_cast<int>(i);
    // A level number used as an index: where levels count from 1 without gaps, level 4 gives index
    // 4, the row of level 5, which is the next one to reach.
    return currentLevel;
}

// Also runs as the handler of DebugLevelChanged, so it must cope with rows that are already there.
// Outside an alliance it stops before the header, since the methods below use the alliance
// unchecked.
void AllianceLevelDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    if (!m_Alliances || !m_Alliances->isInAlliance()) return;
    ShowHeader();
    ShowRows();
    const auto current = m_Alliances->data()->alliance()->currentLevel();
    const auto data = m_Alliances->data();
    // Comes after ShowRows, because the scroll height is worked out from the number of rows.
    ScrollTo(ScrollIndex(m_Alliances->levels()->levels(), current ? current->number : 1,
                         [&data](const AllianceLevel& level) { return data->IsLevelClaimed(level); }));
}

void AllianceLevelDialog::ShowHeader() {
    const Alliances::Alliance& alliance = *m_Alliances->data()->alliance();
    const auto current = alliance.currentLevel();
    // An alliance with no current level counts as level 1, here as well as for the rows and the
    // scroll position.
    m_Level->SetText(NumberFormatting::Format(current ? current->number : 1));
    m_Progress->SetFillAmount(alliance.currentLevelExperienceProgress());
    // The last level has nothing left to earn: the total is all there is to show.
    m_ProgressText->SetText(alliance.isMaxLevel() ? NumberFormatting::Format(alliance.totalExperience())
                                                  : NumberFormatting::Format(alliance.currentLevelExperience()) +
                                                        " <color=#8D989F>/</color> " +
                                                        NumberFormatting::Format(alliance.currentLevelMaxExperience()));
}

// Rebuilds the whole list, as each row is given its claimed state only when it is initialized. The
// old rows are returned first, so that they are not shown twice.
void AllianceLevelDialog::ShowRows() {
    ClearRows();
    if (!m_Pool || !m_RewardParsing) return;
    const auto data = m_Alliances->data();
    const auto current = data->alliance()->currentLevel();
    const int32_t currentNumber = current ? current->number : 1;
    for (const auto& level : m_Alliances->levels()->levels()) {
        auto row = m_Pool->Rent<AllianceLevelGuiRecord>(&m_ScrollContentGrid->transform());
        // When the pool gives no row the fill ends, and the rows rented so far stay in the list.
        if (!row) return;
        row->Initialize(level, currentNumber, data->IsLevelClaimed(*level),
                        m_RewardParsing->ConvertToGameRewards(&level->rewards, nullptr, false),
                        [this](Engine::Ref<AllianceLevel> claimed) { Claim(std::move(claimed)); });
        // A row must be kept in m_Rows, as that list is what ClearRows hands back to the pool.
        m_Rows.push_back(std::move(row));
    }
}

void AllianceLevelDialog::ClearRows() {
    if (m_Pool) m_Pool->ReturnItems(m_Rows);
}

// Aims at the middle of the row: with an item height of 200, index 3 gives 3.5 * 200 = 700. This
// takes every row to be m_ItemHeight high, so that field must match the row's real height in the
// layout.
void AllianceLevelDialog::ScrollTo(int index) {
    if (index < 0) return;
    const float content = m_ItemHeight * static_cast<float>(m_Rows.size());
    const auto* view = m_ScrollContentGrid->transform().parent();
    const auto viewRect = view ? view->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    // Without a parent that has a RectTransform, a view height of 1920 is assumed.
    const float viewHeight = viewRect ? viewRect->rect().height : 1920.0f;
    const float y = GuiScrollHelper::GetYSimple(m_ItemHeight * (static_cast<float>(index) + 0.5f), content, viewHeight);
    // Only y changes; x keeps the value from the layout.
    m_ScrollContentGrid->SetAnchoredPosition({m_ScrollContentGrid->anchoredPosition().x, y});
}

// No dialog is passed as leaving, so this one stays open beneath the rewards.
void AllianceLevelDialog::Claim(Engine::Ref<AllianceLevel> level) {
    if (!m_Alliances || !level) return;
    // The rewards are shown and counted here at once; the server pays the same from its own table.
    auto rewards = m_RewardParsing->ConvertToGameRewards(&level->rewards, nullptr, false);
    m_Alliances->ClaimAllianceLevelsReward(level);
    ShowRewards(std::move(rewards), "ID_Rewards");
}

// Rows are rebuilt without a call to ScrollTo, so a claim does not move the list away from where
// the player is.
void AllianceLevelDialog::OnLevelClaimed(const Engine::Ref<AllianceLevel>&) { ShowRows(); }

void AllianceLevelDialog::ConnectEvents() {
    AllianceActivityDialog::ConnectEvents();
    if (!m_Alliances) return;
    m_Alliances->AllianceLevelClaimed.Add(this, &AllianceLevelDialog::OnLevelClaimed);
    m_Alliances->DebugLevelChanged.Add(this, &AllianceLevelDialog::Initialize);
    m_Connected = true;
}

// The flag is cleared as it is read, so the handlers are removed once per connection even though
// OnDestroy calls this again. The base is told every time.
void AllianceLevelDialog::DisconnectEvents() {
    if (std::exchange(m_Connected, false) && m_Alliances) {
        m_Alliances->AllianceLevelClaimed.RemoveAll(this);
        m_Alliances->DebugLevelChanged.RemoveAll(this);
    }
    AllianceActivityDialog::DisconnectEvents();
}

// The rows go back before the base class handles the disabling, so a closed dialog holds no pooled
// rows.
void AllianceLevelDialog::OnDisable() {
    ClearRows();
    AllianceActivityDialog::OnDisable();
}

// Disconnects once more in case the events are still connected, since a handler left behind would
// call into a destroyed dialog.
void AllianceLevelDialog::OnDestroy() {
    DisconnectEvents();
    AllianceActivityDialog::OnDestroy();
}

}  // namespace Kelvo
