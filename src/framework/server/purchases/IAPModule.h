#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/RoutineSet.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/server/purchases/IAPModuleSettings.h"
#include "framework/server/purchases/IBillingService.h"
#include "framework/server/purchases/PurchaseEvents.h"

namespace Tarnwick::Core {

/// Stands between the game and the store's billing service. It starts the service with the products the game
/// registered, buys one product at a time, adds products to the catalogue later, and publishes every answer of
/// the store. A paid purchase stays open at the store until the game has handled it and confirmed it, so one
/// that a crash or a quit interrupts is reported again at the next start.
class IAPModule : public BaseModule, public IStoreListener {
public:
    enum class InitState : int32_t { Idle = 0, Initializing = 1, Success = 2, Failed = 3 };
    enum class FetchAddType : int32_t { OnlyAdd = 0, DelayedFetch = 1, ImmediatelyFetch = 2 };

    static void Describe(Engine::Type<IAPModule>& type) {
        type.Name("Tarnwick::Core::IAPModule")
            .Base<BaseModule>()
            .Field("isRestore", &IAPModule::m_IsRestore)
            .Field("autoFetchMissing", &IAPModule::m_AutoFetchMissing)
            .Field("keepItemsToFetchAfterFailure", &IAPModule::m_KeepItemsToFetchAfterFailure)
            .Field("framesToLazyFetch", &IAPModule::m_FramesToLazyFetch)
            .Field("settingsPath", &IAPModule::m_SettingsPath);
    }
    void Construct(Engine::Ref<IBillingService> billing) { m_Billing = std::move(billing); }

    void Init(ModuleManager& moduleManager) override;
    void FinishInitialization();
    void BuyProductID(const std::string& productId);
    /// The store's metadata of a product, or none.
    Engine::Ref<ProductMetadata> GetProductInformation(const std::string& productId);
    void AddAdditionalProducts(const std::vector<std::string>& productIds, FetchAddType startOption,
                               bool filterWithCost);
    void AddAdditionalProduct(const std::string& productId, FetchAddType startOption);
    void StartFetch(FetchAddType startOption);

    /// The store's catalogue; empty before the store has started.
    std::vector<Engine::Ref<StoreProduct>> products() const;
    /// Introductory-price texts by product id, where the store has them.
    std::optional<std::map<std::string, std::string>> introductoryPriceInfo() const;
    InitState initializationState() const { return m_InitializationState; }
    bool isBuyingInApp() const { return m_BuyingInApp; }
    bool IsInitialized() const { return m_StoreStarted; }
    const Engine::Ref<IAPModuleSettings>& settings() const { return m_Settings; }
    bool consumeAndroidIAPs = true;

    Engine::Event<bool> initializationComplete;
    Engine::Event<> FetchAditionalProductsSuccess;
    Engine::Event<const ProductDefinitionSet&> FetchAditionalProductsFailed;

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason error, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const Engine::Ref<StoreProduct>& product) override;
    void OnPurchaseFailed(const Engine::Ref<StoreProduct>& product, const PurchaseFailureDescription& failure) override;
    void OnPurchaseDeferred(const Engine::Ref<StoreProduct>& product) override;

private:
    /// Purchases still waiting for the game's verdict stay open at the store; their waits end with the module.
    void OnDestroy() override;
    Engine::Task<> PublishAndWaitForConfirm(Engine::Ref<StoreProduct> product);
    Engine::Task<> WaitAndFetchCoroutine(int32_t frames);
    void StartDelayedFetch();
    void StopDelayedFetch();
    void FetchNow();
    void OnAdditionalFetchSuccess();
    void OnAdditionalFetchFailed(InitializationFailureReason reason, const ProductDefinitionSet& fetched);
    bool AddToPending(const std::string& productId);
    void LogCatalogue();

    Engine::Ref<IBillingService> m_Billing;
    Engine::Ref<IAPModuleSettings> m_Settings;
    std::string m_SettingsPath = "definitions/framework/IAPModuleSettings";
    InitState m_InitializationState = InitState::Idle;
    bool m_StoreStarted = false;
    bool m_BuyingInApp = false;
    bool m_IsRestore = false;
    bool m_AutoFetchMissing = false;
    bool m_KeepItemsToFetchAfterFailure = false;
    int32_t m_FramesToLazyFetch = 5;
    ProductDefinitionSet m_ItemsToFetchBuilder;
    bool m_FetchingInProgress = false;
    Engine::Routine m_WaitToFetchRoutine;
    std::vector<Engine::Ref<PurchaseSucceededEvent>> m_AwaitingVerdict;
};

}  // namespace Tarnwick::Core
