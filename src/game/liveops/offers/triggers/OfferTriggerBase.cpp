#include "game/liveops/offers/triggers/OfferTriggerBase.h"

#include <utility>

#include "framework/core/formatting/NumberTools.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

OfferTriggerBase::OfferTriggerBase(Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
    : m_PlayerDetail(std::move(playerDetail)), m_MinPlayerLevel(info.minPlayerLevel) {}

bool OfferTriggerBase::IsReady() const {
    const int32_t level = m_PlayerDetail && m_PlayerDetail->data() ? m_PlayerDetail->data()->levelNumber() : 0;
    return level >= m_MinPlayerLevel;
}

bool OfferTriggerBase::TryExecute() {
    if (!IsReady()) return false;
    if (isOncePerGame() && m_DidTrigger) return false;
    if (std::exchange(m_DidTrigger, true)) return true;
    // Those told may let go of the offer and with it of this trigger while they are told.
    const Engine::Ref<OfferTriggerBase> keep(this);
    Triggered.Raise();
    return true;
}

int32_t OfferTriggerBase::IntParameter(const OfferTriggerInfo& info) {
    return info.param1.empty() ? 0 : Tarnwick::Core::NumberTools::ConvertToInt(info.param1);
}

}  // namespace Kelvo
