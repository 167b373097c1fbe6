/*
 * Builds offers out of one config table row. GenerateOffer asks TriggeredWindow for the times,
 * writes them with the row's columns into a new record and wraps that in a StoreOffer. The reward
 * and trigger columns hold JSON text, which is parsed again on each call, so nothing parsed is
 * kept between calls.
 */
#include "game/liveops/offers/builders/ConfigOfferBuilder.h"

#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "game/liveops/offers/builders/OfferWindow.h"
#include "game/model/data/store/PlayerOffersData.h"

namespace Kelvo::Offers {

namespace {

std::vector<Engine::Ref<DatabaseReward>> ParseRewards(const std::string& text) {
    // An empty column means no rewards and never reaches the parser.
    if (text.empty()) return {};
    return Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(text);
}

// A string is taken without its JSON quotes, while any other kind keeps its JSON text, so "abc"
// gives abc and the number 5 gives 5.
std::string ParameterText(const Engine::Json& value) {
    return value.kind() == Engine::JsonKind::String ? value.AsString() : value.Dump();
}

}  // namespace

ConfigOfferBuilder::ConfigOfferBuilder(Engine::Ref<OfferConfigRow> row, Engine::Ref<PlayerOffersData> states,
                                       StoreOffer::Clock clock)
    : m_Row(std::move(row)), m_States(std::move(states)), m_Clock(std::move(clock)) {}

// Each call makes a record of its own, so offers generated at different times do not share a
// window or reward lists.
Engine::Ref<OfferDataRaw> ConfigOfferBuilder::MakeRecord(int64_t start, int64_t end) const {
    auto record = Engine::New<OfferDataRaw>();
    record->offerId = m_Row->ID();
    record->type = m_Row->type();
    record->localizationId = m_Row->localizationId();
    record->descriptionId = m_Row->descriptionId();
    record->bigImageId = m_Row->imageId();
    record->smallImageId = m_Row->promoImageId();
    record->triggerableStartTime = start;
    record->triggerableEndTime = end;
    record->hardPrice = m_Row->goldPrice();
    record->storeId = m_Row->storeId();
    record->storeId2 = m_Row->storeId2();
    record->previousStoreId = m_Row->previousStoreId();
    record->previousStoreId2 = m_Row->previousStoreId2();
    record->look = m_Row->look();
    record->showVipInRewards = m_Row->vipInRewards();
    record->stockLimit = m_Row->stockLimit();
    record->minPlayerLevel = m_Row->minTeamLevel();
    record->rewards = ParseRewards(m_Row->rewards());
    record->rewards2 = ParseRewards(m_Row->rewards2());
    record->group = m_Row->group();
    record->valuePercent = m_Row->valuePercent();
    return record;
}

Engine::Ref<StoreOffer> ConfigOfferBuilder::GenerateOffer() const {
    const auto [start, end] = TriggeredWindow(*this, *m_States, m_Clock());
    // The offer's constructor takes its window from the record, so no SetTimes call is needed
    // here.
    return Engine::New<StoreOffer>(MakeRecord(start, end), m_States, m_Clock);
}

std::vector<OfferTriggerInfo> ConfigOfferBuilder::GetTriggerInfos() const {
    const Engine::Json triggers = Engine::Json::Parse(m_Row->triggers());
    // A wrong shape throws with the offer's id in the message, so the faulty row can be found; no
    // partial list is returned.
    if (triggers.kind() != Engine::JsonKind::Array)
        throw std::runtime_error("the triggers of offer " + m_Row->ID() + " are no list");
    std::vector<OfferTriggerInfo> infos;
    for (const Engine::Json& trigger : triggers.items()) {
        if (trigger.kind() != Engine::JsonKind::Object)
            throw std::runtime_error("a trigger of offer " + m_Row->ID() + " is no object");
        // The member's key becomes the trigger's type and its value the first parameter; the
        // second stays unset. [{"a":5},{"b":"x","c":true}] therefore yields three triggers, each
        // with the row's minimum level.
        for (const auto& member : trigger.members())
            infos.push_back({member.key, ParameterText(member.value), std::nullopt, m_Row->minTeamLevel()});
    }
    return infos;
}

std::string ConfigOfferBuilder::ToString() const { return m_Row->ID(); }

}  // namespace Kelvo::Offers
