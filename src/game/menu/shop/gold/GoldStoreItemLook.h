#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// One size of gold pack: its title id, its picture and the most gold it holds.
struct GoldStoreItemDefinition {
    static void Describe(Engine::Type<GoldStoreItemDefinition>& type) {
        type.Name("Kelvo::GoldStoreItemDefinition")
            .Field("localizationId", &GoldStoreItemDefinition::localizationId)
            .Field("sprite", &GoldStoreItemDefinition::sprite)
            .Field("maxGoldValue", &GoldStoreItemDefinition::maxGoldValue);
    }
    std::string localizationId;
    std::string sprite;
    /// Negative: no limit.
    int maxGoldValue = -1;
};

/// How the gold tab pictures and names a pack by its size: the first definition whose limit the pack's gold does
/// not pass.
class GoldStoreItemLook : public Engine::Object {
public:
    static void Describe(Engine::Type<GoldStoreItemLook>& type) {
        type.Name("Kelvo::GoldStoreItemLook").Field("m_ListOfDefinitions", &GoldStoreItemLook::m_ListOfDefinitions);
    }

    /// The title id of a pack of that much gold; empty when no definition fits.
    std::string GetLocalization(int hardCurrency) const;
    /// The picture of a pack of that much gold; empty when no definition fits.
    std::string GetSprite(int hardCurrency) const;

    std::vector<GoldStoreItemDefinition> m_ListOfDefinitions;

private:
    const GoldStoreItemDefinition* Find(int hardCurrency) const;
};

}  // namespace Kelvo
