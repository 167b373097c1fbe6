/*
 * Runs in-app purchases between the store's billing service and the game. FinishInitialization
 * starts billing with this module as listener, and the store's answers come back through the On...
 * methods and ProcessPurchase. A purchase is published as an event and is confirmed with the store
 * only after a handler gives a positive verdict. Products unknown at start are gathered in a
 * pending set and fetched in batches, with one batch in flight at a time. The buying flag,
 * initialization state and fetching flag decide which calls are accepted.
 */
#include "framework/server/purchases/IAPModule.h"

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/tasks/Wait.h"
#include "framework/server/purchases/PurchaseEvents.h"

namespace Tarnwick::Core {

KELVO_REGISTER(IAPModule);

using Engine::Log;

void IAPModule::Init(ModuleManager& moduleManager) {
    BaseModule::Init(moduleManager);
    // Missing settings are only logged here; FinishInitialization then returns without starting
    // billing.
    m_Settings = Engine::DefinitionAssets::Load<IAPModuleSettings>(m_SettingsPath);
    if (!m_Settings)
        Log::Error("#IAP# Init: Missing settings (Resources/IAPModuleSettings)");
    else
        Log::Info("#IAP# Init: Settings found!");
}

void IAPModule::FinishInitialization() {
    Log::Info("#IAP# FinishInitialization {}", m_Settings ? "False" : "True");
    if (!m_Settings || IsInitialized()) return;
    Log::Info("#IAP# FinishInitialization {}", m_Billing->appStore());
    // Set before the call, so that a listener answer given during Initialize is not overwritten
    // afterwards.
    m_InitializationState = InitState::Initializing;
    m_Billing->Initialize(Engine::Weak<IStoreListener>(this), m_Settings->GetConfigurationBuilder());
    Log::Info("#IAP# FinishInitialization end");
}

void IAPModule::OnInitialized() {
    // Must come before LogCatalogue, since GetProductInformation returns nothing until the store
    // has started. The state becomes Success only after the catalogue is logged, so a product
    // missing from it does not queue a fetch.
    m_StoreStarted = true;
    LogCatalogue();
    m_ItemsToFetchBuilder.clear();
    m_InitializationState = InitState::Success;
    initializationComplete.Raise(true);
}

void IAPModule::LogCatalogue() {
    std::string text = "#IAP# OnInitialized: PASS\n";
    for (const auto& id : m_Settings->ids())
        if (auto metadata = GetProductInformation(id))
            text += "IAP Info Name: " + metadata->localizedTitle + " Price: " + metadata->localizedPriceString + "\n";
    Log::Info("{}", text);
}

void IAPModule::OnInitializeFailed(InitializationFailureReason error, const std::string& /*message*/) {
    Log::Warning("#IAP# InitializationFailureReason:{}", InitializationFailureReasonName(error));
    m_InitializationState = InitState::Failed;
    initializationComplete.Raise(false);
}

// Allows one purchase at a time. The flag is set only after every check has passed, so a refused
// call does not block the next one.
void IAPModule::BuyProductID(const std::string& productId) {
    if (m_BuyingInApp) {
        Log::Error("#IAP# Can't buy multiple in apps at once");
        return;
    }
    if (!IsInitialized()) {
        Log::Error("#IAP# BuyProductID FAIL. Not initialized.");
        return;
    }
    auto product = m_Billing->WithID(productId);
    if (!product || !product->availableToPurchase) {
        Log::Info(
            "#IAP# BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Info("#IAP# Purchasing product asynchronously: '{}'", productId);
    // Set before the event and the store call, because an answer that arrives during either must
    // find the purchase marked as started by the player.
    m_BuyingInApp = true;
    Publish(Engine::New<PurchaseProcessingEvent>(product));
    m_Billing->InitiatePurchase(product);
}

// The answer is always Pending. A recognised purchase that is not deferred continues in
// PublishAndWaitForConfirm, which this method does not wait for.
PurchaseProcessingResult IAPModule::ProcessPurchase(const Engine::Ref<StoreProduct>& product) {
    const auto& id = product->definition.id;
    Log::Info("#IAP# ProcessPurchase:'{}'", id);
    if (!m_Settings || !m_Settings->IsValidId(id)) {
        Publish(Engine::New<PurchaseProcessingFailedEvent>(product));
        Log::Info("#IAP# ProcessPurchase: FAIL. Unrecognized product: '{}'", id);
    } else if (m_Billing->IsPurchasedProductDeferred(product)) {
        Log::Info("#IAP# Deferred purchase :'{}'", id);
    } else {
        PublishAndWaitForConfirm(product).Forget();
    }
    // The store keeps every purchase open; only a confirmed verdict closes it.
    return PurchaseProcessingResult::Pending;
}

Engine::Task<> IAPModule::PublishAndWaitForConfirm(Engine::Ref<StoreProduct> product) {
    const auto id = product->definition.id;
    Log::Info("#IAP# PublishAndWaitForConfirm 1: {}", id);
    // The second argument marks a purchase the player did not start in this run: with no buy under
    // way it is true even when m_IsRestore is false. It is worked out before the flag is cleared
    // below.
    auto event = Engine::New<PurchaseSucceededEvent>(product, m_IsRestore || !m_BuyingInApp);
    // Listed before publishing, so OnDestroy can cancel the wait from the moment handlers see the
    // event.
    m_AwaitingVerdict.push_back(event);
    Publish(event);
    const bool verdict = co_await event->waitForConfirmation.task();
    std::erase(m_AwaitingVerdict, event);
    Log::Info("#IAP# PublishAndWaitForConfirm: {}", id);
    // A negative verdict skips the confirmation, so the purchase stays open in the store.
    if (verdict) {
        Log::Info("#IAP# ConfirmPendingPurchase: {}", id);
        if (m_StoreStarted) m_Billing->ConfirmPendingPurchase(product);
    }
    m_BuyingInApp = false;
}

void IAPModule::OnDestroy() {
    // The list is emptied before the loop, so a wait that resumes during cancellation and erases
    // its event does not change the list being walked.
    for (const auto& event : std::exchange(m_AwaitingVerdict, {})) event->waitForConfirmation.TryCancel();
}

void IAPModule::OnPurchaseFailed(const Engine::Ref<StoreProduct>& product, const PurchaseFailureDescription& failure) {
    // Cleared before the id check, so a failure for an unrecognised product also lets the player
    // buy again.
    m_BuyingInApp = false;
    const auto& id = product->definition.id;
    if (!m_Settings || !m_Settings->IsValidId(id)) {
        Log::Info("#IAP# ProcessPurchase: FAIL. Unrecognized product: '{}'", id);
        return;
    }
    Log::Info("#IAP# ProcessPurchase: FAIL. {} : {}", PurchaseFailureReasonName(failure.reason), failure.message);
    Publish(Engine::New<PurchaseFailedEvent>(id, failure.reason));
}

void IAPModule::OnPurchaseDeferred(const Engine::Ref<StoreProduct>& product) {
    const auto& id = product->definition.id;
    Log::Info("#IAP# OnPurchaseDeferred {}", id);
    // A deferred purchase frees the buying flag too, and is reported to the game as a failure with
    // its own reason.
    m_BuyingInApp = false;
    if (!m_Settings || !m_Settings->IsValidId(id)) {
        Log::Info("#IAP# OnPurchaseDeferred: FAIL. Unrecognized product: '{}'", id);
        return;
    }
    Publish(Engine::New<PurchaseFailedEvent>(id, PurchaseFailedEvent::kDeferred));
}

// Returns the store's metadata, or nothing when the id is empty, the store has not started or the
// product is unknown. With automatic fetching on and initialization complete, an unknown id is
// also queued, so a later call may succeed.
Engine::Ref<ProductMetadata> IAPModule::GetProductInformation(const std::string& productId) {
    if (productId.empty()) return {};
    if (!m_StoreStarted) {
        Log::Warning("#IAP# GetProductInformation({}), Module isn't initialized!", productId);
        return {};
    }
    if (auto product = m_Billing->WithID(productId)) return product->metadata;
    const bool fetchedAtStart = m_Settings->IsValidFetchOnInitId(productId);
    const auto notFound = "#IAP# GetProductInformation Product '" + productId + "' not found!";
    if (m_InitializationState == InitState::Success && !m_AutoFetchMissing) {
        // A product that should have come with the start-up fetch is logged as an error, any other
        // as a warning.
        Log::Write(fetchedAtStart ? Engine::LogLevel::Error : Engine::LogLevel::Warning, notFound);
        return {};
    }
    if (m_InitializationState == InitState::Success) AddAdditionalProduct(productId, FetchAddType::DelayedFetch);
    if (fetchedAtStart) Log::Error("{}", notFound);
    return {};
}

// Returns false for an id the settings do not know, and leaves the pending set to the settings'
// builder.
bool IAPModule::AddToPending(const std::string& productId) {
    if (m_Settings->AddProductToBuilder(productId, m_ItemsToFetchBuilder)) return true;
    Log::Error("#IAP# Try add unknown product {}", productId);
    return false;
}

void IAPModule::AddAdditionalProducts(const std::vector<std::string>& productIds, FetchAddType startOption,
                                      bool filterWithCost) {
    if (m_InitializationState != InitState::Success) {
        Log::Error("#IAP# Try fetch additional products while Initialization is not completed");
        return;
    }
    for (const auto& id : productIds) {
        if (filterWithCost) {
            auto known = m_Billing->WithID(id);
            if (!known || !known->metadata || !known->availableToPurchase) continue;
        }
        AddToPending(id);
    }
    // Called once after the loop, so all accepted ids share one fetch; an unknown id is logged
    // without stopping the rest.
    StartFetch(startOption);
}

void IAPModule::AddAdditionalProduct(const std::string& productId, FetchAddType startOption) {
    if (m_InitializationState != InitState::Success) {
        Log::Error("#IAP# Try fetch additional product while Initialization is not completed");
        return;
    }
    if (AddToPending(productId)) StartFetch(startOption);
}

void IAPModule::StartFetch(FetchAddType startOption) {
    // While a fetch is running, new ids just stay pending, and OnAdditionalFetchSuccess schedules
    // them afterwards.
    if (startOption == FetchAddType::OnlyAdd || m_FetchingInProgress) return;
    if (startOption == FetchAddType::ImmediatelyFetch)
        FetchNow();
    else
        StartDelayedFetch();
}

// Each call restarts the countdown, so requests made within a few frames of each other end up in
// one batch.
void IAPModule::StartDelayedFetch() {
    StopDelayedFetch();
    m_WaitToFetchRoutine = StartRoutine(WaitAndFetchCoroutine(m_FramesToLazyFetch));
}

void IAPModule::StopDelayedFetch() {
    m_WaitToFetchRoutine.Stop();
    m_WaitToFetchRoutine = {};
}

Engine::Task<> IAPModule::WaitAndFetchCoroutine(int32_t frames) {
    // With 2 frames this waits for two new frames and then the end of the second. Zero or less
    // skips the loop and fetches at the end of the current frame.
    for (int32_t frame = 0; frame < frames; ++frame) co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::EndOfFrame();
    // Cleared first, because FetchNow calls StopDelayedFetch, which would otherwise stop the
    // routine that is running it.
    m_WaitToFetchRoutine = {};
    FetchNow();
}

void IAPModule::FetchNow() {
    Log::Info("#IAP# Start fetching");
    if (m_ItemsToFetchBuilder.empty()) {
        Log::Info("#IAP# Skip fetching, nothing to fetch");
        return;
    }
    m_FetchingInProgress = true;
    // Emptying the pending set here separates ids added during the fetch from those already sent.
    auto fetching = std::exchange(m_ItemsToFetchBuilder, {});
    StopDelayedFetch();
    // The callbacks hold a weak reference, so an answer that comes after the module is gone is
    // ignored.
    Engine::Weak<IAPModule> self(this);
    m_Billing->FetchAdditionalProducts(
        fetching,
        [self] {
            if (auto module = self.Lock()) module->OnAdditionalFetchSuccess();
        },
        [self, fetching](InitializationFailureReason reason) {
            if (auto module = self.Lock()) module->OnAdditionalFetchFailed(reason, fetching);
        });
}

void IAPModule::OnAdditionalFetchSuccess() {
    Log::Info("#IAP# Fetching additional products success");
    // Cleared before the event, so a handler can start another fetch from inside it.
    m_FetchingInProgress = false;
    FetchAditionalProductsSuccess.Raise();
    // A handler may already have sent or scheduled the pending ids, in which case nothing more is
    // needed.
    if (m_ItemsToFetchBuilder.empty() || m_WaitToFetchRoutine.IsRunning()) return;
    // Drops ids the store has learned meanwhile: with A and B pending and A now known, only B is
    // fetched.
    std::erase_if(m_ItemsToFetchBuilder,
                  [this](const ProductDefinition& product) { return m_Billing->WithID(product.id) != nullptr; });
    if (!m_ItemsToFetchBuilder.empty()) StartDelayedFetch();
}

void IAPModule::OnAdditionalFetchFailed(InitializationFailureReason reason, const ProductDefinitionSet& fetched) {
    Log::Warning("#IAP# FetchAdditionalProducts Failed, Reason: {}", InitializationFailureReasonName(reason));
    // Put back before the event, so a fetch started by a handler includes them. No retry is
    // scheduled here; the ids wait for the next fetch.
    if (m_KeepItemsToFetchAfterFailure) m_ItemsToFetchBuilder.insert(fetched.begin(), fetched.end());
    m_FetchingInProgress = false;
    FetchAditionalProductsFailed.Raise(fetched);
}

std::vector<Engine::Ref<StoreProduct>> IAPModule::products() const {
    if (!m_StoreStarted) return {};
    return m_Billing->products();
}

// No value means the store has not started or offers no introductory prices, which differs from an
// empty map.
std::optional<std::map<std::string, std::string>> IAPModule::introductoryPriceInfo() const {
    if (!m_StoreStarted || !m_Billing->hasIntroductoryPrices()) return std::nullopt;
    return m_Billing->introductoryPriceInfo();
}

}  // namespace Tarnwick::Core
