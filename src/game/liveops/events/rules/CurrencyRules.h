/*
 * Gives each wallet currency its own event rule on top of one shared base. The base owns the
 * wallet subscription and the scoring, and asks the concrete class through virtual methods which
 * currency counts and which sentence describes it. A macro stamps out the concrete classes, which
 * differ in id, currency, sentence and shortcut; their lock checks are declared here and defined
 * in the source file.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {
class GameModesUnlockManager;
class Wallet;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// Points for every unit of one wallet currency gained or spent, whatever the reason. Each currency's rule names
/// its currency, its sentence and whether its shortcut waits for a mode's unlock.
class EventRuleCurrency : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleCurrency>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleCurrency").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    void Dispose() override;

protected:
    // Compared with the type of every reported wallet change, so it should stay the same for the
    // life of the rule.
    virtual CurrencyType currency() const = 0;
    // Read during Initialize and stored in m_LocalizationId; a later change of the returned value
    // would not reach the sentence.
    virtual const char* localizationId() const = 0;
    // May be null, as the manager is an optional dependency; callers test it before use.
    const Engine::Ref<GameModesUnlockManager>& unlocks() const { return m_Unlocks; }

private:
    void OnCurrencyChanged(CurrencyType type, int32_t balance, int32_t change, TransactionTag tag);

    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
};

// Currency is the bare enumerator name: ArenaTicket becomes CurrencyType::ArenaTicket. A new rule
// needs a line below, a KELVO_REGISTER line and a body for isLockedShortcut in the source file,
// since the macro only declares that method. The closing semicolon comes from each use.
#define KELVO_EVENT_CURRENCY_RULE(Class, ruleId, Currency, locId, shortcut)       \
    class Class final : public EventRuleCurrency {                                \
    public:                                                                       \
        static void Describe(Engine::Type<Class>& type) {                         \
            type.Name("Kelvo::RegularEvents::" #Class).Base<EventRuleCurrency>(); \
        }                                                                         \
        std::string GetId() const override { return ruleId; }                     \
        bool hasShortcut() const override { return shortcut; }                    \
        bool isLockedShortcut() const override;                                   \
                                                                                  \
    protected:                                                                    \
        CurrencyType currency() const override { return CurrencyType::Currency; } \
        const char* localizationId() const override { return locId; }             \
    }

KELVO_EVENT_CURRENCY_RULE(EventRuleArenaTickets, "arenaTicket", ArenaTicket, "ID_EventRuleArenaTickets", true);
KELVO_EVENT_CURRENCY_RULE(EventRuleArenaToken, "arenaToken", ArenaToken, "ID_EventRuleArenaTokens", true);
KELVO_EVENT_CURRENCY_RULE(EventRuleDarkZoneToken, "darkZoneToken", DarkZoneToken, "ID_EventRuleDarkZoneTokens", true);
// The id and the enumerator differ here: "gold" scores changes of CurrencyType::Hard, and "bucks"
// further down those of CurrencyType::Soft.
KELVO_EVENT_CURRENCY_RULE(EventRuleGold, "gold", Hard, "ID_EventRuleHard", true);
KELVO_EVENT_CURRENCY_RULE(EventRuleQuickWinTickets, "ticket", QuickWinTicket, "ID_EventRuleQuickWinTickets", false);
KELVO_EVENT_CURRENCY_RULE(EventRuleBucks, "bucks", Soft, "ID_EventRuleSoft", true);
KELVO_EVENT_CURRENCY_RULE(EventRuleTitanIntel, "titanIntel", Intel, "ID_EventRuleTitanIntel", true);

#undef KELVO_EVENT_CURRENCY_RULE

}  // namespace Kelvo::RegularEvents
