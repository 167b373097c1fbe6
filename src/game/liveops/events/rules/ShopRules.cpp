/*
 * Scores opened crates and wins of soft currency. The crate rule listens to three actions, one for
 * purchases and two for claims, and sends them all through one counter that checks the type. The
 * streak rule hooks the exchange data directly and divides each win by its required amount. Both
 * multiply the units by the event's points and leave it to `AddPoints` to drop what is not
 * positive.
 */
#include "game/liveops/events/rules/ShopRules.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/events/rules/EventHeroFilter.h"
#include "game/liveops/exchange/ExchangeData.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/start/server/crates/CrateActions.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventOpenCrateRule);
KELVO_REGISTER(EventRuleLuckyStreak);

void EventOpenCrateRule::Construct(Engine::Optional<Engine::Ref<CratesManager>> cratesManager) {
    m_CratesManager = std::move(cratesManager.value);
}

void EventOpenCrateRule::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleOpenCrate";
    m_CrateId = m_ParamX;
    // Looked up once, for the sentence and the shortcut only. Scoring compares ids, so a crate
    // that is not found here can still earn points.
    m_Crate = m_CratesManager && m_CratesManager->data() ? m_CratesManager->data()->GetCrate(m_CrateId) : nullptr;
    disposables().Add(
        eventAggregator().Subscribe<BuyCrateAction>(this, [this](const Engine::Ref<BuyCrateAction>& bought) {
            if (bought) Count(bought->crateType, bought->amount);
        }));
    // A claim carries no amount here, so it counts as one crate.
    disposables().Add(eventAggregator().Subscribe<ClaimFreeCrateAction>(
        this, [this](const Engine::Ref<ClaimFreeCrateAction>& claimed) {
            if (claimed) Count(claimed->crateType, 1);
        }));
    disposables().Add(eventAggregator().Subscribe<ClaimDistrictCrateAction>(
        this, [this](const Engine::Ref<ClaimDistrictCrateAction>& claimed) {
            if (claimed) Count(claimed->crateType, 1);
        }));
}

// Ids must match exactly. At 20 points a crate, buying 3 reports 60.
void EventOpenCrateRule::Count(const std::string& crateType, int32_t crates) {
    if (crateType == m_CrateId) AddPoints(Multiply(eventPoints(), crates));
}

std::vector<std::string> EventOpenCrateRule::textArguments() const {
    // A crate type the shop does not have shows its id in red, as a missing hero does.
    const auto& preset = m_Crate ? m_Crate->crateType() : nullptr;
    if (!preset) return {"\"<color=#FF0000>" + m_CrateId + "</color>\"", m_ParamY};
    // Without localization the preset's localization id is shown in place of the name.
    return {EventHeroFilter::Highlight(localization() ? localization()->Localize(preset->localizationId)
                                                      : preset->localizationId),
            m_ParamY};
}

void EventRuleLuckyStreak::Construct(Engine::Optional<Engine::Ref<ExchangeManager>> exchangeManager) {
    m_ExchangeManager = std::move(exchangeManager.value);
}

void EventRuleLuckyStreak::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleLuckyStreak";
    // Kept as a number because both the division and the sentence use it; an absent parameter is
    // 0, and then no win scores.
    m_RequiredPoints = NumberX();
    if (m_ExchangeManager) m_Exchange = m_ExchangeManager->data();
    if (m_Exchange) m_Exchange->ReceivedReward.Add(this, &EventRuleLuckyStreak::OnReceivedReward);
}

void EventRuleLuckyStreak::Dispose() {
    // Hooked outside the disposables bag, so it has to be removed by hand before the base cleans
    // up.
    if (m_Exchange) m_Exchange->ReceivedReward.Remove(this, &EventRuleLuckyStreak::OnReceivedReward);
    EventRule::Dispose();
}

// A win of 250 with 100 required makes 2, and the remaining 50 is not carried over to the next
// spin.
int64_t EventRuleLuckyStreak::Streaks(int32_t softReward, int32_t requiredPoints) {
    // In 64 bits, so that the lowest reward over -1 cannot overflow.
    return requiredPoints == 0 ? 0 : static_cast<int64_t>(softReward) / requiredPoints;
}

void EventRuleLuckyStreak::OnReceivedReward() {
    // The event passes no amount, so the win is read from the data, which must already hold it
    // when the event fires.
    if (m_Exchange) AddPoints(Multiply(eventPoints(), Streaks(m_Exchange->softReward(), m_RequiredPoints)));
}

std::vector<std::string> EventRuleLuckyStreak::textArguments() const {
    return {Tarnwick::Core::NumberFormatting::Format(m_RequiredPoints), m_ParamY};
}

}  // namespace Kelvo::RegularEvents
