#include "game/liveops/offers/triggers/OfferTriggerFactory.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "game/liveops/offers/triggers/DistrictUnlockedOfferTrigger.h"
#include "game/liveops/offers/triggers/DormantOfferTrigger.h"
#include "game/liveops/offers/triggers/GoldOfferTrigger.h"
#include "game/liveops/offers/triggers/ImmediateOfferTrigger.h"
#include "game/liveops/offers/triggers/LowCurrencyOfferTrigger.h"
#include "game/liveops/offers/triggers/LowEnergyOfferTrigger.h"
#include "game/liveops/offers/triggers/TeamLevelReachedOfferTrigger.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(OfferTriggerFactory);

namespace {

/// The kinds whose events the game does not raise yet.
constexpr std::array<std::string_view, 27> kDormant{"starterPack",
                                                    "conversionPack",
                                                    "currencyPack",
                                                    "bucksTrackingOffer",
                                                    "heroOffer",
                                                    "qwtBelowThreshold",
                                                    "VipLock",
                                                    "missionUnlockedTrigger",
                                                    "UnlockedHero",
                                                    "ReachedEventProgression",
                                                    "HeroCardsCollected",
                                                    "ReachedCardRequirement",
                                                    "LoseStreak",
                                                    "ItemCapsuleRequirement",
                                                    "TimeSinceAccountRegistrer",
                                                    "EventTokenBelowThreshold",
                                                    "DarkZoneStimPack",
                                                    "RaidStimPack",
                                                    "FactionMonthEvent",
                                                    "EventHeroPack",
                                                    "SecondaryEventTokenBelowThreshold",
                                                    "IntelBelowThreshold",
                                                    "NotEnoughIntel",
                                                    "ReachedEventTier",
                                                    "TitanStimPack",
                                                    "CatalystRequirement",
                                                    "NotEnoughAbyssalTickets"};

bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void OfferTriggerFactory::Construct(Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                                    Engine::Optional<Engine::Ref<Wallet>> wallet,
                                    Engine::Optional<Engine::Ref<EnergyManager>> energy) {
    m_PlayerDetail = std::move(playerDetail.value);
    m_Wallet = std::move(wallet.value);
    m_Energy = std::move(energy.value);
}

Engine::Ref<IOfferTrigger> OfferTriggerFactory::CreateTrigger(const OfferTriggerInfo& info) const {
    if (IsBlank(info.id)) {
        Engine::Log::Error("trigger data is missing id");
        return {};
    }
    if (info.id == LowCurrencyOfferTrigger::kId)
        return Engine::New<LowCurrencyOfferTrigger>(m_Wallet, m_PlayerDetail, info);
    if (info.id == GoldOfferTrigger::kId)
        return Engine::New<GoldOfferTrigger>(m_Wallet, &eventAggregator(), m_PlayerDetail, info);
    if (info.id == LowEnergyOfferTrigger::kId)
        return Engine::New<LowEnergyOfferTrigger>(m_Energy, m_PlayerDetail, info);
    if (info.id == DistrictUnlockedOfferTrigger::kId)
        return Engine::New<DistrictUnlockedOfferTrigger>(&eventAggregator(), m_PlayerDetail, info);
    if (info.id == TeamLevelReachedOfferTrigger::kId)
        return Engine::New<TeamLevelReachedOfferTrigger>(m_PlayerDetail, info);
    if (std::ranges::find(kDormant, info.id) != kDormant.end())
        return Engine::New<DormantOfferTrigger>(m_PlayerDetail, info);
    return Engine::New<ImmediateOfferTrigger>(m_PlayerDetail, info);
}

}  // namespace Kelvo
