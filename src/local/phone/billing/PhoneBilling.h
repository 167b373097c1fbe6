#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/server/purchases/IBillingService.h"
#include "local/phone/billing/StoreCatalogue.h"

namespace Kelvo::Local {

/// How the player answers the store's payment sheet.
enum class PurchaseAnswer { Pay, Cancel, Decline, Defer };

/// The phone's store: it sells the products of its catalogue, answers on a later frame, and keeps every purchase
/// open, in a file, until the game confirms it, so that an unconfirmed one is reported again at the next start.
/// A deferred purchase waits until `PayDeferred`. Receipts are signed with the store key that the game server
/// checks them with. A script chooses the answers and can make the start or a fetch fail.
class PhoneBilling : public Engine::Object, public Tarnwick::Core::IBillingService {
public:
    PhoneBilling(std::vector<StoreCatalogueEntry> catalogue, std::string storeKey, std::filesystem::path stateFile);

    std::string appStore() const override { return "GooglePlay"; }
    void Initialize(Engine::Weak<Tarnwick::Core::IStoreListener> listener,
                    std::vector<Tarnwick::Core::ProductDefinition> catalogue) override;
    std::vector<Engine::Ref<Tarnwick::Core::StoreProduct>> products() const override { return m_Products; }
    Engine::Ref<Tarnwick::Core::StoreProduct> WithID(const std::string& id) const override;
    void InitiatePurchase(const Engine::Ref<Tarnwick::Core::StoreProduct>& product) override;
    void ConfirmPendingPurchase(const Engine::Ref<Tarnwick::Core::StoreProduct>& product) override;
    void FetchAdditionalProducts(Tarnwick::Core::ProductDefinitionSet products, FetchSucceeded succeeded,
                                 FetchFailed failed) override;
    bool IsPurchasedProductDeferred(const Engine::Ref<Tarnwick::Core::StoreProduct>& product) const override;

    /// How the next payment sheet is answered, without waiting for the player.
    void SetNextAnswer(PurchaseAnswer answer) { m_NextAnswer = answer; }
    /// Payment sheets wait for `AnswerSheet` unless a script answered them ahead; otherwise they are paid.
    void SetWaitForPlayer(bool wait) { m_WaitForPlayer = wait; }
    /// The product whose payment sheet waits for the player, or none.
    const Engine::Ref<Tarnwick::Core::StoreProduct>& openSheet() const { return m_OpenSheet; }
    void AnswerSheet(PurchaseAnswer answer);
    /// The next `count` starts fail with this reason.
    void FailNextStarts(int count, Tarnwick::Core::InitializationFailureReason reason) {
        m_StartFailures = count;
        m_StartFailure = reason;
    }
    void FailNextFetch() { m_FailNextFetch = true; }
    /// Pays the deferred purchase of a product; the store reports it again on a later frame.
    void PayDeferred(const std::string& productId);
    /// The purchases still open at the store, by product id.
    std::vector<std::string> openPurchases() const;
    /// Whether a paid purchase is open, not yet confirmed by the game: the next start reports it again, and the game
    /// grants it then. A deferred one waits for its payment, whatever the game does.
    bool awaitsConfirmation() const;
    /// The receipt a payment of this product in this transaction carries.
    static std::string SignedReceipt(const std::string& key, const std::string& productId,
                                     const std::string& transactionId);

private:
    struct OpenPurchase {
        std::string productId;
        std::string transactionId;
        bool deferred = false;
    };

    void Start(std::vector<Tarnwick::Core::ProductDefinition> catalogue);
    static std::string NewTransactionId();
    void Answer(Engine::Ref<Tarnwick::Core::StoreProduct> product, PurchaseAnswer answer);
    void Report(const OpenPurchase& purchase);
    Engine::Ref<Tarnwick::Core::StoreProduct> MakeProduct(const Tarnwick::Core::ProductDefinition& definition) const;
    const StoreCatalogueEntry* Sold(const std::string& id) const;
    void AddToCatalogue(const Tarnwick::Core::ProductDefinition& definition);
    void Load();
    void Save() const;

    std::vector<StoreCatalogueEntry> m_Catalogue;
    std::string m_StoreKey;
    std::filesystem::path m_StateFile;
    Engine::Weak<Tarnwick::Core::IStoreListener> m_Listener;
    std::vector<Engine::Ref<Tarnwick::Core::StoreProduct>> m_Products;
    std::vector<OpenPurchase> m_Open;
    std::optional<PurchaseAnswer> m_NextAnswer;
    bool m_WaitForPlayer = false;
    Engine::Ref<Tarnwick::Core::StoreProduct> m_OpenSheet;
    int m_StartFailures = 0;
    Tarnwick::Core::InitializationFailureReason m_StartFailure{};
    bool m_FailNextFetch = false;
};

}  // namespace Kelvo::Local
