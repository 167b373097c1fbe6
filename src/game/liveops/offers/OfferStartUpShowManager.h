#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {
class OfferStartUpData;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::Offers {

class Offer;
class OffersManager;
class StoreOffer;

/// Chooses the one offer the game shows when it starts: one about to end that was not shown so yet, else the next
/// in turn of the offers presented after firing, which it queues on the server.
class OfferStartUpShowManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<OfferStartUpShowManager>& type) {
        type.Name("Kelvo::OfferStartUpShowManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<OffersManager> offersManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<Offer>& startUpOffer() const { return m_StartUpOffer; }
    /// The start-up's windows have taken the offer.
    void OfferDisplayed() { m_StartUpOffer = {}; }
    const Engine::Ref<OfferStartUpData>& data() const { return m_Data; }
    void SelectOfferToShow();

private:
    void OnOfferTriggered(Engine::Ref<StoreOffer> storeOffer);
    Engine::Task<> SelectAfterFirstData();

    Engine::Ref<OffersManager> m_OffersManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<OfferStartUpData> m_Data;
    Engine::Ref<Offer> m_StartUpOffer;
    bool m_OfferSelectedAtStartUp = false;
    bool m_WaitingForFirstData = true;
};

}  // namespace Kelvo::Offers
