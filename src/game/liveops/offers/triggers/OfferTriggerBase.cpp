/*
 * Holds the level check, the firing step and the parameter readers that the trigger kinds build
 * on. A kind decides when its situation has come about and calls TryExecute, which checks the
 * level, then the fired flag, and raises Triggered on the first success only.
 */
#include "game/liveops/offers/triggers/OfferTriggerBase.h"

#include <stdexcept>
#include <utility>

#include "framework/core/formatting/NumberTools.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

OfferTriggerBase::OfferTriggerBase(Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
    : m_PlayerDetail(std::move(playerDetail)), m_MinPlayerLevel(info.minPlayerLevel) {}

bool OfferTriggerBase::IsReady() const {
    // Without player data the level counts as 0, so a trigger with a minimum level of 1 or more is
    // not ready.
    const int32_t level = m_PlayerDetail && m_PlayerDetail->data() ? m_PlayerDetail->data()->levelNumber() : 0;
    return level >= m_MinPlayerLevel;
}

bool OfferTriggerBase::TryExecute() {
    if (!IsReady()) return false;
    if (isOncePerGame() && m_DidTrigger) return false;
    // The flag is set before the raise, so a listener that leads back into TryExecute causes no
    // second raise. Later calls give true here, except for once-per-game kinds, which have already
    // returned false.
    if (std::exchange(m_DidTrigger, true)) return true;
    // Those told may let go of the offer and with it of this trigger while they are told.
    const Engine::Ref<OfferTriggerBase> keep(this);
    Triggered.Raise();
    return true;
}

int32_t OfferTriggerBase::IntParameter(const OfferTriggerInfo& info) {
    return info.param1.empty() ? 0 : Tarnwick::Core::NumberTools::ConvertToInt(info.param1);
}

Engine::Json OfferTriggerBase::JsonParameter(const OfferTriggerInfo& info) {
    Engine::Json data = Engine::Json::Parse(info.param1);
    if (data.kind() != Engine::JsonKind::Object) throw std::runtime_error("a trigger's parameter is no JSON object");
    return data;
}

int32_t OfferTriggerBase::IntMember(const Engine::Json& data, const char* key) {
    const Engine::Json* value = data.Find(key);
    if (!value || value->IsNull()) return 0;
    if (value->kind() != Engine::JsonKind::Int) throw std::runtime_error(std::string("\"") + key + "\" is no integer");
    return static_cast<int32_t>(value->AsInt());
}

std::string OfferTriggerBase::TextMember(const Engine::Json& data, const char* key) {
    const Engine::Json* value = data.Find(key);
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

}  // namespace Kelvo
