#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// The billing service's own product kinds, numbered as it numbers them.
enum class StoreProductKind : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// Why the billing service could not start.
enum class InitializationFailureReason : int32_t {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

/// Why a purchase failed at the store; the codes are the store's.
enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// How the listener answers a reported purchase: closed at once, or left open until confirmed.
enum class PurchaseProcessingResult : int32_t { Complete = 0, Pending = 1 };

const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

/// A product as the store's catalogue knows it: the game's id, its kind and its id in each store.
struct ProductDefinition {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
    std::map<std::string, std::string> storeIds;

    bool operator<(const ProductDefinition& other) const { return id < other.id; }
};
using ProductDefinitionSet = std::set<ProductDefinition>;

/// What the store shows of a product in the player's language.
class ProductMetadata : public Engine::Object {
public:
    std::string localizedTitle;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

/// One product of the store's catalogue. A reported purchase carries its receipt and transaction id, which are
/// secrets of the player's and never logged.
class StoreProduct : public Engine::Object {
public:
    ProductDefinition definition;
    Engine::Ref<ProductMetadata> metadata;
    bool availableToPurchase = true;
    std::string receipt;
    std::string transactionID;
};

/// A failed purchase as the store describes it.
struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// Hears the billing service. Every callback comes on the main loop.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
    /// A purchase just paid, left open from an earlier run, or deferred.
    virtual PurchaseProcessingResult ProcessPurchase(const Engine::Ref<StoreProduct>& product) = 0;
    virtual void OnPurchaseFailed(const Engine::Ref<StoreProduct>& product,
                                  const PurchaseFailureDescription& failure) = 0;
    /// A purchase that waits for the player's payment (a parent's approval, cash at a shop).
    virtual void OnPurchaseDeferred(const Engine::Ref<StoreProduct>& product) = 0;
};

/// The phone's billing service: a catalogue fetched from the store, purchases that stay open until confirmed,
/// and the store's report of whether a purchase is still deferred. Answers come on a later frame.
class IBillingService {
public:
    using FetchSucceeded = std::function<void()>;
    using FetchFailed = std::function<void(InitializationFailureReason reason)>;

    virtual ~IBillingService() = default;
    /// The store this service sells through, such as "GooglePlay".
    virtual std::string appStore() const = 0;
    /// Starts the service with a first catalogue. Once started it reports every purchase still open.
    virtual void Initialize(Engine::Weak<IStoreListener> listener, std::vector<ProductDefinition> catalogue) = 0;
    virtual std::vector<Engine::Ref<StoreProduct>> products() const = 0;
    /// The catalogue's product of this id, or none.
    virtual Engine::Ref<StoreProduct> WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const Engine::Ref<StoreProduct>& product) = 0;
    /// Closes an open purchase at the store.
    virtual void ConfirmPendingPurchase(const Engine::Ref<StoreProduct>& product) = 0;
    virtual void FetchAdditionalProducts(ProductDefinitionSet products, FetchSucceeded succeeded,
                                         FetchFailed failed) = 0;
    virtual bool IsPurchasedProductDeferred(const Engine::Ref<StoreProduct>& product) const = 0;
    /// Introductory-price texts by product id; only one store has them.
    virtual std::map<std::string, std::string> introductoryPriceInfo() const { return {}; }
    virtual bool hasIntroductoryPrices() const { return false; }
};

}  // namespace Tarnwick::Core
