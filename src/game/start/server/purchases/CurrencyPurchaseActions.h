#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/server/actions/ServerAction.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"

// Purchases paid with game currency. The features change their data before sending; these requests only tell
// the server.
namespace Kelvo {

class PlayerDetailData;

class ExchangeGoldResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<ExchangeGoldResult>& type) {
        type.Name("Kelvo::ExchangeGoldAction::ExchangeGoldResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("softAmount", &ExchangeGoldResult::softAmount);
    }
    int32_t softAmount = 0;
};

/// Gold exchanged for soft currency, or the free exchange of the day.
class ExchangeGoldAction : public Tarnwick::Core::ServerActionOf<ExchangeGoldResult> {
public:
    static void Describe(Engine::Type<ExchangeGoldAction>& type) {
        type.Name("Kelvo::ExchangeGoldAction").Base<Tarnwick::Core::ServerAction>();
    }
    /// The free exchange.
    ExchangeGoldAction();
    ExchangeGoldAction(int32_t cost, const std::optional<std::string>& saleId,
                       const std::optional<std::string>& rewardSaleId);
    std::string id() const override { return "exchangegold"; }
    void OnSuccess() override;
};

class PurchaseNameChangeResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<PurchaseNameChangeResult>& type) {
        type.Name("Kelvo::ChangeNameAction::PurchaseNameChangeResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("player", &PurchaseNameChangeResult::player);
    }
    Engine::Ref<PlayerDetailDataRaw> player;
};

/// A new display name; the first change is free, later ones cost `cost` gold. The reply's profile replaces the
/// player's.
class ChangeNameAction : public Tarnwick::Core::ServerActionOf<PurchaseNameChangeResult> {
public:
    static void Describe(Engine::Type<ChangeNameAction>& type) {
        type.Name("Kelvo::ChangeNameAction").Base<Tarnwick::Core::ServerAction>();
    }
    ChangeNameAction() = default;
    ChangeNameAction(const std::string& newName, int32_t cost, Engine::Ref<PlayerDetailData> playerDetail);
    std::string id() const override { return "changeplayername"; }
    void OnSuccess() override;

    int32_t goldCost = 0;

private:
    Engine::Ref<PlayerDetailData> m_PlayerDetail;
};

}  // namespace Kelvo
