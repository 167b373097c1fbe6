/*
 * Builds the store's catalogue, keeps the store started and routes purchase results to the feature
 * that listed the product. A finished player-data request clears the managers' ready flags; the
 * build then waits for each of them, fills the module's settings from their lists and from
 * InAppsConfig, and starts the store or fetches what it lacks. The same pass fills
 * m_ManagersOfProducts, which deliveries and failures are later looked up in, so catalogue and
 * ownership must be rebuilt together. Managers are held weakly and locked at each use.
 */
#include "game/liveops/store/KelvoIAPManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/AsciiCase.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "engine/text/Unicode.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/purchases/PurchaseEvents.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/store/IIAPProductManager.h"
#include "game/model/tables/store/InAppsConfig.h"
#include "game/start/data/PlayerDataEvents.h"

namespace Kelvo {

KELVO_REGISTER(KelvoIAPManager);

using Engine::Log;
using Tarnwick::Core::IAPModule;
using Tarnwick::Core::IAPModuleSettingsID;
using Tarnwick::Core::IAPProductType;

namespace {

// Counted from the end of a failed attempt. The first retry does not wait for it but follows one
// frame after the failure.
constexpr double kRetrySeconds = 15;

// typeid of a reference to a polymorphic class gives the object's own class, so the log names the
// feature and not the interface.
std::string ClassOf(const IIAPProductManager& manager) { return Engine::DemangledName(typeid(manager)); }

// Case is ignored, so "Consumable" and "consumable" are the same type. An unknown name gives no
// value, which AddTableProducts treats as a reason to stop the build.
std::optional<IAPProductType> ProductType(const std::string& name) {
    for (const auto& [type, typeName] :
         {std::pair{IAPProductType::Consumable, "consumable"}, std::pair{IAPProductType::Subscription, "subscription"},
          std::pair{IAPProductType::NonConsumable, "nonconsumable"}})
        if (Engine::EqualsIgnoringCase(name, typeName)) return type;
    return std::nullopt;
}

const char* StateName(IAPModule::InitState state) {
    switch (state) {
        case IAPModule::InitState::Idle:
            return "Idle";
        case IAPModule::InitState::Initializing:
            return "Initializing";
        case IAPModule::InitState::Success:
            return "Success";
        case IAPModule::InitState::Failed:
            return "Failed";
    }
    return "";
}

// Searches all three lists whatever the type, so an id already added as a subscription is not
// added a second time as a consumable.
bool Listed(const Tarnwick::Core::IAPModuleSettings& settings, const std::string& id) {
    for (const auto* list : {&settings.consumables, &settings.subscriptions, &settings.nonConsumables})
        if (Tarnwick::Core::IAPModuleSettings::GetID(id, *list)) return true;
    return false;
}

}  // namespace

// Each dependency is optional and may be null from here on, hence the tests before m_IapModule,
// m_Localization and m_ConfigurationsModule are used.
void KelvoIAPManager::Construct(Engine::Optional<Engine::Ref<IAPModule>> iapModule,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_IapModule = std::move(iapModule.value);
    m_Localization = std::move(localization.value);
    m_ConfigurationsModule = std::move(configurations.value);
}

Engine::Task<> KelvoIAPManager::InitAsync() {
    auto& events = eventAggregator();
    // All subscriptions are made before the base start-up is awaited, so events published during
    // that wait are not missed.
    disposables().Add(events.Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this,
        [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { WaitForManagersAndBuild().Forget(); }));
    disposables().Add(
        events.Subscribe<Tarnwick::Core::PurchaseSucceededEvent>(this, &KelvoIAPManager::OnPurchaseSucceeded));
    disposables().Add(events.Subscribe<Tarnwick::Core::PurchaseFailedEvent>(this, &KelvoIAPManager::OnPurchaseFailed));
    disposables().Add(events.Subscribe<Tarnwick::Core::RequestDoneEvent>(this, &KelvoIAPManager::OnDataRequestDone));
    disposables().Add(events.Subscribe<PlayerDataChanged>(
        this, [this](const Engine::Ref<PlayerDataChanged>&) { BuildNextFrame().Forget(); }));
    if (m_IapModule) {
        m_IapModule->initializationComplete.Add(this, &KelvoIAPManager::OnInitializationComplete);
        m_ListensToInitialization = true;
        // StartStore may fetch products into a store that is already running; their arrival is
        // passed on as the same PricesUpdated(true) that a successful start gives.
        m_IapModule->FetchAditionalProductsSuccess.Add(this, [this] { PricesUpdated.Raise(true); });
    }
    co_await GameManager::InitAsync();
}

void KelvoIAPManager::Dispose() {
    GameManager::Dispose();
    // Ends the retry loop, whose waits carry this token and whose steps use the module through
    // this object.
    m_Lifetime.Cancel();
    if (!m_IapModule) return;
    m_IapModule->initializationComplete.RemoveAll(this);
    m_IapModule->FetchAditionalProductsSuccess.RemoveAll(this);
}

void KelvoIAPManager::RegisterProductManager(const Engine::Ref<IIAPProductManager>& manager) {
    // Registration order matters: AddManagedProducts walks the managers in this order and the
    // first to list an id keeps it.
    m_ProductManagers.emplace_back(manager);
}

Engine::Ref<InAppsConfig> KelvoIAPManager::inAppsConfig() const {
    // Taken anew at each player-data load; before the first, straight from the configurations.
    if (m_InAppsConfig || !m_ConfigurationsModule) return m_InAppsConfig;
    return m_ConfigurationsModule->GetConfig<InAppsConfig>("InAppsConfig");
}

// Returns strong references in registration order and leaves out managers that have gone. Callers
// loop over this copy, so a registration that grows m_ProductManagers meanwhile does not disturb
// them.
std::vector<Engine::Ref<IIAPProductManager>> KelvoIAPManager::managers() const {
    std::vector<Engine::Ref<IIAPProductManager>> live;
    for (const auto& manager : m_ProductManagers)
        if (auto locked = manager.Lock()) live.push_back(std::move(locked));
    return live;
}

Engine::Ref<Tarnwick::Core::ProductMetadata> KelvoIAPManager::GetProductInformation(
    const std::string& productId) const {
    // Success is reported only when a module exists, so passing this test also proves m_IapModule
    // is not null.
    if (!isInitialized()) {
        Log::Error("#IAP# Product information cannot be retrieved. IapModule is not ready. {}",
                   StateName(iapModuleInitState()));
        return {};
    }
    return m_IapModule->GetProductInformation(productId);
}

void KelvoIAPManager::BuyProduct(const std::string& productId) const {
    auto table = inAppsConfig();
    // The id must have a row even if a manager lists it; GetBaseId reads the same table when the
    // purchase is delivered.
    if (!table || !table->GetRow(productId)) {
        Log::Error("#IAP# Please add {} to InAppsConfig", productId);
        return;
    }
    if (m_IapModule) m_IapModule->BuyProductID(productId);
}

std::string KelvoIAPManager::GetBaseId(const std::string& productId) const {
    auto table = inAppsConfig();
    if (auto row = table ? table->GetRow(productId) : nullptr) return row->baseId();
    Log::Error("Please add {} to InAppsConfig", productId);
    return productId;
}

void KelvoIAPManager::FetchAdditionalInApp(const std::vector<std::string>& productIds) const {
    if (m_IapModule) m_IapModule->AddAdditionalProducts(productIds, IAPModule::FetchAddType::ImmediatelyFetch, false);
}

// Collects each distinct character once: the prices "$4.99" and "$9.99" together request "$4.9".
// Decoding to code points first keeps a multi-byte sign such as the euro whole. Products without
// metadata are passed over, and with no characters at all nothing is requested.
void KelvoIAPManager::PreloadSystemFontWithInAppNames(bool force) {
    if (!force && !isInitialized()) return;
    Log::Info("#IAP# Preload system font with in-app names");
    if (!m_IapModule || !m_Localization) return;
    std::u32string characters;
    for (const auto& product : m_IapModule->products()) {
        if (!product || !product->metadata) continue;
        for (char32_t c : Engine::Unicode::Decode(product->metadata->localizedPriceString))
            if (characters.find(c) == std::u32string::npos) characters.push_back(c);
    }
    if (!characters.empty()) m_Localization->RequestSystemText(Engine::Unicode::Encode(characters));
}

// A missing module counts as Idle, so without one the store is simply never ready.
bool KelvoIAPManager::isInitialized() const { return iapModuleInitState() == IAPModule::InitState::Success; }

IAPModule::InitState KelvoIAPManager::iapModuleInitState() const {
    return m_IapModule ? m_IapModule->initializationState() : IAPModule::InitState::Idle;
}

std::vector<Engine::Ref<Tarnwick::Core::StoreProduct>> KelvoIAPManager::products() const {
    return m_IapModule ? m_IapModule->products() : std::vector<Engine::Ref<Tarnwick::Core::StoreProduct>>{};
}

// Only a request that loads player data counts; others leave the flags alone. Without the reset, a
// flag left from the previous load would let WaitForManagersAndBuild use that load's lists.
void KelvoIAPManager::OnDataRequestDone(const Engine::Ref<Tarnwick::Core::RequestDoneEvent>& done) {
    if (!done->request || !done->request->serverAction().Is<Tarnwick::Core::IGetDataServerAction>()) return;
    for (const auto& manager : managers()) manager->SetProductIdsReady(false);
}

Engine::Task<> KelvoIAPManager::WaitForManagersAndBuild() {
    // Replaced before the wait, so purchases and base ids asked for in the meantime already read
    // the new table, while the ownership map stays as it was until the build.
    if (m_ConfigurationsModule) m_InAppsConfig = m_ConfigurationsModule->GetConfig<InAppsConfig>("InAppsConfig");
    // The managers are waited for one after another and there is no time limit here, so a single
    // one that never becomes ready holds back this build.
    for (const auto& manager : managers()) {
        Log::Info("#IAP# Waiting products of {}", ClassOf(*manager));
        if (manager->areProductIdsReady()) continue;
        Engine::Weak<IIAPProductManager> watched(manager);
        // A manager that goes away meanwhile lists nothing more.
        co_await Engine::Wait::Until([watched] {
            auto live = watched.Lock();
            return !live || live->areProductIdsReady();
        });
    }
    Log::Info("#IAP# Product managers are ready.");
    OnAllProductManagersReady();
}

// Unlike the build after a load, this one does not wait for ready flags and takes the lists as
// they are. The frame's delay gives other subscribers of the event a chance to run first.
Engine::Task<> KelvoIAPManager::BuildNextFrame() {
    co_await Engine::Wait::NextFrame();
    OnAllProductManagersReady();
}

void KelvoIAPManager::OnAllProductManagersReady() {
    if (!m_IapModule || !m_IapModule->settings()) return;
    // Keeps the table the last load took. If there is none yet, because a data change came before
    // the first load, it is fetched now so that AddTableProducts and OwnerOf have rows.
    m_InAppsConfig = inAppsConfig();
    auto& settings = *m_IapModule->settings();
    // Both are emptied together: an owner left from an earlier build could otherwise receive
    // purchases of a product it no longer lists.
    m_ManagersOfProducts.clear();
    settings.Clear();
    // A table row of unknown type ends the build here. The owners found so far stay recorded, but
    // this pass neither starts the store nor fetches products.
    if (!AddManagedProducts(settings) || !AddTableProducts(settings)) return;
    StartStore();
}

bool KelvoIAPManager::AddManagedProducts(Tarnwick::Core::IAPModuleSettings& settings) {
    for (const auto& manager : managers()) {
        for (const IAPModuleSettingsID& entry : manager->GetManagedProductIds()) {
            if (entry.id.empty()) continue;
            auto owner = m_ManagersOfProducts.find(entry.id);
            // The first listing wins and later ones are dropped. The clash is logged only for an
            // entry marked purchasable, so a manager can list another's product without an error
            // by leaving that mark off.
            if (owner != m_ManagersOfProducts.end()) {
                auto first = owner->second.Lock();
                if (entry.isPurchasable && first)
                    Log::Error("#IAP# Product {} is managed by more than one IIAPProductManager: {} and {}", entry.id,
                               ClassOf(*first), ClassOf(*manager));
                continue;
            }
            switch (entry.productType) {
                case IAPProductType::Consumable:
                    settings.AddConsumable(entry);
                    break;
                case IAPProductType::Subscription:
                    settings.AddSubscription(entry);
                    break;
                case IAPProductType::NonConsumable:
                    settings.AddNonConsumable(entry);
                    break;
                default:
                    Log::Error("#IAP# Product {} has no known product type", entry.id);
                    // Inside the switch this continues the loop over entries, so the entry reaches
                    // neither the catalogue nor the ownership map.
                    continue;
            }
            m_ManagersOfProducts.emplace(entry.id, manager);
        }
    }
    return true;
}

// Fills in the products no manager listed. They get no entry in m_ManagersOfProducts, so a
// delivery of one depends on OwnerOf finding a manager through the base id.
bool KelvoIAPManager::AddTableProducts(Tarnwick::Core::IAPModuleSettings& settings) {
    if (!m_InAppsConfig) return true;
    for (const auto& row : m_InAppsConfig->rows) {
        // Tested before the check for listed products, so a wrong type stops the build even on a
        // row that a manager already covers.
        const auto type = ProductType(row->productType());
        if (!type) {
            Log::Error("#IAP# Product '{}' has set wrong IAPProductType: '{}'", row->name(), row->productType());
            return false;
        }
        // The manager's entry takes precedence, since it may carry its own store ids and type,
        // whereas a table row uses its name for both stores.
        if (Listed(settings, row->name())) continue;
        IAPModuleSettingsID entry;
        entry.id = entry.appleStoreId = entry.googleStoreId = row->name();
        entry.productType = *type;
        if (*type == IAPProductType::Consumable) settings.AddConsumable(entry);
        if (*type == IAPProductType::Subscription) settings.AddSubscription(entry);
        if (*type == IAPProductType::NonConsumable) settings.AddNonConsumable(entry);
    }
    return true;
}

void KelvoIAPManager::StartStore() {
    // Every purchase waits for the game's verdict.
    m_IapModule->consumeAndroidIAPs = false;
    switch (m_IapModule->initializationState()) {
        case IAPModule::InitState::Initializing:
            // A start in progress takes the catalogue it began with; starting again would restart the store.
            return;
        case IAPModule::InitState::Success: {
            // A started store lists products added since (a new day's deal, a fund) only when fetched.
            std::set<std::string> known;
            for (const auto& product : m_IapModule->products())
                if (product) known.insert(product->definition.id);
            std::vector<std::string> added;
            // If the store knows a and b and the settings now hold a, b and c, only c is fetched.
            // Ids that left the settings are not withdrawn from the store here.
            for (const auto& id : m_IapModule->settings()->ids())
                if (!known.contains(id)) added.push_back(id);
            if (!added.empty()) FetchAdditionalInApp(added);
            return;
        }
        // Idle and Failed both come here, so a new build can start a failed store again without
        // waiting for the retry pause.
        default:
            m_IapModule->FinishInitialization();
    }
}

// Handles only the first result and then unsubscribes. RetryAttempts raises PricesUpdated for its
// own attempts; if this handler stayed, each of them would be announced twice and each failure
// would begin another retry loop.
void KelvoIAPManager::OnInitializationComplete(bool success) {
    if (success) PreloadSystemFontWithInAppNames(true);
    if (!success) RetryInit(m_Lifetime.Token()).Forget();
    PricesUpdated.Raise(success);
    m_IapModule->initializationComplete.Remove(this, &KelvoIAPManager::OnInitializationComplete);
    m_ListensToInitialization = false;
}

// The caller forgets this task, so a cancellation from Dispose is caught here as its normal end;
// any other exception passes on.
Engine::Task<> KelvoIAPManager::RetryInit(Engine::CancellationToken token) {
    try {
        co_await RetryAttempts(token);
    } catch (const Engine::TaskCanceled&) {
        // The hub has gone.
    }
}

Engine::Task<> KelvoIAPManager::RetryAttempts(Engine::CancellationToken token) {
    // Runs after the failure's own handler, so that the first retry's result follows its `PricesUpdated(false)`.
    co_await Engine::Wait::NextFrame(token);
    // The state is read again after each pause, so the loop stops if the store has left Failed by
    // other means and does not start it twice. When an attempt takes 4 s to fail, the next begins
    // about 19 s after it started.
    while (m_IapModule->initializationState() == IAPModule::InitState::Failed) {
        m_IapModule->FinishInitialization();
        co_await Engine::Wait::Until(
            [this] { return m_IapModule->initializationState() != IAPModule::InitState::Initializing; }, token);
        PricesUpdated.Raise(isInitialized());
        if (isInitialized()) co_return;
        co_await Engine::Wait::RealSeconds(kRetrySeconds, token);
    }
}

// Looks for a live manager of the exact id, then for one that owns another row with the same base
// id, in table order. If "gold5_old" is delivered unowned and its base id is "gold5", the owner of
// "gold5_sale" with that base id receives it. An id without a row is its own base id and can still
// match.
Engine::Ref<IIAPProductManager> KelvoIAPManager::OwnerOf(const std::string& productId,
                                                         const std::string& baseId) const {
    if (auto owner = m_ManagersOfProducts.find(productId); owner != m_ManagersOfProducts.end())
        if (auto live = owner->second.Lock()) return live;
    Log::Warning("#IAP# User paid for {}, but no manager has such a product, looking for alternative: ", productId);
    if (!m_InAppsConfig) return {};
    for (const auto& row : m_InAppsConfig->rows) {
        if (row->baseId() != baseId) continue;
        auto owner = m_ManagersOfProducts.find(row->name());
        if (owner == m_ManagersOfProducts.end()) continue;
        auto live = owner->second.Lock();
        if (!live) continue;
        Log::Info("#IAP# Found {} in manager {} for: {}", row->name(), ClassOf(*live), productId);
        return live;
    }
    return {};
}

void KelvoIAPManager::OnPurchaseSucceeded(const Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent>& purchase) {
    if (!purchase->product) return;
    const std::string id = purchase->product->definition.id;
    const std::string baseId = GetBaseId(id);
    if (auto owner = OwnerOf(id, baseId)) {
        // From here the owner is responsible for the verdict; it is given the base id, while the
        // purchase still holds the id that was bought.
        owner->OnPurchaseSucceeded(baseId, purchase);
        return;
    }
    RefuseUnowned(purchase).Forget();
}

// The purchase is taken by value because the coroutine uses it after the wait, when the caller's
// reference may be gone.
Engine::Task<> KelvoIAPManager::RefuseUnowned(Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) {
    // Nobody can grant it: it stays open at the store for a later start, and the next purchase is not held up.
    if (!purchase->waitForConfirmation.IsDone()) purchase->ConfirmPurchase(false);
    co_await Engine::Wait::NextFrame();
    // The failure is published a frame later, apart from the success event being handled. This hub
    // subscribes to it too, so it also passes through OnPurchaseFailed.
    eventAggregator().Publish(Engine::New<Tarnwick::Core::PurchaseFailedEvent>(
        purchase->product->definition.id, Tarnwick::Core::PurchaseFailureReason::Unknown));
}

void KelvoIAPManager::OnPurchaseFailed(const Engine::Ref<Tarnwick::Core::PurchaseFailedEvent>& failure) {
    // Only the exact id is looked up, without the search by base id that deliveries get, and the
    // manager receives the product id itself.
    auto owner = m_ManagersOfProducts.find(failure->id);
    auto live = owner != m_ManagersOfProducts.end() ? owner->second.Lock() : nullptr;
    if (!live) {
        Log::Error("#IAP# User attempted to buy {}, but no manager has such a product.", failure->id);
        return;
    }
    live->OnPurchaseFailed(failure->id, failure->reason);
}

}  // namespace Kelvo
