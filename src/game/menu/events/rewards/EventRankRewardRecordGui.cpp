#include "game/menu/events/rewards/EventRankRewardRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/menu/events/RegularEventRankVisualDefinition.h"
#include "game/menu/events/rewards/EventRewardCardsGui.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(EventRankRewardRecordGui);

void EventRankRewardRecordGui::Describe(Engine::Type<EventRankRewardRecordGui>& type) {
    using R = EventRankRewardRecordGui;
    type.Name("Kelvo::EventRankRewardRecordGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &R::m_CanvasGroup)
        .Field("m_Highlight", &R::m_Highlight)
        .Field("m_PurpleHighlight", &R::m_PurpleHighlight)
        .Field("m_Border", &R::m_Border)
        .Field("m_RankIcon", &R::m_RankIcon)
        .Field("m_RankText", &R::m_RankText)
        .Field("m_FinishedHereText", &R::m_FinishedHereText)
        .Field("m_LowContributionText", &R::m_LowContributionText)
        .Field("m_Rewards", &R::m_Rewards);
}

float EventRankRewardRecordGui::AlphaOf(int32_t rankIndex, int32_t referenceIndex, bool hasCurrent) {
    if (!hasCurrent || rankIndex < referenceIndex) return 0.8f;
    return rankIndex == referenceIndex ? 1.f : 0.3f;
}

void EventRankRewardRecordGui::Initialize(const RegularEvents::RegularEventRank& rank,
                                          const RegularEvents::RegularEvent& event,
                                          const RegularEvents::RegularEventRank* current) {
    const int32_t reference = current ? current->rankIndex : static_cast<int32_t>(event.ranks().size());
    const bool isCurrent = current && current->rankIndex == rank.rankIndex;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(AlphaOf(rank.rankIndex, reference, current != nullptr));
    if (m_Highlight) m_Highlight->SetActive(isCurrent);
    if (m_PurpleHighlight) m_PurpleHighlight->SetActive(isCurrent);
    const auto look = RegularEventRankVisualDefinition::GetDefinition(rank.rankIndex);
    const bool border = look && !look->rankBorderSpriteName.empty();
    const bool icon = look && !look->rankIconSpriteName.empty();
    if (m_Border) {
        m_Border->gameObject().SetActive(border);
        if (border) m_Border->SetSprite(look->rankBorderSpriteName);
    }
    if (m_RankIcon) {
        m_RankIcon->gameObject().SetActive(icon);
        if (icon) m_RankIcon->SetSprite(look->rankIconSpriteName);
    }
    if (m_RankText) {
        m_RankText->SetText(rank.definition ? rank.definition->GetRankName(*m_Localization) : std::string());
        auto& rect = m_RankText->rectTransform();
        rect.SetOffsetMin({icon ? 167.f : 30.f, rect.offsetMin().y});
    }
    if (m_FinishedHereText) {
        const bool solo = dynamic_cast<const RegularEvents::SoloRegularEvent*>(&event) != nullptr;
        const bool finished = isCurrent && event.currentState() == RegularEvents::State::Ended;
        m_FinishedHereText->SetText(
            finished ? m_Localization->Localize(solo ? "ID_YouFinishedHere" : "ID_AllianceFinishedHere") : "");
    }
    ShowLowContribution(event, isCurrent);
    if (m_Rewards) m_Rewards->Show(rank.rewards);
}

void EventRankRewardRecordGui::ShowLowContribution(const RegularEvents::RegularEvent& event, bool isCurrent) {
    if (!m_LowContributionText) return;
    const auto* alliance = dynamic_cast<const RegularEvents::AllianceRegularEvent*>(&event);
    const bool low = isCurrent && alliance && alliance->isInAlliance() && alliance->hasLowContribution();
    m_LowContributionText->gameObject().SetActive(low);
    if (!low) return;
    const bool ended = event.currentState() == RegularEvents::State::Ended;
    m_LowContributionText->SetText(m_Localization->LocalizeFormat(
        ended ? "ID_UnableToClaimYouCollectedLessThanX" : "ID_YourContributionIsTooLowCollectX",
        {Tarnwick::Core::NumberFormatting::Format(alliance->eventsPointThreshold())}));
}

void EventRankRewardRecordGui::BeforeHide() {
    if (m_Rewards) m_Rewards->Clear();
}

}  // namespace Kelvo
