#include "game/modes/versus/gui/MultiplayerRankRewardRecordGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/events/rewards/EventRankRewardRecordGui.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/modes/versus/ranks/MultiplayerRank.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerRankRewardRecordGui);

void MultiplayerRankRewardRecordGui::Describe(Engine::Type<MultiplayerRankRewardRecordGui>& type) {
    using R = MultiplayerRankRewardRecordGui;
    type.Name("Kelvo::MultiplayerRankRewardRecordGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_PurpleHighlight", &R::m_PurpleHighlight)
        .Field("m_BorderImage", &R::m_BorderImage)
        .Field("m_RankIcon", &R::m_RankIcon)
        .Field("m_RankText", &R::m_RankText)
        .Field("m_YouAreHere", &R::m_YouAreHere)
        .Field("m_LowContribution", &R::m_LowContribution)
        .Field("m_Rewards", &R::m_Rewards);
}

void MultiplayerRankRewardRecordGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void MultiplayerRankRewardRecordGui::Initialize(const MultiplayerRank& rank, const MultiplayerRank* currentRank,
                                                const std::vector<Engine::Ref<GameReward>>& rewards, bool isSolo) {
    const bool isCurrent = currentRank && currentRank->rankIndex() == rank.rankIndex();
    // The same fading as the live events' rank lists.
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(EventRankRewardRecordGui::AlphaOf(
            rank.rankIndex(), currentRank ? currentRank->rankIndex() : -1, currentRank != nullptr));
    if (m_Highlight) m_Highlight->SetActive(isCurrent);
    if (m_PurpleHighlight) m_PurpleHighlight->SetActive(isCurrent);
    if (m_YouAreHere) {
        m_YouAreHere->gameObject().SetActive(isCurrent);
        if (m_Localization)
            m_YouAreHere->SetText(m_Localization->Localize(isSolo ? "ID_YouAreHere" : "ID_AllianceIsHere"));
    }
    // TODO(leaderboards): the border and icon of the rank's look, once the versus rank looks exist.
    if (m_BorderImage) m_BorderImage->gameObject().SetActive(false);
    if (m_RankIcon) m_RankIcon->gameObject().SetActive(false);
    if (m_RankText) {
        m_RankText->SetText(rank.definition() && m_Localization ? rank.definition()->GetRankName(*m_Localization)
                                                                : std::string());
        auto& rect = m_RankText->rectTransform();
        rect.SetOffsetMin({30.f, rect.offsetMin().y});
    }
    if (m_LowContribution) m_LowContribution->SetActive(false);
    if (m_Rewards) m_Rewards->Show(rewards);
}

void MultiplayerRankRewardRecordGui::BeforeHide() {
    if (m_Rewards) m_Rewards->Clear();
}

}  // namespace Kelvo
