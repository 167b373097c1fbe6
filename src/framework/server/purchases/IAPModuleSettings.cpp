/*
 * Holds the game's product registrations in three lists and turns them into definitions for the
 * billing service. The add methods fill the lists, turning away an entry that shares an id with an
 * earlier one in the same list, and the lookups return the first match. From there
 * `GetConfigurationBuilder` makes the catalogue for the start, while `AddProductToBuilder` makes
 * one definition at a time for a later fetch. The id list behind `ids()` is built on demand and
 * dropped by `Clear`, so registration belongs before the first read.
 */
#include "framework/server/purchases/IAPModuleSettings.h"

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"

namespace Tarnwick::Core {

KELVO_REGISTER(IAPModuleSettings);

void Describe(Engine::EnumType<IAPProductType>& type) {
    KELVO_ENUM_VALUES(type, IAPProductType, Consumable, Subscription, NonConsumable);
}

namespace {

// One matching id is enough: entries with different `id` values still clash when their
// `googleStoreId` is the same.
bool SharesAnId(const IAPModuleSettingsID& entry, const std::vector<IAPModuleSettingsID>& list) {
    for (const auto& other : list)
        if (other.id == entry.id || other.appleStoreId == entry.appleStoreId ||
            other.googleStoreId == entry.googleStoreId)
            return true;
    return false;
}

/// Two entries that share an id would make a paid purchase ambiguous, so the later one is refused.
void AddUnlessShared(std::vector<IAPModuleSettingsID>& list, const IAPModuleSettingsID& entry, const char* refusal) {
    if (!SharesAnId(entry, list)) {
        list.push_back(entry);
        return;
    }
    Engine::Log::Error("{}\n{}", refusal, Engine::JsonSerializer::ToText(entry));
}

// The kind comes from the list, not from the entry's `productType`. The two enums number their
// kinds differently, so a cast between them would be wrong: a subscription is 1 in
// `IAPProductType` but 2 in `StoreProductKind`.
void AddDefinitions(std::vector<ProductDefinition>& catalogue, const std::vector<IAPModuleSettingsID>& list,
                    StoreProductKind kind) {
    for (const auto& entry : list)
        if (entry.fetchOnInit) catalogue.push_back(ProductDefinition{entry.id, kind, entry.StoreIds()});
}

}  // namespace

std::map<std::string, std::string> IAPModuleSettingsID::StoreIds() const {
    std::map<std::string, std::string> ids;
    if (!appleStoreId.empty()) ids["AppleAppStore"] = appleStoreId;
    if (!googleStoreId.empty()) ids["GooglePlay"] = googleStoreId;
    if (!amazonStoreId.empty()) ids["AmazonApps"] = amazonStoreId;
    return ids;
}

void IAPModuleSettings::Clear() {
    nonConsumables.clear();
    consumables.clear();
    subscriptions.clear();
    // Without this reset `ids()` would go on returning the products that were just removed.
    m_IDs.reset();
}

void IAPModuleSettings::AddConsumable(const IAPModuleSettingsID& entry) {
    AddUnlessShared(consumables, entry,
                    "#IAP# Two consumables are sharing an id. When purchase succeeds, we won't know which of the "
                    "products the player purchased. Ignoring.");
}

void IAPModuleSettings::AddSubscription(const IAPModuleSettingsID& entry) {
    AddUnlessShared(subscriptions, entry,
                    "#IAP# Two subscriptions are sharing an id. When purchase succeeds, we won't know which of the "
                    "products the player purchased. Ignoring.");
}

void IAPModuleSettings::AddNonConsumable(const IAPModuleSettingsID& entry) {
    AddUnlessShared(nonConsumables, entry,
                    "#IAP# Two non-consumables are sharing an id. When purchase succeeds, we won't know which of the "
                    "products the player purchased. Ignoring.");
}

const std::vector<std::string>& IAPModuleSettings::ids() {
    // The cache is filled once, so an entry added after the first read does not show up until
    // `Clear` has run and the ids are read again.
    if (!m_IDs) {
        m_IDs.emplace();
        for (const auto* list : {&nonConsumables, &consumables, &subscriptions})
            for (const auto& entry : *list) m_IDs->push_back(entry.id);
    }
    return *m_IDs;
}

// The pointer leads into the list itself, so it must not be kept across an add, which may move the
// entries, or across `Clear`.
const IAPModuleSettingsID* IAPModuleSettings::GetID(const std::string& id,
                                                    const std::vector<IAPModuleSettingsID>& list) {
    for (const auto& entry : list)
        if (entry.id == id) return &entry;
    return nullptr;
}

const IAPModuleSettingsID* IAPModuleSettings::Find(const std::string& id) const {
    // This order settles which entry answers when an id stands in more than one list: the
    // non-consumable comes before the others.
    for (const auto* list : {&nonConsumables, &consumables, &subscriptions})
        if (const auto* entry = GetID(id, *list)) return entry;
    return nullptr;
}

bool IAPModuleSettings::IsValidId(const std::string& id) const { return Find(id) != nullptr; }

bool IAPModuleSettings::IsValidFetchOnInitId(const std::string& id) const {
    const auto* entry = Find(id);
    // False covers two cases: an unknown id, and a known product that is left out of the start
    // catalogue.
    return entry && entry->fetchOnInit;
}

std::vector<ProductDefinition> IAPModuleSettings::GetConfigurationBuilder() const {
    std::vector<ProductDefinition> catalogue;
    AddDefinitions(catalogue, nonConsumables, StoreProductKind::NonConsumable);
    AddDefinitions(catalogue, consumables, StoreProductKind::Consumable);
    AddDefinitions(catalogue, subscriptions, StoreProductKind::Subscription);
    return catalogue;
}

bool IAPModuleSettings::AddProductToBuilder(const std::string& productId, ProductDefinitionSet& set) const {
    const std::pair<const std::vector<IAPModuleSettingsID>*, StoreProductKind> lists[] = {
        {&consumables, StoreProductKind::Consumable},
        {&nonConsumables, StoreProductKind::NonConsumable},
        {&subscriptions, StoreProductKind::Subscription}};
    for (const auto& [list, kind] : lists)
        if (const auto* entry = GetID(productId, *list)) {
            // The set compares definitions by id alone, so when the id is already in it the
            // earlier definition stays and the result is still true.
            set.insert(ProductDefinition{entry->id, kind, entry->StoreIds()});
            return true;
        }
    return false;
}

}  // namespace Tarnwick::Core
