#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::Sales {

/// What a sale changes: a bonus on a purchase, or a discount on its price.
enum class SaleBonusType : int32_t {
    GoldStoreBonus = 0,
    GoldStoreDiscount = 1,
    HeroCrateDiscount = 2,
    BucksWheelBonus = 3,
    BucksWheelDiscount = 4,
    SkillPointsRefillDiscount = 5,
    AddEnergyDiscount = 6,
    ResettingDiscount = 7,
    HeroPowerUpDiscount = 8,
};

/// The name of a bonus type, which is also its bonus id in a sale.
const char* SaleBonusTypeName(SaleBonusType type);
/// The type of a bonus id a sale may carry; none for another id. `GoldStoreDiscount` has no id.
std::optional<SaleBonusType> FindSaleBonusType(const std::string& id);

/// One value of a sale: a factor above 1 for a bonus, a price factor between 0 and 1 for a discount.
class SaleBonusDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<SaleBonusDataRaw>& type) {
        type.Name("Kelvo::Sales::SaleBonusDataRaw").Field("modifier", &SaleBonusDataRaw::modifier);
    }
    float modifier = 0;
};

/// A sale as the server defines it: its bonuses by id, and the server-time window in which it runs.
class SaleDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<SaleDataRaw>& type) {
        type.Name("Kelvo::Sales::SaleDataRaw")
            .Field("saleId", &SaleDataRaw::saleId)
            .Field("localizationId", &SaleDataRaw::localizationId)
            .Field("imageId", &SaleDataRaw::imageId)
            .Field("startTimestamp", &SaleDataRaw::startTimestamp)
            .Field("endTimestamp", &SaleDataRaw::endTimestamp)
            .Field("bonuses", &SaleDataRaw::bonuses)
            .Field("mainSale", &SaleDataRaw::mainSale);
    }

    /// A bonus id is a discount when it says so.
    static bool IsDiscountId(const std::string& id) { return id.find("Discount") != std::string::npos; }

    /// The value of the bonus named after the type; 0 when the sale has none.
    float ModifierFor(SaleBonusType type) const;
    /// The largest discount strictly between 0 and 1 (0 without one), or the largest bonus above 1 (1 without one).
    float GetModifier(bool discount) const;
    /// At least one bonus, every discount strictly between 0 and 1, every other bonus above 1.
    bool AreBonusesOk() const;
    /// Runs from its start to its end, both included.
    bool IsActiveSale(int64_t now) const { return AreBonusesOk() && startTimestamp <= now && now <= endTimestamp; }

    /// Blank: the sale is not shown.
    std::string saleId;
    std::string localizationId;
    std::string imageId;
    int64_t startTimestamp = 0;
    int64_t endTimestamp = 0;
    std::map<std::string, Engine::Ref<SaleBonusDataRaw>> bonuses;
    /// The bonus id that the feature carousel presents.
    std::string mainSale;
};

}  // namespace Kelvo::Sales
