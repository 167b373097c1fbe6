/*
 * Acts as a store whose unfinished purchases live in m_Open and are mirrored to a state file.
 * Initialize builds the product list and reports what is still open; InitiatePurchase leads to
 * Answer, which records a purchase and reports it to the listener. An entry leaves m_Open only
 * through ConfirmPendingPurchase. Changes to the list are saved at once, so a restart picks up
 * where the last run stopped.
 */
#include "local/phone/billing/PhoneBilling.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/IdRandom.h"
#include "engine/data/Json.h"
#include "local/phone/PhoneLater.h"
#include "local/phone/PhoneState.h"

namespace Kelvo::Local {

using Tarnwick::Core::InitializationFailureReason;
using Tarnwick::Core::ProductDefinition;
using Tarnwick::Core::PurchaseFailureDescription;
using Tarnwick::Core::PurchaseFailureReason;
using Tarnwick::Core::StoreProduct;

PhoneBilling::PhoneBilling(std::vector<StoreCatalogueEntry> catalogue, std::string storeKey,
                           std::filesystem::path stateFile)
    : m_Catalogue(std::move(catalogue)), m_StoreKey(std::move(storeKey)), m_StateFile(std::move(stateFile)) {
    // Reads the open purchases now, so that they are in place when Start reports them.
    Load();
}

// The signature covers the product and the transaction, joined by a bar: "gems" and "GPA.01" give
// "gems|GPA.01|" followed by the Base64 of the HMAC of "gems|GPA.01". A checker with the same key
// can compute it again from the first two parts.
std::string PhoneBilling::SignedReceipt(const std::string& key, const std::string& productId,
                                        const std::string& transactionId) {
    const std::string payload = productId + "|" + transactionId;
    return payload + "|" +
           Engine::Base64::Encode(Engine::Hash::HmacSha256(Engine::AsBytes(key), Engine::AsBytes(payload)));
}

void PhoneBilling::Initialize(Engine::Weak<Tarnwick::Core::IStoreListener> listener,
                              std::vector<ProductDefinition> catalogue) {
    m_Listener = std::move(listener);
    PhoneLater(this, [this, catalogue] { Start(catalogue); }).Forget();
}

void PhoneBilling::Start(std::vector<ProductDefinition> catalogue) {
    auto listener = m_Listener.Lock();
    if (!listener) return;
    // Each failed start uses up one count: after FailNextStarts(2, reason) two starts fail and the
    // third succeeds. A failed start leaves the products as they were and reports no purchases.
    if (m_StartFailures > 0) {
        --m_StartFailures;
        listener->OnInitializeFailed(m_StartFailure, "the store could not be reached");
        return;
    }
    m_Products.clear();
    for (const auto& definition : catalogue) AddToCatalogue(definition);
    // The listener hears that the store is ready before any purchase arrives. The loop below walks
    // a copy, because a listener may confirm a purchase while it is reported, which erases it from
    // m_Open.
    listener->OnInitialized();
    // What an earlier run left open comes back now, the deferred ones as still deferred.
    for (const auto& purchase : std::vector<OpenPurchase>(m_Open)) Report(purchase);
}

// The pointer leads into m_Catalogue, which is not changed after construction. Null means the
// store does not sell the id.
const StoreCatalogueEntry* PhoneBilling::Sold(const std::string& id) const {
    for (const auto& entry : m_Catalogue)
        if (entry.id == id) return &entry;
    return nullptr;
}

// Builds a new object on each call, so the transaction id and receipt that Report fills in do not
// end up on the product in m_Products. Empty when the id is not sold.
Engine::Ref<StoreProduct> PhoneBilling::MakeProduct(const ProductDefinition& definition) const {
    const auto* entry = Sold(definition.id);
    if (!entry) return {};
    auto product = Engine::New<StoreProduct>();
    product->definition = definition;
    product->metadata = Engine::New<Tarnwick::Core::ProductMetadata>();
    product->metadata->localizedTitle = entry->title;
    product->metadata->localizedPriceString = entry->priceText;
    product->metadata->localizedPrice = entry->price;
    product->metadata->isoCurrencyCode = entry->currency;
    return product;
}

// A product already listed stays as it is, and one that is not sold is skipped without an error.
void PhoneBilling::AddToCatalogue(const ProductDefinition& definition) {
    if (WithID(definition.id)) return;
    if (auto product = MakeProduct(definition)) m_Products.push_back(product);
}

Engine::Ref<StoreProduct> PhoneBilling::WithID(const std::string& id) const {
    for (const auto& product : m_Products)
        if (product->definition.id == id) return product;
    return {};
}

void PhoneBilling::InitiatePurchase(const Engine::Ref<StoreProduct>& product) {
    Engine::Log::Info("#Phone# the store's payment sheet for '{}' ({})", product->definition.id,
                      product->metadata ? product->metadata->localizedPriceString : "");
    // A scripted answer serves one purchase and goes ahead of waiting for the player. With
    // neither, the purchase is paid.
    auto scripted = std::exchange(m_NextAnswer, std::nullopt);
    if (!scripted && m_WaitForPlayer) {
        m_OpenSheet = product;
        return;
    }
    const auto answer = scripted.value_or(PurchaseAnswer::Pay);
    PhoneLater(this, [this, product, answer] { Answer(product, answer); }).Forget();
}

std::string PhoneBilling::NewTransactionId() {
    // The store's ids are unique across devices: one game server checks the receipts of many players, and a
    // lost state file must not hand out an id again.
    return "GPA." + Engine::Hex::Encode(Engine::IdRandom::Get(8));
}

// Empties the sheet before answering, so the listener may start another purchase from its
// callback. Without an open sheet nothing happens.
void PhoneBilling::AnswerSheet(PurchaseAnswer answer) {
    if (auto product = std::exchange(m_OpenSheet, {})) Answer(product, answer);
}

void PhoneBilling::Answer(Engine::Ref<StoreProduct> product, PurchaseAnswer answer) {
    auto listener = m_Listener.Lock();
    if (!listener) return;
    // A cancelled or declined payment never enters m_Open, so it has no transaction id and does
    // not come back at the next start.
    if (answer == PurchaseAnswer::Cancel || answer == PurchaseAnswer::Decline) {
        const auto reason = answer == PurchaseAnswer::Cancel ? PurchaseFailureReason::UserCancelled
                                                             : PurchaseFailureReason::PaymentDeclined;
        listener->OnPurchaseFailed(
            product, PurchaseFailureDescription{product->definition.id, reason,
                                                answer == PurchaseAnswer::Cancel ? "the player closed the payment sheet"
                                                                                 : "the payment was declined"});
        return;
    }
    OpenPurchase purchase{product->definition.id, NewTransactionId(), answer == PurchaseAnswer::Defer};
    m_Open.push_back(purchase);
    // Saved before the listener is told, so the purchase is reported again if the game stops
    // before confirming it.
    Save();
    // A deferred purchase gives two calls: this one, then ProcessPurchase with a product that has
    // no receipt.
    if (purchase.deferred) listener->OnPurchaseDeferred(product);
    Report(purchase);
}

void PhoneBilling::Report(const OpenPurchase& purchase) {
    auto listener = m_Listener.Lock();
    auto known = WithID(purchase.productId);
    // A purchase from an earlier run may be of a product the game has not listed this time; its id
    // alone is then enough to build one.
    auto product = known ? MakeProduct(known->definition) : MakeProduct(ProductDefinition{purchase.productId, {}, {}});
    // If the product is no longer sold, nothing is reported and the purchase stays open.
    if (!listener || !product) return;
    product->transactionID = purchase.transactionId;
    // Only a paid purchase carries a receipt, so a deferred one gets its receipt when it is
    // reported again after PayDeferred.
    if (!purchase.deferred) product->receipt = SignedReceipt(m_StoreKey, purchase.productId, purchase.transactionId);
    listener->ProcessPurchase(product);
}

// Matches by transaction, not by product id; a transaction that is not open, such as a confirmed
// one, counts as not deferred.
bool PhoneBilling::IsPurchasedProductDeferred(const Engine::Ref<StoreProduct>& product) const {
    for (const auto& purchase : m_Open)
        if (purchase.transactionId == product->transactionID) return purchase.deferred;
    return false;
}

// Pays the oldest deferred purchase of the product and leaves further ones waiting. The
// transaction id stays the same.
void PhoneBilling::PayDeferred(const std::string& productId) {
    for (auto& purchase : m_Open)
        if (purchase.productId == productId && purchase.deferred) {
            purchase.deferred = false;
            Save();
            // The lambda captures a copy of the entry, so it does not depend on m_Open staying
            // unchanged until it runs.
            PhoneLater(this, [this, purchase] { Report(purchase); }).Forget();
            return;
        }
}

// Matching by transaction lets two open purchases of one product be confirmed separately. An
// unknown transaction removes nothing.
void PhoneBilling::ConfirmPendingPurchase(const Engine::Ref<StoreProduct>& product) {
    std::erase_if(m_Open,
                  [&](const OpenPurchase& purchase) { return purchase.transactionId == product->transactionID; });
    Save();
}

void PhoneBilling::FetchAdditionalProducts(Tarnwick::Core::ProductDefinitionSet products, FetchSucceeded succeeded,
                                           FetchFailed failed) {
    // Taken at the call and not in the delayed step, so the failure belongs to this fetch even if
    // another one follows at once.
    const bool fails = std::exchange(m_FailNextFetch, false);
    PhoneLater(this, [this, products, succeeded, failed, fails] {
        if (fails) {
            failed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        for (const auto& definition : products) AddToCatalogue(definition);
        // Success is reported even when some of the products are not sold; the caller finds those
        // missing through WithID.
        succeeded();
    }).Forget();
}

// Ids come in the order of purchase, and a product with two open purchases appears twice.
std::vector<std::string> PhoneBilling::openPurchases() const {
    std::vector<std::string> ids;
    for (const auto& purchase : m_Open) ids.push_back(purchase.productId);
    return ids;
}

bool PhoneBilling::awaitsConfirmation() const {
    return std::ranges::any_of(m_Open, [](const OpenPurchase& purchase) { return !purchase.deferred; });
}

// Without a kept state the store starts with no open purchases. An error while reading is logged
// and does not leave the constructor; entries read before it are kept.
void PhoneBilling::Load() {
    try {
        const auto kept = PhoneState::Read(m_StateFile);
        if (!kept) return;
        const auto& state = *kept;
        const auto member = &PhoneState::Member;
        for (const auto& item : member(state, "open").items())
            m_Open.push_back(OpenPurchase{member(item, "id").AsString(), member(item, "transaction").AsString(),
                                          member(item, "deferred").AsBool()});
    } catch (const std::exception& error) {
        Engine::Log::Error("#Phone# the store's purchases could not be read: {}", error.what());
    }
}

// Writes the whole list anew each time. The key names must match those that Load reads.
void PhoneBilling::Save() const {
    auto state = Engine::Json::Object();
    auto& open = state["open"] = Engine::Json::Array();
    for (const auto& purchase : m_Open) {
        auto item = Engine::Json::Object();
        item["id"] = purchase.productId;
        item["transaction"] = purchase.transactionId;
        item["deferred"] = purchase.deferred;
        open.Add(std::move(item));
    }
    PhoneState::Write(m_StateFile, state);
}

}  // namespace Kelvo::Local
