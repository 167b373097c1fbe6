#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "game/liveops/offers/OfferTriggerInfo.h"
#include "game/liveops/offers/triggers/IOfferTrigger.h"

namespace Kelvo {

class PlayerDetailManager;

/// The part every trigger kind shares: the player level from which it may fire, and the one way to fire.
class OfferTriggerBase : public IOfferTrigger {
public:
    bool didTrigger() const override { return m_DidTrigger; }
    void Dispose() override {}
    const std::string& showAfterGuiWindow() const override { return m_ShowAfter; }
    const std::string& showBeforeGuiWindow() const override { return m_ShowBefore; }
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
    /// A balance that was at least the limit before a change (spending is negative) and is below it after.
    static bool CrossesBelow(int32_t balance, int32_t change, int32_t limit) {
        // Subtracted in 64 bits: a change as large as the balance type must not wrap.
        const int64_t before = static_cast<int64_t>(balance) - change;
        return balance < limit && before >= limit;
    }
    /// The first parameter as a whole number; 0 when absent. Throws for a parameter that is not one.
    static int32_t IntParameter(const OfferTriggerInfo& info);
    /// The first parameter as a JSON object; throws for one that is none.
    static Engine::Json JsonParameter(const OfferTriggerInfo& info);
    /// A whole-number member of a JSON parameter; 0 when absent or null, throws for another kind of value.
    static int32_t IntMember(const Engine::Json& data, const char* key);
    /// A text member of a JSON parameter; empty when absent or of another kind.
    static std::string TextMember(const Engine::Json& data, const char* key);
    /// Set by a kind just before it fires, so that the windows are in place for those told.
    void ShowAfter(std::string window) { m_ShowAfter = std::move(window); }
    void ShowBefore(std::string window) { m_ShowBefore = std::move(window); }

private:
    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    int32_t m_MinPlayerLevel = 0;
    bool m_DidTrigger = false;
    std::string m_ShowAfter;
    std::string m_ShowBefore;
};

}  // namespace Kelvo
