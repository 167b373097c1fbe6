/*
 * Defines the header's currency counters as thin classes over shared bases. Each class hands a
 * CurrencyType to its base constructor and, in Describe, binds its own field names to inherited
 * members such as m_Button and m_Text; the behaviour lies in the bases. Gold, the exchange
 * currency and the offline counter are written out, while the rest come from two macros that also
 * pass a RewardType. Both macros are undefined after their last use, so they do not leak into
 * files that include this header.
 */
#pragma once
#include "game/menu/header/HeaderWalletCurrencyGui.h"

namespace Kelvo {

/// Gold: a tap opens the exchange shop.
class HeaderSoftGui : public HeaderShopCurrencyGui {
public:
    // The described names differ from the members: "m_SoftButton" is the inherited m_Button.
    // Renaming the member leaves the described name as it is.
    static void Describe(Engine::Type<HeaderSoftGui>& type) {
        type.Name("Kelvo::HeaderSoftGui")
            .Base<HeaderShopCurrencyGui>()
            .Field("m_SoftButton", &HeaderSoftGui::m_Button)
            .Field("m_SoftCurrency", &HeaderSoftGui::m_Text);
    }
    // The currency is fixed by the class, so the scene has no choice to make here.
    HeaderSoftGui() : HeaderShopCurrencyGui(CurrencyType::Soft) {}
};

/// The exchange currency: a tap opens the gold shop.
class HeaderHardGui : public HeaderShopCurrencyGui {
public:
    static void Describe(Engine::Type<HeaderHardGui>& type) {
        type.Name("Kelvo::HeaderHardGui")
            .Base<HeaderShopCurrencyGui>()
            .Field("m_HardButton", &HeaderHardGui::m_Button)
            .Field("m_HardCurrency", &HeaderHardGui::m_Text);
    }
    HeaderHardGui() : HeaderShopCurrencyGui(CurrencyType::Hard) {}
};

/// Any balance the scene names, for the offline header: no button.
class HeaderOfflineCurrencyGui : public HeaderWalletCurrencyGui {
public:
    // Binds the text alone, as this counter has no button.
    static void Describe(Engine::Type<HeaderOfflineCurrencyGui>& type) {
        type.Name("Kelvo::HeaderOfflineCurrencyGui")
            .Base<HeaderWalletCurrencyGui>()
            .Field("m_CurrencyText", &HeaderOfflineCurrencyGui::m_Text);
    }
    // Soft is only what the base receives at construction; the override below answers with
    // m_CurrencyType.
    HeaderOfflineCurrencyGui() : HeaderWalletCurrencyGui(CurrencyType::Soft) {}

private:
    // Overridden so that the balance comes from a field of the object and not from the class. One
    // class can thus serve several offline counters, each with its own currency.
    CurrencyType currency() const override { return m_CurrencyType; }
};

// The counters of the mode currencies differ only in the balance they follow and the reward they describe.
#define KELVO_HEADER_SPECIAL_CURRENCY(Class, Currency, Reward, ButtonField, TextField)    \
    class Class : public HeaderSpecialCurrencyGui {                                       \
    public:                                                                               \
        static void Describe(Engine::Type<Class>& type) {                                 \
            type.Name("Kelvo::" #Class)                                                   \
                .Base<HeaderSpecialCurrencyGui>()                                         \
                .Field(ButtonField, &Class::m_Button)                                     \
                .Field(TextField, &Class::m_Text);                                        \
        }                                                                                 \
        Class() : HeaderSpecialCurrencyGui(CurrencyType::Currency, RewardType::Reward) {} \
    }

// Expands to a class described as "Kelvo::HeaderQuickWinTicketGui" that passes
// CurrencyType::QuickWinTicket and RewardType::QuickWinTicket to its base. The second and third
// arguments are bare enumerator names, as the macro puts the enum in front. The macro ends at the
// closing brace, so the semicolon has to come from each use.
KELVO_HEADER_SPECIAL_CURRENCY(HeaderQuickWinTicketGui, QuickWinTicket, QuickWinTicket, "m_QuickWinTicketButton",
                              "m_QuickWinTickets");
// The last two arguments are free strings that the compiler does not check against the class name,
// so a slip in them still builds.
KELVO_HEADER_SPECIAL_CURRENCY(HeaderDarkZoneTokenGui, DarkZoneToken, DarkZoneToken, "m_DarkZoneTokensButton",
                              "m_DarkZoneTokensCurrency");
KELVO_HEADER_SPECIAL_CURRENCY(HeaderArenaTicketGui, ArenaTicket, ArenaTicket, "m_ArenaTicketButton", "m_ArenaTickets");
KELVO_HEADER_SPECIAL_CURRENCY(HeaderArenaTokenGui, ArenaToken, ArenaToken, "m_ArenaTokensButton",
                              "m_ArenaTokensCurrency");
KELVO_HEADER_SPECIAL_CURRENCY(HeaderAllianceTokenGui, AllianceToken, AllianceToken, "m_AllianceTokensButton",
                              "m_AllianceTokensCurrency");

// The event tokens' counters also name the image their cycle's look goes on.
#define KELVO_HEADER_EVENT_TOKEN(Class, Currency, Reward, ButtonField, ImageField, TextField) \
    class Class : public HeaderEventTokenGui {                                                \
    public:                                                                                   \
        static void Describe(Engine::Type<Class>& type) {                                     \
            type.Name("Kelvo::" #Class)                                                       \
                .Base<HeaderEventTokenGui>()                                                  \
                .Field(ButtonField, &Class::m_Button)                                         \
                .Field(ImageField, &Class::m_TokenImage)                                      \
                .Field(TextField, &Class::m_Text);                                            \
        }                                                                                     \
        Class() : HeaderEventTokenGui(CurrencyType::Currency, RewardType::Reward) {}          \
    }

// The currency and the reward are separate enums with their own spelling: PrimaryEventToken here
// goes with EventPrimaryTokens. Copying one name into the other argument would not compile unless
// that enum has it too.
KELVO_HEADER_EVENT_TOKEN(HeaderPrimaryEventTokenGui, PrimaryEventToken, EventPrimaryTokens,
                         "m_PrimaryEventTokensButton", "m_PrimaryEventTokenImage", "m_PrimaryEventTokensCurrency");
// Same pattern as the primary token; the image name comes before the text name, and swapping the
// two would bind each name to the wrong member.
KELVO_HEADER_EVENT_TOKEN(HeaderSecondaryEventTokenGui, SecondaryEventToken, EventSecondaryTokens,
                         "m_SecondaryEventTokensButton", "m_SecondaryEventTokenImage",
                         "m_SecondaryEventTokensCurrency");

#undef KELVO_HEADER_EVENT_TOKEN

// Back to the first macro, which therefore has to stay defined past the event tokens.
KELVO_HEADER_SPECIAL_CURRENCY(HeaderDarkZoneStimulationPackGui, DarkZoneStimulationPack, DarkZoneStimulationPack,
                              "m_DarkZoneStimulationPackButton", "m_DarkZoneStimulationPacks");
KELVO_HEADER_SPECIAL_CURRENCY(HeaderRaidStimulationPackGui, RaidStimulationPack, RaidStimulationPack,
                              "m_RaidStimulationPackButton", "m_RaidStimulationPacks");
KELVO_HEADER_SPECIAL_CURRENCY(HeaderVersusTokenGui, VersusToken, VersusToken, "m_VersusTokensButton",
                              "m_VersusTokensCurrency");
// The text is named "m_IntelText" here, so the described names follow no single pattern and cannot
// be derived from the class name.
KELVO_HEADER_SPECIAL_CURRENCY(HeaderIntelGui, Intel, Intel, "m_IntelButton", "m_IntelText");
KELVO_HEADER_SPECIAL_CURRENCY(HeaderTitanStimulationPackGui, TitanStimulationPack, TitanStimulationPack,
                              "m_TitanStimulationPackButton", "m_TitanStimulationPacks");
// The currency is plural and the reward singular, two different enumerators that must not be
// evened out.
KELVO_HEADER_SPECIAL_CURRENCY(HeaderAbyssalZoneTicketsGui, AbyssalZoneTickets, AbyssalZoneTicket,
                              "m_AbyssalZoneTicketButton", "m_AbyssalZoneTickets");

#undef KELVO_HEADER_SPECIAL_CURRENCY

}  // namespace Kelvo
