/*
 * Stands in for the billing store behind the purchase module and records what the module asks of
 * it. Starts, purchases, confirmations and fetches are noted in public fields and nothing is
 * answered by itself: a test calls the module, or the stored fetch callbacks, to play the store's
 * part. Products can be found only after Know has added them.
 */
#pragma once
#include <set>
#include <string>
#include <vector>

#include "framework/server/purchases/IBillingService.h"

namespace PurchasesTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// A store whose catalogue a test fills and whose answers the test gives by calling the module.
class FakeStore : public Engine::Object, public IBillingService {
public:
    std::string appStore() const override { return "GooglePlay"; }
    void Initialize(Engine::Weak<IStoreListener> /*listener*/, std::vector<ProductDefinition> catalogue) override {
        ++starts;
        started = std::move(catalogue);
    }
    std::vector<Ref<StoreProduct>> products() const override { return known; }
    // An unknown id gives an empty Ref, so callers must check the result before using it.
    Ref<StoreProduct> WithID(const std::string& id) const override {
        for (const auto& product : known)
            if (product->definition.id == id) return product;
        return {};
    }
    void InitiatePurchase(const Ref<StoreProduct>& product) override { bought.push_back(product->definition.id); }
    void ConfirmPendingPurchase(const Ref<StoreProduct>& product) override {
        confirmed.push_back(product->definition.id);
    }
    // The callbacks are kept rather than called, so the fetch stays open until a test runs one. A
    // later fetch replaces both.
    void FetchAdditionalProducts(ProductDefinitionSet products, FetchSucceeded succeeded, FetchFailed failed) override {
        fetches.push_back(products);
        onFetched = std::move(succeeded);
        onFetchFailed = std::move(failed);
    }
    bool IsPurchasedProductDeferred(const Ref<StoreProduct>& product) const override {
        return deferred.count(product->definition.id) > 0;
    }

    // Adds a product with the texts the module logs: gold becomes "gold title" at €1.00.
    void Know(const std::string& id) {
        auto product = New<StoreProduct>();
        product->definition.id = id;
        product->metadata = New<ProductMetadata>();
        product->metadata->localizedTitle = id + " title";
        product->metadata->localizedPriceString = "€1.00";
        known.push_back(product);
    }

    int starts = 0;
    std::vector<ProductDefinition> started;
    std::vector<Ref<StoreProduct>> known;
    std::vector<std::string> bought, confirmed;
    std::vector<ProductDefinitionSet> fetches;
    std::set<std::string> deferred;
    FetchSucceeded onFetched;
    FetchFailed onFetchFailed;
};

}  // namespace PurchasesTests
