#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "framework/server/purchases/IBillingService.h"

namespace Tarnwick::Core {

/// The list a product is registered in.
enum class IAPProductType : int32_t { Consumable = 0, Subscription = 1, NonConsumable = 2 };
void Describe(Engine::EnumType<IAPProductType>& type);

/// One product of the game's, with its id in each store.
struct IAPModuleSettingsID {
    static void Describe(Engine::Type<IAPModuleSettingsID>& type) {
        type.Name("Tarnwick::Core::IAPModuleSettingsID")
            .Field("id", &IAPModuleSettingsID::id)
            .Field("appleStoreId", &IAPModuleSettingsID::appleStoreId)
            .Field("googleStoreId", &IAPModuleSettingsID::googleStoreId)
            .Field("amazonStoreId", &IAPModuleSettingsID::amazonStoreId)
            .Field("productType", &IAPModuleSettingsID::productType)
            .Field("fetchOnInit", &IAPModuleSettingsID::fetchOnInit)
            .Field("isPurchasable", &IAPModuleSettingsID::isPurchasable);
    }
    std::string id;
    std::string appleStoreId;
    std::string googleStoreId;
    std::string amazonStoreId;
    IAPProductType productType = IAPProductType::Consumable;
    bool fetchOnInit = true;
    bool isPurchasable = true;

    /// "AppleAppStore", "GooglePlay" and "AmazonApps" to the ids that are set.
    std::map<std::string, std::string> StoreIds() const;
};

/// The game's products in three lists, in the order they were registered. The game clears them and registers its
/// own before the billing service starts.
class IAPModuleSettings : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<IAPModuleSettings>& type) {
        type.Name("Tarnwick::Core::IAPModuleSettings")
            .Base<Engine::DataAsset>()
            .Field("nonConsumables", &IAPModuleSettings::nonConsumables)
            .Field("consumables", &IAPModuleSettings::consumables)
            .Field("subscriptions", &IAPModuleSettings::subscriptions);
    }

    void Clear();
    void AddConsumable(const IAPModuleSettingsID& entry);
    void AddSubscription(const IAPModuleSettingsID& entry);
    void AddNonConsumable(const IAPModuleSettingsID& entry);

    /// Every id, non-consumables first; taken at the first read and kept until `Clear`.
    const std::vector<std::string>& ids();
    bool IsValidId(const std::string& id) const;
    bool IsValidFetchOnInitId(const std::string& id) const;
    static const IAPModuleSettingsID* GetID(const std::string& id, const std::vector<IAPModuleSettingsID>& list);
    /// The start catalogue: every entry fetched at start, with its list's kind.
    std::vector<ProductDefinition> GetConfigurationBuilder() const;
    /// Adds the first entry of this id (consumables first) to the set; false when there is none.
    bool AddProductToBuilder(const std::string& productId, ProductDefinitionSet& set) const;

    std::vector<IAPModuleSettingsID> nonConsumables;
    std::vector<IAPModuleSettingsID> consumables;
    std::vector<IAPModuleSettingsID> subscriptions;

private:
    const IAPModuleSettingsID* Find(const std::string& id) const;

    std::optional<std::vector<std::string>> m_IDs;
};

}  // namespace Tarnwick::Core
