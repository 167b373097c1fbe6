#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/purchases/IAPModule.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class LocalizationModule;
class ProductMetadata;
class RequestDoneEvent;
}  // namespace Tarnwick::Core

namespace Kelvo {

class IIAPProductManager;
class InAppsConfig;
class PlayerDataChanged;

/// Stands between the features that sell store products and the store module: after every player-data load it
/// builds the store's catalogue from what each feature lists and from "InAppsConfig", starts the store (again
/// every 15 s while it fails), starts purchases, answers prices, and hands each delivered purchase to the feature
/// that owns the product.
class KelvoIAPManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<KelvoIAPManager>& type) {
        type.Name("Kelvo::KelvoIAPManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::IAPModule>> iapModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// Managers register from their own start-up; the first to list a product owns it.
    void RegisterProductManager(const Engine::Ref<IIAPProductManager>& manager);
    /// The store's information of a product; none (logged) before the store is ready.
    Engine::Ref<Tarnwick::Core::ProductMetadata> GetProductInformation(const std::string& productId) const;
    /// Starts the store purchase of a product of "InAppsConfig".
    void BuyProduct(const std::string& productId) const;
    /// The id of the thing a product sells, shared by its price variants; the id itself when it is not listed.
    std::string GetBaseId(const std::string& productId) const;
    void FetchAdditionalInApp(const std::vector<std::string>& productIds) const;
    /// Readies the system font for the characters of every price; unless forced, only once the store is ready.
    void PreloadSystemFontWithInAppNames(bool force);

    bool isInitialized() const;
    Tarnwick::Core::IAPModule::InitState iapModuleInitState() const;
    std::vector<Engine::Ref<Tarnwick::Core::StoreProduct>> products() const;

    /// True when prices became available or were refreshed, false when the store failed to start.
    Engine::Event<bool> PricesUpdated;

private:
    void OnDataRequestDone(const Engine::Ref<Tarnwick::Core::RequestDoneEvent>& done);
    Engine::Task<> WaitForManagersAndBuild();
    Engine::Task<> BuildNextFrame();
    void OnAllProductManagersReady();
    bool AddManagedProducts(Tarnwick::Core::IAPModuleSettings& settings);
    bool AddTableProducts(Tarnwick::Core::IAPModuleSettings& settings);
    void StartStore();
    void OnInitializationComplete(bool success);
    Engine::Task<> RetryInit(Engine::CancellationToken token);
    Engine::Task<> RetryAttempts(Engine::CancellationToken token);
    void OnPurchaseSucceeded(const Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent>& purchase);
    Engine::Ref<IIAPProductManager> OwnerOf(const std::string& productId, const std::string& baseId) const;
    Engine::Task<> RefuseUnowned(Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase);
    void OnPurchaseFailed(const Engine::Ref<Tarnwick::Core::PurchaseFailedEvent>& failure);
    std::vector<Engine::Ref<IIAPProductManager>> managers() const;
    Engine::Ref<InAppsConfig> inAppsConfig() const;

    Engine::Ref<Tarnwick::Core::IAPModule> m_IapModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    // The managers are scene managers of their own; the hub only observes them.
    std::vector<Engine::Weak<IIAPProductManager>> m_ProductManagers;
    std::map<std::string, Engine::Weak<IIAPProductManager>> m_ManagersOfProducts;
    Engine::Ref<InAppsConfig> m_InAppsConfig;
    bool m_ListensToInitialization = false;
    Engine::CancellationSource m_Lifetime;
};

}  // namespace Kelvo
