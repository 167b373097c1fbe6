#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The sequence of offers shown at start-up, and which were shown.
class OfferStartUpDataRaw : public Engine::Object {
public:
    /// One start-up offer that was shown, with the time it had left.
    class HistoryShown : public Engine::Object {
    public:
        static void Describe(Engine::Type<HistoryShown>& type) {
            type.Name("Kelvo::OfferStartUpDataRaw::HistoryShown")
                .IgnoreCase()
                .Field("oId", &HistoryShown::offerId)
                .Field("endTime", &HistoryShown::timeTillEnd);
        }

        bool CompareTo(const HistoryShown& secondData) const {
            return offerId == secondData.offerId && timeTillEnd == secondData.timeTillEnd;
        }

        std::string offerId;
        int32_t timeTillEnd = 0;
    };

    static void Describe(Engine::Type<OfferStartUpDataRaw>& type) {
        type.Name("Kelvo::OfferStartUpDataRaw")
            .IgnoreCase()
            .Field("p", &OfferStartUpDataRaw::pointer)
            .Field("offers", &OfferStartUpDataRaw::offerList)
            .Field("history", &OfferStartUpDataRaw::history);
    }

    /// True when both hold the same start-up state: pointer, offers and history, in order.
    bool CompareTo(const OfferStartUpDataRaw& secondData) const;

    std::string pointer;
    std::vector<std::string> offerList;
    std::vector<Engine::Ref<OfferStartUpDataRaw::HistoryShown>> history;
};

}  // namespace Kelvo
