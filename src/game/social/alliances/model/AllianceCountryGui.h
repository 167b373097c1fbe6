#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// The look of a country an alliance comes from: its flag.
class AllianceCountryDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AllianceCountryDefinition>& type) {
        type.Name("Kelvo::AllianceCountryDefinition")
            .Base<Engine::DataAsset>()
            .Field("countryTexture", &AllianceCountryDefinition::countryTexture);
    }
    std::string countryTexture;
};

/// The countries alliances come from, one definition a country, named by its code ("de"); "noflag" stands for a
/// country without a flag of its own.
class AllianceCountryGui {
public:
    static constexpr const char* kFolder = "definitions/Countries/";
    static constexpr const char* noFlag = "noflag";
    /// The country's definition; the "noflag" one for a code without one.
    static Engine::Ref<AllianceCountryDefinition> GetDefinition(const std::string& countryCode);
    static std::string GetTexture(const std::string& countryCode);
    /// Every country's code, "noflag" first.
    static std::vector<std::string> GetCountries();
};

}  // namespace Kelvo
