/*
 * Fills one row of the rank list: the inherited ShowRank draws the rank and its rewards and
 * reports whether it is the current one, and that answer switches the "here" label.
 */
#include "game/modes/versus/gui/MultiplayerRankRewardRecordGui.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/modes/versus/ranks/MultiplayerRank.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerRankRewardRecordGui);

void MultiplayerRankRewardRecordGui::Describe(Engine::Type<MultiplayerRankRewardRecordGui>& type) {
    using R = MultiplayerRankRewardRecordGui;
    type.Name("Kelvo::MultiplayerRankRewardRecordGui")
        .Base<RankRewardRecordGui>()
        .Field("m_YouAreHere", &R::m_YouAreHere)
        .Field("m_LowContribution", &R::m_LowContribution);
}

void MultiplayerRankRewardRecordGui::Initialize(const MultiplayerRank& rank, const MultiplayerRank* currentRank,
                                                const std::vector<Engine::Ref<GameReward>>& rewards, bool isSolo) {
    // A missing current rank is passed as index -1.
    const bool current = ShowRank(rank.rankIndex(), currentRank ? currentRank->rankIndex() : -1,
                                  rank.definition().get(), rank.look().get(), rewards);
    // Rows come from a pool, so the label is switched off as well as on; otherwise a reused row
    // could still carry the mark of the rank it showed before.
    if (m_YouAreHere) {
        m_YouAreHere->gameObject().SetActive(current);
        if (m_Localization)
            m_YouAreHere->SetText(m_Localization->Localize(isSolo ? "ID_YouAreHere" : "ID_AllianceIsHere"));
    }
    // Hidden on each fill, whatever the rank.
    if (m_LowContribution) m_LowContribution->SetActive(false);
}

}  // namespace Kelvo
