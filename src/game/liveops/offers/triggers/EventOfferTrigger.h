#pragma once
#include <utility>

#include "engine/tasks/DisposableBag.h"
#include "framework/core/events/EventAggregator.h"
#include "game/liveops/offers/triggers/OfferTriggerBase.h"

namespace Kelvo {

/// A trigger kind that waits for one published game event and decides on each whether its offer is due.
template <class TEvent>
class EventOfferTrigger : public OfferTriggerBase {
public:
    ~EventOfferTrigger() override { m_Subscriptions.Clear(); }
    void Dispose() override { m_Subscriptions.Clear(); }

protected:
    EventOfferTrigger(Tarnwick::Core::EventAggregator* aggregator, Engine::Ref<PlayerDetailManager> playerDetail,
                      const OfferTriggerInfo& info)
        : OfferTriggerBase(std::move(playerDetail), info), m_Aggregator(aggregator) {
        Listen<TEvent>([this](const Engine::Ref<TEvent>& event) { OnEvent(event); });
    }

    virtual void OnEvent(const Engine::Ref<TEvent>& event) = 0;

    /// Another event the kind waits for; ended with the kind.
    template <class TOther, class THandler>
    void Listen(THandler handler) {
        if (m_Aggregator) m_Subscriptions.Add(m_Aggregator->template Subscribe<TOther>(this, std::move(handler)));
    }

private:
    Tarnwick::Core::EventAggregator* m_Aggregator = nullptr;
    Engine::DisposableBag m_Subscriptions;
};

}  // namespace Kelvo
