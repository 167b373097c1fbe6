#include "game/modes/arena/gui/ArenaRanksDialogOf.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaRankBands.h"
#include "game/modes/arena/ArenaRankVisualDefinition.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/HolidayArenaRankRecordGui.h"
#include "game/modes/leaderboards/ArenaLeaderBoardClientCache.h"

namespace Kelvo {

using Standing = HolidayArenaRankRecordGui::Standing;

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::Construct(Engine::Optional<Engine::Ref<TManager>> manager,
                                                     Engine::Optional<Engine::Ref<TCache>> leaderboards,
                                                     Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing) {
    m_Manager = std::move(manager.value);
    m_Leaderboards = std::move(leaderboards.value);
    m_RewardParsing = std::move(rewardParsing.value);
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton && !std::exchange(m_Connected, true))
        m_CloseButton->onClick.Add(this, &ArenaRanksDialogOf::OnCloseClicked);
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::Initialize() {
    GUIDialog::Initialize();
    if (!m_Manager || !localization) return;
    if (m_TitleText) m_TitleText->SetText(Title());
    const auto bracket = m_Manager->data()->currentBracket();
    const auto definitions = ArenaRankBands::Of(bracket.get());
    // The band comes from the bracket's board as it is stored now; without it no band is the player's.
    const std::string id = std::to_string(m_Manager->bracketIndex());
    const int32_t current = m_Leaderboards ? ArenaRankBands::BandOf(definitions, m_Leaderboards->GetCount(id),
                                                                    m_Leaderboards->GetPosition(id))
                                           : -1;
    for (size_t i = 0; i < m_Records.size(); ++i) {
        if (!m_Records[i]) continue;
        if (i >= definitions.size()) {
            m_Records[i]->Hide();
            continue;
        }
        const auto band = static_cast<int32_t>(i);
        const Standing standing = current < 0       ? Standing::None
                                  : band == current ? Standing::Current
                                  : band < current  ? Standing::Above
                                                    : Standing::Below;
        const auto rewards = m_RewardParsing
                                 ? m_RewardParsing->ConvertToGameRewards(&bracket->ranks[i]->rewards, nullptr, false)
                                 : std::vector<Engine::Ref<GameReward>>();
        const auto look = ArenaRankVisualDefinition::ForBand(i);
        m_Records[i]->Initialize(definitions[i]->GetRankName(*localization), rewards, standing,
                                 look ? look->rankIconSpriteName : std::string(),
                                 look ? look->rankBorderSpriteName : std::string());
    }
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::OnDestroy() {
    if (m_CloseButton && std::exchange(m_Connected, false)) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

template <class TManager, class TCache>
void ArenaRanksDialogOf<TManager, TCache>::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

template class ArenaRanksDialogOf<ArenaManager, ArenaLeaderBoardClientCache>;
template class ArenaRanksDialogOf<HolidayArena::HolidayArenaManager, HolidayArenaLeaderBoardClientCache>;

}  // namespace Kelvo
