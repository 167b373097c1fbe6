/*
 * Builds item statistics and turns their numbers into display text. The public factories differ in
 * the format they pass to CreateIntOf or CreateFloatOf, which fill either the integer pair or the
 * float pair. That format then steers the rest: value() and increase() choose a formatter by it,
 * with FloatText shared by the float formats, and type() maps it to the kind of animation.
 * increase() asks hasIncrease() first, so a level without a change gives an empty text instead of
 * a formatted zero.
 */
#include "game/model/items/ItemStatistic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

// Fills only the integer pair; the floats keep their 0 defaults. The format is not checked, so it
// must be one for which isInt() holds, or hasIncrease() and value() would read the unset float
// pair.
Engine::Ref<ItemStatistic> ItemStatistic::CreateIntOf(Format format, std::string nameId, int32_t current, int32_t next,
                                                      Localization localization) {
    auto statistic = Engine::New<ItemStatistic>();
    statistic->m_NameId = std::move(nameId);
    statistic->m_Format = format;
    statistic->m_CurrentInt = current;
    statistic->m_NextInt = next;
    statistic->m_Localization = std::move(localization);
    return statistic;
}

// The float counterpart. With an integer format, value() would print m_CurrentInt, which stays 0
// here.
Engine::Ref<ItemStatistic> ItemStatistic::CreateFloatOf(Format format, std::string nameId, float current, float next,
                                                        Localization localization) {
    auto statistic = Engine::New<ItemStatistic>();
    statistic->m_NameId = std::move(nameId);
    statistic->m_Format = format;
    statistic->m_CurrentFloat = current;
    statistic->m_NextFloat = next;
    statistic->m_Localization = std::move(localization);
    return statistic;
}

Engine::Ref<ItemStatistic> ItemStatistic::CreateInt(std::string nameId, int32_t current, int32_t next,
                                                    Localization localization) {
    return CreateIntOf(Format::Int, std::move(nameId), current, next, std::move(localization));
}

Engine::Ref<ItemStatistic> ItemStatistic::CreateIntPercent(std::string nameId, int32_t current, int32_t next,
                                                           Localization localization) {
    return CreateIntOf(Format::IntPercent, std::move(nameId), current, next, std::move(localization));
}

Engine::Ref<ItemStatistic> ItemStatistic::CreateFloat(std::string nameId, float current, float next,
                                                      Localization localization) {
    return CreateFloatOf(Format::Float, std::move(nameId), current, next, std::move(localization));
}

Engine::Ref<ItemStatistic> ItemStatistic::CreateFloatRateOfFire(std::string nameId, float current, float next,
                                                                Localization localization) {
    return CreateFloatOf(Format::FloatRateOfFire, std::move(nameId), current, next, std::move(localization));
}

Engine::Ref<ItemStatistic> ItemStatistic::CreateFloatSeconds(std::string nameId, float current, float next,
                                                             Localization localization) {
    return CreateFloatOf(Format::FloatSeconds, std::move(nameId), current, next, std::move(localization));
}

Engine::Ref<ItemStatistic> ItemStatistic::CreateFloatX(std::string nameId, float current, float next,
                                                       Localization localization) {
    return CreateFloatOf(Format::FloatX, std::move(nameId), current, next, std::move(localization));
}

Engine::Ref<ItemStatistic> ItemStatistic::CreateFloatRoundedSignPercent(std::string nameId, float current, float next,
                                                                        Localization localization) {
    return CreateFloatOf(Format::FloatRoundedSignPercent, std::move(nameId), current, next, std::move(localization));
}

Engine::Ref<ItemStatistic> ItemStatistic::CreateFloatPercent(std::string nameId, float current, float next,
                                                             Localization localization) {
    return CreateFloatOf(Format::FloatPercent, std::move(nameId), current, next, std::move(localization));
}

std::string ItemStatistic::localizedName() const { return m_Localization->Localize(m_NameId); }

bool ItemStatistic::hasIncrease() const {
    // Integers must rise strictly: 10 to 12 gives 2 and counts, 12 to 10 gives -2 and does not.
    // The subtraction is plain int32_t arithmetic, so the gap between the two values has to fit
    // that type.
    if (isInt()) return m_NextInt - m_CurrentInt > 0;
    const float change = std::fabs(m_NextFloat - m_CurrentFloat);
    // The relative part is a millionth of the change itself, so the fixed floor of 8 denormal
    // steps (about 1.1e-44) is what decides. From 2.5 to 2.5 the change 0 lies below the floor: no
    // increase. From 3 to 2.5 the change 0.5 stands against 5e-7 and counts. Without the floor, 0
    // < 0 would be false and equal values would pass as an increase.
    const float tolerance = std::max(1e-6f * change, 8.0f * std::numeric_limits<float>::denorm_min());
    return !(change < tolerance);
}

// Serves value() with signed_ false and increase() with signed_ true. The text is prepared up
// front, but the two percent formats ignore it and format the number themselves.
std::string ItemStatistic::FloatText(float number, bool signed_) const {
    const std::string text =
        signed_ ? NumberFormatting::FormatSignedRounded(number) : NumberFormatting::FormatRoundTwoDecimals(number);
    switch (m_Format) {
        case Format::FloatRateOfFire:
            return m_Localization->LocalizeFormat("ID_XPerSecondsShort", {text});
        case Format::FloatSeconds:
            return m_Localization->LocalizeFormat("ID_XSecondsShort", {text});
        case Format::FloatX:
            // Only the plain value carries the x; a change is shown as a signed number alone.
            return signed_ ? text : "x" + text;
        // Value and change go through the same signed formatter, so signed_ makes no difference to
        // this format.
        case Format::FloatRoundedSignPercent:
            return NumberFormatting::FormatSignPercentRounded(number);
        case Format::FloatPercent:
            return signed_ ? NumberFormatting::FormatSignPercentRounded(number)
                           : NumberFormatting::FormatPercent(number);
        // Format::Float needs no decoration. value() and increase() handle the integer formats
        // before they call this method.
        default:
            return text;
    }
}

std::string ItemStatistic::value() const {
    switch (m_Format) {
        case Format::Int:
            return NumberFormatting::Format(m_CurrentInt);
        case Format::IntPercent:
            return NumberFormatting::FormatPercent(m_CurrentInt);
        default:
            return FloatText(m_CurrentFloat, false);
    }
}

std::string ItemStatistic::increase() const {
    if (!hasIncrease()) return {};
    switch (m_Format) {
        case Format::Int:
            return NumberFormatting::FormatSigned(m_NextInt - m_CurrentInt);
        case Format::IntPercent:
            return NumberFormatting::FormatPercentSigned(m_NextInt - m_CurrentInt);
        default:
            // The difference can be negative, since hasIncrease() accepts a falling float: 12 to
            // 10.5 passes -1.5.
            return FloatText(m_NextFloat - m_CurrentFloat, true);
    }
}

StatFormatting ItemStatistic::type() const {
    switch (m_Format) {
        case Format::Int:
        case Format::Float:
            return StatFormatting::Classic;
        case Format::FloatRateOfFire:
            return StatFormatting::PerSecond;
        case Format::FloatSeconds:
            return StatFormatting::Seconds;
        case Format::FloatX:
            return StatFormatting::Multiply;
        // Collects IntPercent, FloatRoundedSignPercent and FloatPercent. A format added later also
        // becomes Percent unless it gets a case of its own.
        default:
            return StatFormatting::Percent;
    }
}

}  // namespace Kelvo
