#pragma once
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Kelvo::Local {

/// A product as the phone's store sells it.
struct StoreCatalogueEntry {
    static void Describe(Engine::Type<StoreCatalogueEntry>& type) {
        type.Name("Kelvo::Local::StoreCatalogueEntry")
            .Field("id", &StoreCatalogueEntry::id)
            .Field("title", &StoreCatalogueEntry::title)
            .Field("price", &StoreCatalogueEntry::price)
            .Field("priceText", &StoreCatalogueEntry::priceText)
            .Field("currency", &StoreCatalogueEntry::currency);
    }
    std::string id;
    std::string title;
    double price = 0;
    std::string priceText;
    std::string currency = "EUR";
};

/// Everything the phone's store sells, with titles and prices: a definition asset.
class StoreCatalogue : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<StoreCatalogue>& type) {
        type.Name("Kelvo::Local::StoreCatalogue")
            .Base<Engine::DataAsset>()
            .Field("products", &StoreCatalogue::products);
    }
    std::vector<StoreCatalogueEntry> products;
};

}  // namespace Kelvo::Local
