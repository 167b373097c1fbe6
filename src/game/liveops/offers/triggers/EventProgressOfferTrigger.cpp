/*
 * Listens for commands that add points to live events and tries the offer when such an award
 * carries its event across the target.
 */
#include "game/liveops/offers/triggers/EventProgressOfferTrigger.h"

#include "framework/core/formatting/NumberTools.h"

namespace Kelvo {

EventProgressOfferTrigger::EventProgressOfferTrigger(Tarnwick::Core::EventAggregator* aggregator, EventPoints points,
                                                     Engine::Ref<PlayerDetailManager> playerDetail,
                                                     const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info),
      m_Points(std::move(points)),
      m_EventId(info.param1),
      m_Target(info.param2 ? Tarnwick::Core::NumberTools::ConvertToInt(*info.param2) : 0) {}

void EventProgressOfferTrigger::OnEvent(const Engine::Ref<Tarnwick::Core::CommandAdded<AddEventPointsCommand>>& added) {
    const auto& command = added ? added->command() : nullptr;
    if (!command || command->eventId != m_EventId || !m_Points) return;
    // Read after the award, so the points before it are this value less the command's. With a
    // target of 100 and 120 points now, an award of 30 started at 90 and fires; an award of 10
    // started at 110 and does not.
    const std::optional<int32_t> points = m_Points(m_EventId);
    if (!points) return;
    // Subtracted in 64 bits: the points before the award, which were still short of the target.
    if (*points >= m_Target && static_cast<int64_t>(*points) - command->points < m_Target) TryExecute();
}

}  // namespace Kelvo
