#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/liveops/offers/OfferTriggerInfo.h"
#include "game/liveops/offers/triggers/IOfferTrigger.h"

namespace Kelvo {

class PlayerDetailManager;

/// The part every trigger kind shares: the player level from which it may fire, and the one way to fire.
class OfferTriggerBase : public IOfferTrigger {
public:
    bool didTrigger() const override { return m_DidTrigger; }
    void Dispose() override {}
    /// The kinds that fire once in a game, whichever offer they belong to.
    virtual bool isOncePerGame() const { return false; }

protected:
    OfferTriggerBase(Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);

    /// The player has reached the trigger's level.
    bool IsReady() const;
    /// Fires when the player is ready; false otherwise, and for a once-per-game kind that fired already.
    bool TryExecute();
    /// Fired from the start, whatever the player's level; nobody watches yet to be told.
    void SetFired() { m_DidTrigger = true; }
    /// The first parameter as a whole number; 0 when absent. Throws for a parameter that is not one.
    static int32_t IntParameter(const OfferTriggerInfo& info);

private:
    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    int32_t m_MinPlayerLevel = 0;
    bool m_DidTrigger = false;
};

}  // namespace Kelvo
