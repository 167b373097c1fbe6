/*
 * Turns the billing service's failure codes into fixed names that match their enumerators. The
 * returned texts are string literals, so callers may keep the pointers and must not free them.
 */
#include "framework/server/purchases/IBillingService.h"

namespace Tarnwick::Core {

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a number outside the enum, such as 3 cast to the type. The switch has no
    // default, which lets a compiler warn when a new enumerator lacks a case.
    return "Unknown";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // A code above 7 ends here and reads the same as the real `Unknown`, so a caller never gets a
    // null pointer.
    return "Unknown";
}

}  // namespace Tarnwick::Core
