/*
 * Declares a statistic that holds two numbers together with the format that says how to write
 * them. The Create functions fix the format and store the numbers in the pair of the matching
 * type; no setter changes them later. Readers take either the raw numbers from the accessors or
 * the finished texts from value() and increase(). Code that uses the raw numbers has to ask
 * isInt() first, because the other pair just holds 0.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {
// A forward declaration is enough for the Localization alias below; the .cpp includes the full
// class for its calls.
class LocalizationModule;
}

namespace Kelvo {

/// How the item upgrade dialog animates one statistic.
enum class StatFormatting : int32_t { Classic = 0, Multiply = 1, Percent = 2, Seconds = 3, PerSecond = 4 };

/// One statistic row of an item dialog: a named value at the current level beside the one at the next.
class ItemStatistic : public Engine::Object {
public:
    // Int and IntPercent use the integer pair, the rest the float pair. isInt() lists the integer
    // formats by name, so a new one has to be added there as well.
    enum class Format : int32_t {
        Int = 0,
        IntPercent = 1,
        Float = 2,
        FloatRateOfFire = 3,
        FloatSeconds = 4,
        FloatX = 5,
        FloatRoundedSignPercent = 6,
        FloatPercent = 7,
    };
    using Localization = Engine::Ref<Tarnwick::Core::LocalizationModule>;

    static Engine::Ref<ItemStatistic> CreateInt(std::string nameId, int32_t current, int32_t next,
                                                Localization localization);
    static Engine::Ref<ItemStatistic> CreateIntPercent(std::string nameId, int32_t current, int32_t next,
                                                       Localization localization);
    static Engine::Ref<ItemStatistic> CreateFloat(std::string nameId, float current, float next,
                                                  Localization localization);
    static Engine::Ref<ItemStatistic> CreateFloatRateOfFire(std::string nameId, float current, float next,
                                                            Localization localization);
    static Engine::Ref<ItemStatistic> CreateFloatSeconds(std::string nameId, float current, float next,
                                                         Localization localization);
    static Engine::Ref<ItemStatistic> CreateFloatX(std::string nameId, float current, float next,
                                                   Localization localization);
    // Unlike CreateFloatPercent, this one sends the current value through the signed formatter
    // too, not just the change.
    static Engine::Ref<ItemStatistic> CreateFloatRoundedSignPercent(std::string nameId, float current, float next,
                                                                    Localization localization);
    static Engine::Ref<ItemStatistic> CreateFloatPercent(std::string nameId, float current, float next,
                                                         Localization localization);

    const std::string& nameId() const { return m_NameId; }
    Format format() const { return m_Format; }
    int32_t currentInt() const { return m_CurrentInt; }
    int32_t nextInt() const { return m_NextInt; }
    float currentFloat() const { return m_CurrentFloat; }
    float nextFloat() const { return m_NextFloat; }

    // Translated at each call; the object stores only the id.
    std::string localizedName() const;
    bool isInt() const { return m_Format == Format::Int || m_Format == Format::IntPercent; }
    /// An integer counts only a rise; a float any change that is not vanishingly small, a fall too.
    bool hasIncrease() const;
    std::string value() const;
    /// The change to the next level as text; empty without one.
    std::string increase() const;
    // Coarser than format(): the eight formats fall into five kinds, with Int and Float both
    // Classic.
    StatFormatting type() const;

private:
    static Engine::Ref<ItemStatistic> CreateIntOf(Format format, std::string nameId, int32_t current, int32_t next,
                                                  Localization localization);
    static Engine::Ref<ItemStatistic> CreateFloatOf(Format format, std::string nameId, float current, float next,
                                                    Localization localization);
    std::string FloatText(float number, bool signed_) const;

    // Needed by localizedName() and by the rate of fire and seconds texts; the other formats write
    // their numbers without it.
    Localization m_Localization;
    std::string m_NameId;
    // The default agrees with the zeroed integer pair, so an object not yet filled reads as
    // integer 0 without an increase.
    Format m_Format = Format::Int;
    int32_t m_CurrentInt = 0;
    int32_t m_NextInt = 0;
    float m_CurrentFloat = 0;
    float m_NextFloat = 0;
};

}  // namespace Kelvo
