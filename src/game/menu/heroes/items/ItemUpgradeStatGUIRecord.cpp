/*
 * Writes the old and new value of an upgraded statistic as text and hands both to the level-up row
 * it derives from. Each Initialize overload uses the static formatter for its number type, and
 * these formatters need no row, only the value, the format and an optional localization.
 */
#include "game/menu/heroes/items/ItemUpgradeStatGUIRecord.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

KELVO_REGISTER(ItemUpgradeStatGUIRecord);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
using Localization = Engine::Ref<Tarnwick::Core::LocalizationModule>;

// Without a localization the value stands alone, with no unit.
std::string Filled(const Localization& localization, const char* id, const std::string& value) {
    return localization ? localization->LocalizeFormat(id, {value}) : value;
}
}  // namespace

std::string ItemUpgradeStatGUIRecord::FormatInt(int value, StatFormatting format, const Localization& localization) {
    switch (format) {
        case StatFormatting::Multiply:
            return "x" + Format::Format(value);
        case StatFormatting::Percent:
            // An integer percentage is in whole percents already: 25 is written as 25%.
            return Format::Format(value) + "%";
        case StatFormatting::Seconds:
            return Filled(localization, "ID_XSecondsShort", Format::Format(value));
        case StatFormatting::PerSecond:
            return Filled(localization, "ID_XPerSecondsShort", Format::Format(value));
        case StatFormatting::Classic:
            break;
    }
    return Format::Format(value);
}

std::string ItemUpgradeStatGUIRecord::FormatFloat(float value, StatFormatting format,
                                                  const Localization& localization) {
    switch (format) {
        case StatFormatting::Multiply:
            return "x" + Format::Format(value);
        case StatFormatting::Percent:
            // A float percentage is a fraction of one: 0.125 becomes 12.5 before it is rounded and
            // given its sign.
            return Format::FormatFloatRound1(value * 100) + "%";
        case StatFormatting::Seconds:
            return Filled(localization, "ID_XSecondsShort", Format::FormatRoundTwoDecimals(value));
        case StatFormatting::PerSecond:
            return Filled(localization, "ID_XPerSecondsShort", Format::FormatRoundTwoDecimals(value));
        // Classic leaves the switch for the plain number below, as would a value outside the
        // enumeration.
        case StatFormatting::Classic:
            break;
    }
    return Format::Format(value);
}

// Moves only the right anchor, to the middle of the parent, and keeps the vertical one. A row
// without a name text is left alone.
void ItemUpgradeStatGUIRecord::SetNameAnchor() {
    if (const auto& name = statName()) {
        auto& rect = name->rectTransform();
        rect.SetAnchorMax({0.5f, rect.anchorMax().y});
    }
}

void ItemUpgradeStatGUIRecord::Initialize(const std::string& name, int oldValue, int newValue,
                                          StatFormatting useFormat) {
    SetTexts(name, FormatInt(oldValue, useFormat, m_Localization), FormatInt(newValue, useFormat, m_Localization));
    SetNameAnchor();
}

void ItemUpgradeStatGUIRecord::Initialize(const std::string& name, float oldValue, float newValue,
                                          StatFormatting useFormat) {
    SetTexts(name, FormatFloat(oldValue, useFormat, m_Localization), FormatFloat(newValue, useFormat, m_Localization));
    SetNameAnchor();
}

}  // namespace Kelvo
