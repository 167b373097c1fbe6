/*
 * Fills one row of an event's rank rewards. Initialize compares the row's rank with the player's
 * current one and hands the result, with the rank's look and rewards, to the inherited ShowRank.
 * It then sets two texts that speak only on the current rank's row: that the player or alliance
 * finished here, and that an alliance member's contribution is too low.
 */
#include "game/menu/events/rewards/EventRankRewardRecordGui.h"

#include "engine/scene/GameObject.h"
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
        .Base<RankRewardRecordGui>()
        .Field("m_FinishedHereText", &R::m_FinishedHereText)
        .Field("m_LowContributionText", &R::m_LowContributionText);
}

void EventRankRewardRecordGui::Initialize(const RegularEvents::RegularEventRank& rank,
                                          const RegularEvents::RegularEvent& event,
                                          const RegularEvents::RegularEventRank* current) {
    // With no current rank the number of ranks stands in: a current rank of index 2 gives 2, none
    // among five ranks gives 5. ShowRank is also told whether a current rank exists, so it can
    // tell the two cases apart.
    const int32_t reference = current ? current->rankIndex : static_cast<int32_t>(event.ranks().size());
    // Compared by index and not by address, so two objects describing the same rank still match.
    const bool isCurrent = current && current->rankIndex == rank.rankIndex;
    const auto look = RegularEventRankVisualDefinition::GetDefinition(rank.rankIndex);
    // A rank without a visual definition passes empty sprite names instead of reading through
    // null.
    ShowRank({rank.rankIndex, reference, current != nullptr, rank.definition.get(),
              look ? look->rankBorderSpriteName : std::string(), look ? look->rankIconSpriteName : std::string(),
              &rank.rewards});
    if (m_FinishedHereText) {
        const bool solo = dynamic_cast<const RegularEvents::SoloRegularEvent*>(&event) != nullptr;
        const bool finished = isCurrent && event.currentState() == RegularEvents::State::Ended;
        // Written in both cases, so a row that is filled again loses the line once it no longer
        // applies. An event that isn't a solo one gets the alliance wording.
        m_FinishedHereText->SetText(
            finished ? m_Localization->Localize(solo ? "ID_YouFinishedHere" : "ID_AllianceFinishedHere") : "");
    }
    ShowLowContribution(event, isCurrent);
}

void EventRankRewardRecordGui::ShowLowContribution(const RegularEvents::RegularEvent& event, bool isCurrent) {
    if (!m_LowContributionText) return;
    // Null for other kinds of event, which makes low false below and hides the text.
    const auto* alliance = dynamic_cast<const RegularEvents::AllianceRegularEvent*>(&event);
    const bool low = isCurrent && alliance && alliance->isInAlliance() && alliance->hasLowContribution();
    m_LowContributionText->gameObject().SetActive(low);
    if (!low) return;
    const bool ended = event.currentState() == RegularEvents::State::Ended;
    // The same threshold is named in both wordings: while the event runs it is what to collect,
    // after its end it is the reason nothing can be claimed.
    m_LowContributionText->SetText(m_Localization->LocalizeFormat(
        ended ? "ID_UnableToClaimYouCollectedLessThanX" : "ID_YourContributionIsTooLowCollectX",
        {Tarnwick::Core::NumberFormatting::Format(alliance->eventsPointThreshold())}));
}

}  // namespace Kelvo
