/*
 * Keeps a record of the offers that were presented after firing and picks one active offer per run
 * for the start-up to show. OnOfferTriggered adds to the record, on the client and on the server.
 * The first player data of the run starts SelectAfterFirstData, which hands the active offers to
 * the record's Choose and sends the record's next state if it changed. The result waits in
 * m_StartUpOffer until OfferDisplayed clears it.
 */
#include "game/liveops/offers/OfferStartUpShowManager.h"

#include "engine/tasks/Wait.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/model/data/store/OfferStartUpData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/claims/ClaimActions.h"

namespace Kelvo::Offers {

KELVO_REGISTER(OfferStartUpShowManager);

void OfferStartUpShowManager::Construct(Engine::Ref<OffersManager> offersManager,
                                        Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                        Engine::Optional<Engine::Ref<PlayerManager>> playerManager) {
    m_OffersManager = std::move(offersManager);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager.value);
}

Engine::Task<> OfferStartUpShowManager::InitAsync() {
    // Made before this manager is registered as a data object, since ProcessPlayerData loads into
    // it without a null check.
    m_Data = Engine::New<OfferStartUpData>();
    if (m_PlayerManager)
        m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    m_OffersManager->OfferTriggered.Add(this, &OfferStartUpShowManager::OnOfferTriggered);
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
            // Only the first player data of the run chooses.
            if (!std::exchange(m_WaitingForFirstData, false)) return;
            SelectAfterFirstData().Forget();
        }));
    co_await GameManager::InitAsync();
}

void OfferStartUpShowManager::Dispose() {
    GameManager::Dispose();
    if (m_OffersManager) m_OffersManager->OfferTriggered.Remove(this, &OfferStartUpShowManager::OnOfferTriggered);
    // The data hub was handed a reference to this manager in InitAsync, so keeping one to the hub
    // would tie the two together.
    m_PlayerManager = {};
}

void OfferStartUpShowManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->offerStartUpData);
}

void OfferStartUpShowManager::OnOfferTriggered(Engine::Ref<StoreOffer> storeOffer) {
    // The id recorded is that of the kind's own store offer, not of the one that fired: a starter
    // pack joins two store offers into one kind.
    for (const auto& offer : m_OffersManager->GetOffers()) {
        if (!offer->IsCorrectOffer(storeOffer->id())) continue;
        const std::string& id = offer->offer()->id();
        if (m_Data->HasOffer(id)) return;
        m_Data->AddOffer(id);
        m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(Engine::New<AddOfferStartUpAction>(id)))
            .Forget();
        return;
    }
}

Engine::Task<> OfferStartUpShowManager::SelectAfterFirstData() {
    // OffersManager rebuilds its offers on the same event. Waiting a frame lets it finish first,
    // whichever of the two subscribed earlier.
    co_await Engine::Wait::NextFrame();
    // SelectOfferToShow is public, so a call during the waited frame may have chosen already.
    if (!m_OfferSelectedAtStartUp) SelectOfferToShow();
}

void OfferStartUpShowManager::SelectOfferToShow() {
    const auto offers = m_OffersManager->GetOffers();
    std::vector<OfferStartUpData::Active> active;
    for (const auto& offer : offers) active.push_back({offer->offer()->id(), offer->remainingSeconds()});
    OfferStartUpDataRaw next;
    const auto chosen = m_Data->Choose(active, next);
    if (!next.CompareTo(m_Data->raw())) {
        m_Data->UpdateData(next);
        m_ServerModule
            ->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(Engine::New<UpdateOfferStartUpAction>(next)))
            .Forget();
    }
    // Choose answers with an id, looked up in the same list the choice was made from. Without a
    // choice m_StartUpOffer stays as it was, and the selection still counts as made.
    if (chosen)
        for (const auto& offer : offers)
            if (offer->offer()->id() == chosen->id) m_StartUpOffer = offer;
    m_OfferSelectedAtStartUp = true;
}

}  // namespace Kelvo::Offers
