#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// The look of an alliance emblem: the emblem's picture and the banner it stands on.
class AllianceEmblemDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AllianceEmblemDefinition>& type) {
        type.Name("Kelvo::AllianceEmblemDefinition")
            .Base<Engine::DataAsset>()
            .Field("emblemTexture", &AllianceEmblemDefinition::emblemTexture)
            .Field("bannerTexture", &AllianceEmblemDefinition::bannerTexture);
    }
    std::string emblemTexture;
    std::string bannerTexture;
};

/// The alliance emblems, one definition a number, named by the number with at least three digits ("001").
class AllianceEmblemGui {
public:
    static constexpr const char* kFolder = "definitions/Emblems/";
    /// The emblem's definition; the default emblem's for a number without one.
    static Engine::Ref<AllianceEmblemDefinition> GetDefinition(int32_t emblem);
    static std::string GetTexture(int32_t emblem);
    static std::string GetBanner(int32_t emblem);
    /// Every emblem's number, in the order of their names.
    static std::vector<int32_t> GetEmblems();
    /// The definition's path of a number: "definitions/Emblems/007".
    static std::string PathOf(int32_t emblem);
};

}  // namespace Kelvo
