#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// One item of a crate's reward table: a card id, a nanobot id or "ticket"/"tickets", with the amounts it can drop
/// and their weights. Each separate record drops exactly its amount; the probabilities together drop one amount
/// of their range.
class CrateItemConfigData : public Engine::Object {
public:
    /// An amount and its weight among the crate's rewards.
    class Probability : public Engine::Object {
    public:
        static void Describe(Engine::Type<Probability>& type) {
            type.Name("Kelvo::CrateItemConfigData::Probability")
                .Field("amount", &Probability::amount)
                .Field("weight", &Probability::weight);
        }
        int32_t amount = 0;
        int32_t weight = 0;
    };

    static void Describe(Engine::Type<CrateItemConfigData>& type) {
        type.Name("Kelvo::CrateItemConfigData")
            .Field("rewardId", &CrateItemConfigData::rewardId)
            .Field("separateRecords", &CrateItemConfigData::separateRecords)
            .Field("probabilities", &CrateItemConfigData::probabilities);
    }

    std::string rewardId;
    std::vector<Engine::Ref<Probability>> separateRecords;
    std::vector<Engine::Ref<Probability>> probabilities;
};

}  // namespace Kelvo
