/*
 * Binds one 32-bit amount per currency to the key it has in the data. Keys and members are listed
 * apart, so a new currency needs both a member and a Field line in Describe; with the member
 * alone, the amount has no key to be read or written under.
 */
#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The amounts of every currency the player holds.
class WalletDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<WalletDataRaw>& type) {
        type.Name("Kelvo::WalletDataRaw")
            .IgnoreCase()
            .Field("abyssalTickets", &WalletDataRaw::abyssalTickets)
            .Field("allianceTokens", &WalletDataRaw::allianceTokens)
            .Field("arenaTickets", &WalletDataRaw::arenaTickets)
            .Field("arenaTokens", &WalletDataRaw::arenaTokens)
            .Field("darkZoneStimpacks", &WalletDataRaw::darkZoneStimpacks)
            .Field("darkZoneTokens", &WalletDataRaw::darkZoneTokens)
            .Field("hard", &WalletDataRaw::hard)
            .Field("intels", &WalletDataRaw::intel)
            .Field("primaryEventTokens", &WalletDataRaw::primaryEventTokens)
            .Field("tickets", &WalletDataRaw::quickWinTickets)
            .Field("raidStimpacks", &WalletDataRaw::raidStimpacks)
            .Field("secondaryEventTokens", &WalletDataRaw::secondaryEventTokens)
            .Field("soft", &WalletDataRaw::soft)
            .Field("titanStimpacks", &WalletDataRaw::titanStimpacks)
            .Field("versusTokens", &WalletDataRaw::versusTokens);
    }

    int32_t abyssalTickets = 0;
    int32_t allianceTokens = 0;
    int32_t arenaTickets = 0;
    int32_t arenaTokens = 0;
    int32_t darkZoneStimpacks = 0;
    int32_t darkZoneTokens = 0;
    int32_t hard = 0;
    // The key is "intels", with an s that the member name lacks.
    int32_t intel = 0;
    int32_t primaryEventTokens = 0;
    // Bound to the plain key "tickets"; the abyssal and arena tickets have longer keys of their
    // own, so the short one means this amount alone.
    int32_t quickWinTickets = 0;
    int32_t raidStimpacks = 0;
    int32_t secondaryEventTokens = 0;
    int32_t soft = 0;
    int32_t titanStimpacks = 0;
    int32_t versusTokens = 0;
};

}  // namespace Kelvo
