#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {
class Wallet;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// Points for every unit of soft currency gained or spent, whatever the reason.
class EventRuleBucks : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleBucks>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleBucks").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<Wallet>> wallet);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    void Dispose() override;
    std::string GetId() const override { return "bucks"; }
    bool hasShortcut() const override { return true; }

private:
    void OnCurrencyChanged(CurrencyType type, int32_t balance, int32_t change, TransactionTag tag);

    Engine::Ref<Wallet> m_Wallet;
};

}  // namespace Kelvo::RegularEvents
