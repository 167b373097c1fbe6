#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/offers/OfferTriggerInfo.h"

namespace Kelvo {

class EnergyManager;
class IOfferTrigger;
class PlayerDetailManager;
class Wallet;

/// Makes the live trigger of an offer's trigger description, by its id.
class OfferTriggerFactory : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<OfferTriggerFactory>& type) {
        type.Name("Kelvo::OfferTriggerFactory").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                   Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<EnergyManager>> energy);

    /// None, logged, for a description without an id; an id no kind has gives a trigger fired at once. Throws for
    /// a parameter its kind cannot read.
    Engine::Ref<IOfferTrigger> CreateTrigger(const OfferTriggerInfo& info) const;

private:
    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<EnergyManager> m_Energy;
};

}  // namespace Kelvo
