#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/liveops/offers/OfferTriggerInfo.h"
#include "game/liveops/offers/builders/IOfferBuilder.h"

namespace Kelvo {

/// An offer waiting for one of its triggers: the builder with its trigger descriptions. Without triggers it is
/// available at once.
// TODO(offers): live triggers of the trigger kinds, which make a waiting offer available when the game's events
// fire them; until then an offer with triggers waits, and only one without fires.
class StoreOfferTemplate : public Engine::Object {
public:
    StoreOfferTemplate(Engine::Ref<IOfferBuilder> builder, std::vector<OfferTriggerInfo> triggers)
        : m_OfferBuilder(std::move(builder)), m_Triggers(std::move(triggers)) {}

    const Engine::Ref<IOfferBuilder>& builder() const { return m_OfferBuilder; }
    const std::string& id() const { return m_OfferBuilder->id(); }
    const std::string& group() const { return m_OfferBuilder->group(); }
    const std::string& bigImage() const { return m_OfferBuilder->bigImage(); }
    bool isAvailable() const { return m_Triggers.empty(); }
    bool didExpire() const { return !m_OfferBuilder->canGenerateNow(); }
    const std::vector<OfferTriggerInfo>& triggers() const { return m_Triggers; }
    std::string ToString() const { return m_OfferBuilder->ToString(); }

private:
    Engine::Ref<IOfferBuilder> m_OfferBuilder;
    std::vector<OfferTriggerInfo> m_Triggers;
};

}  // namespace Kelvo
