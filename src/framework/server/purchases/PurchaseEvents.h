#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Type.h"
#include "engine/tasks/Completion.h"
#include "framework/server/purchases/IBillingService.h"

namespace Tarnwick::Core {

/// A purchase the player started is on its way to the store.
class PurchaseProcessingEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<PurchaseProcessingEvent>& type) {
        type.Name("Tarnwick::Core::PurchaseProcessingEvent");
    }
    explicit PurchaseProcessingEvent(Engine::Ref<StoreProduct> value = {}) : product(std::move(value)) {}
    Engine::Ref<StoreProduct> product;
};

/// The store reports a paid product of the game's. It stays open at the store until `ConfirmPurchase(true)`, which
/// every handler of the event must call once.
class PurchaseSucceededEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<PurchaseSucceededEvent>& type) {
        type.Name("Tarnwick::Core::PurchaseSucceededEvent");
    }
    explicit PurchaseSucceededEvent(Engine::Ref<StoreProduct> value = {}, bool restore = false)
        : product(std::move(value)), isRestore(restore) {}

    void ConfirmPurchase(bool isSuccess) { waitForConfirmation.Complete(isSuccess); }

    Engine::Ref<StoreProduct> product;
    Engine::Completion<bool> waitForConfirmation;
    /// Not bought in this run: left open by an earlier one, or paid after a deferral.
    bool isRestore = false;
};

/// The store reports a paid product that the game does not know; it stays open at the store.
class PurchaseProcessingFailedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<PurchaseProcessingFailedEvent>& type) {
        type.Name("Tarnwick::Core::PurchaseProcessingFailedEvent");
    }
    explicit PurchaseProcessingFailedEvent(Engine::Ref<StoreProduct> value = {}) : product(std::move(value)) {}
    Engine::Ref<StoreProduct> product;
};

/// A purchase failed at the store (`reason` is the store's code) or waits for payment (`kDeferred`).
class PurchaseFailedEvent : public Engine::Object {
public:
    static constexpr int32_t kDeferred = -1;

    static void Describe(Engine::Type<PurchaseFailedEvent>& type) { type.Name("Tarnwick::Core::PurchaseFailedEvent"); }
    PurchaseFailedEvent(std::string productId, int32_t code) : id(std::move(productId)), reason(code) {}
    PurchaseFailedEvent(std::string productId, PurchaseFailureReason failure)
        : id(std::move(productId)), reason(static_cast<int32_t>(failure)) {}

    std::string id;
    int32_t reason = 0;
};

}  // namespace Tarnwick::Core
