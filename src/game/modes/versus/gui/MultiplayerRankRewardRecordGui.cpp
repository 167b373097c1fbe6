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
    const auto look = rank.look();
    const Rank shown{rank.rankIndex(),
                     currentRank ? currentRank->rankIndex() : -1,
                     currentRank != nullptr,
                     rank.definition().get(),
                     look ? look->rankBorderSpriteName : std::string(),
                     look ? look->rankIconSpriteName : std::string(),
                     &rewards};
    ShowRank(shown);
    if (m_YouAreHere) {
        m_YouAreHere->gameObject().SetActive(isCurrent(shown));
        if (m_Localization)
            m_YouAreHere->SetText(m_Localization->Localize(isSolo ? "ID_YouAreHere" : "ID_AllianceIsHere"));
    }
    if (m_LowContribution) m_LowContribution->SetActive(false);
}

}  // namespace Kelvo
