/*
 * Connects objectives to live events, crates, the wheel and the wallet. Each Init calls its base
 * and then subscribes, either through the event aggregator, with the subscription kept in
 * disposables(), or straight to a signal of a data object, which the class's Dispose must undo
 * itself. Crate kinds wait for a successful action, while the event point and tier kinds react as
 * soon as a command is added to the buffer. Construct supplies the services that Init uses, so it
 * has to run first.
 */
#include "game/model/objectives/kinds/ObjectiveLiveOps.h"
#include "game/model/objectives/ObjectiveServices.h"

#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/events/alliance/AllianceEventCommands.h"
#include "game/liveops/exchange/ExchangeData.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/server/commands/events/EventCommands.h"
#include "game/start/server/crates/CrateActions.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveSpinWheel);
KELVO_REGISTER(ObjectiveBuyCratesBase);
KELVO_REGISTER(ObjectiveOpenCrates);
KELVO_REGISTER(ObjectiveOpenEventCrates);
KELVO_REGISTER(ObjectiveCollectEventPoints);
KELVO_REGISTER(ObjectiveClaimEventTier);
KELVO_REGISTER(ObjectiveCollectEventTokens);

namespace {
using EventPoints = Tarnwick::Core::CommandAdded<AddEventPointsCommand>;
using AllianceEventPoints = Tarnwick::Core::CommandAdded<Alliances::AddAllianceEventPointsCommand>;
using TierClaim = Tarnwick::Core::CommandAdded<ClaimEventTierCommand>;
}  // namespace

void ObjectiveSpinWheel::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // The wheel answers each spin, free or paid, with its reward.
    if (m_ExchangeManager) m_Exchange = m_ExchangeManager->data();
    // The data object is kept in m_Exchange so that Dispose removes the handler from the same
    // object it was added to. With no manager or no data the objective simply gets no spins.
    if (m_Exchange) m_Exchange->ReceivedReward.Add(this, &ObjectiveSpinWheel::OnSpun);
}

void ObjectiveSpinWheel::Dispose() {
    Objective::Dispose();
    // Signals are outside disposables(), so the base's Dispose does not cover this handler.
    if (m_Exchange) m_Exchange->ReceivedReward.RemoveAll(this);
}

void ObjectiveBuyCratesBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                  Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<BuyCrateAction>(this, &ObjectiveBuyCratesBase::OnBought));
}

void ObjectiveBuyCratesBase::OnBought(const Engine::Ref<BuyCrateAction>& bought) {
    // A purchase that did not succeed adds nothing. Otherwise the posted data is read as a
    // CratePurchase with the help of the configurations, and Counted turns it into the amount, so
    // one purchase can add more than 1.
    if (bought->isSuccess()) Increment(Counted(CratePurchase::Of(m_Configurations.get(), bought->postData)));
}

void ObjectiveOpenCrates::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                               Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    // Keeps the purchase subscription of the base, so bought crates count here together with the
    // claimed ones below.
    ObjectiveBuyCratesBase::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<ClaimDistrictCrateAction>(
        this, [this](const Engine::Ref<ClaimDistrictCrateAction>& claimed) {
            // A claim adds exactly 1 and needs no look at its data, unlike a purchase.
            if (claimed->isSuccess()) Increment(1);
        }));
    disposables().Add(eventAggregator().Subscribe<ClaimFreeCrateAction>(
        this, [this](const Engine::Ref<ClaimFreeCrateAction>& claimed) {
            if (claimed->isSuccess()) Increment(1);
        }));
}

void ObjectiveCollectEventPoints::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                       Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // The solo and the alliance events' points count together.
    disposables().Add(eventAggregator().Subscribe<EventPoints>(
        this, [this](const Engine::Ref<EventPoints>& added) { Increment(added->command()->points); }));
    // Both handlers feed the same count: 30 solo points followed by 20 alliance points make 50.
    disposables().Add(eventAggregator().Subscribe<AllianceEventPoints>(
        this, [this](const Engine::Ref<AllianceEventPoints>& added) { Increment(added->command()->points); }));
}

void ObjectiveClaimEventTier::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                   Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<TierClaim>(this, &ObjectiveClaimEventTier::OnTierClaimed));
}

void ObjectiveClaimEventTier::OnTierClaimed(const Engine::Ref<TierClaim>& added) {
    // The tier's id counts from 0, the objective's tier from 1.
    PostedValues::Guarded(id, [&] {
        // Only the exact tier completes the objective: for a target of 5, a claim with eventTierId
        // 4 gives 4 + 1 = 5 and completes it, while id 3 or id 5 does nothing. There is no partial
        // progress, hence Complete and not Increment.
        if (PostedValues(added->command()->postData).Int("eventTierId") + 1 == targetX()) Complete();
    });
}

void ObjectiveCollectEventTokens::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                       Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Both the wallet and its data may be absent; the objective then gets no currency changes.
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->CurrencyChanged.Add(this, &ObjectiveCollectEventTokens::OnCurrencyChanged);
}

void ObjectiveCollectEventTokens::Dispose() {
    Objective::Dispose();
    if (m_Wallet && m_Wallet->data()) m_Wallet->data()->CurrencyChanged.RemoveAll(this);
}

void ObjectiveCollectEventTokens::OnCurrencyChanged(CurrencyType type, int32_t, int32_t amount, TransactionTag) {
    // Spending must not lower the progress, so only gains of this one currency count: a change of
    // 50 adds 50, and a change of -30 is ignored. The unnamed arguments play no part.
    if (type == CurrencyType::PrimaryEventToken && amount > 0) Increment(amount);
}

// The manager is optional, and Init checks for it before asking for its data.
void ObjectiveSpinWheel::Construct(Engine::Optional<Engine::Ref<ExchangeManager>> exchange) {
    m_ExchangeManager = std::move(exchange.value);
}

void ObjectiveBuyCratesBase::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_Configurations = std::move(configurations.value);
}

// Unlike the services above, the wallet is not wrapped in Optional, though Init and Dispose still
// check it for null.
void ObjectiveCollectEventTokens::Construct(Engine::Ref<Wallet> wallet) { m_Wallet = std::move(wallet); }

}  // namespace Kelvo
