/*
 * Turns the hearts broken in a finished alliance titan game into event points. Initialize reads
 * the wanted rarity and subscribes OnEnd; each end action then carries its post data to OnEnd,
 * which scores only when the titan's index equals that rarity. The alliance manager decides only
 * whether the shortcut is locked.
 */
#include "game/liveops/events/rules/TitanRules.h"

#include "engine/core/Type.h"
#include "framework/core/events/EventAggregator.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/modes/titans/requests/TitanRequests.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleTitanBreakHeart);

void EventRuleTitanBreakHeart::Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager) {
    m_AllianceManager = std::move(allianceManager.value);
}

void EventRuleTitanBreakHeart::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleTitanBreakHeart";
    // The base call took over data, so the rarity comes from the member m_ParamY.
    m_Rarity = ConfigParsing::GetTitanRarity(m_ParamY, true);
    disposables().Add(
        eventAggregator().Subscribe<Alliances::EndTitanGameAction>(this, &EventRuleTitanBreakHeart::OnEnd));
}

bool EventRuleTitanBreakHeart::isLockedShortcut() const {
    return !m_AllianceManager || !m_AllianceManager->isInAlliance();
}

void EventRuleTitanBreakHeart::OnEnd(const Engine::Ref<Alliances::EndTitanGameAction>& ended) {
    if (!ended) return;
    PostedValues::Guarded(GetId(), [&] {
        const PostedValues values(ended->postData);
        // With 10 event points, a matching titan and 3 destroyed hearts give 30 points.
        if (values.Int("titanIndex") == static_cast<int32_t>(m_Rarity))
            AddPoints(Multiply(eventPoints(), values.Int("destroyedHearts")));
    });
}

std::vector<std::string> EventRuleTitanBreakHeart::textArguments() const {
    const std::string rarity = Engine::TypeOf<Alliances::TitanRarity>().EnumName(static_cast<int64_t>(m_Rarity));
    // The enum's name completes the key, as in "ID_TitanRarityNormal"; without localization the
    // bare name is shown.
    const std::string name = localization() ? localization()->Localize("ID_TitanRarity" + rarity) : rarity;
    return {"<color=" + KelvoColors::azureString() + "><uppercase>" + name + "</uppercase></color>", m_ParamY};
}

}  // namespace Kelvo::RegularEvents
