#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"

namespace Kelvo {

/// A currency place of a feature that the card finder lists too (a calendar, a crate, a store, a daily op, ...): it
/// is drawn and opened as the card finder's place of the same feature, which it holds, and sorts in the currency
/// finder's own order. A kind overrides what its button shows differently.
template <class TPlace>
class SharedPlaceCurrencyShortcutLocation : public CurrencyShortcutLocation {
public:
    SharedPlaceCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                        Engine::Ref<TPlace> place, int32_t sortingNumber)
        : m_Localization(std::move(localization)), m_Place(std::move(place)) {
        SetSortingNumber(sortingNumber);
    }

    /// The card finder's place, which a press opens.
    const Engine::Ref<TPlace>& place() const { return m_Place; }

    bool fullAlpha() const override { return m_Place->fullAlpha(); }
    Engine::Color glowColor() const override { return m_Place->glowColor(); }
    std::string spriteName() const override { return m_Place->spriteName(); }
    Engine::Color iconColor() const override { return m_Place->iconColor(); }
    bool hasFactionIcon() const override { return m_Place->hasFactionIcon(); }
    std::string factionIconSpriteName() const override { return m_Place->factionIconSpriteName(); }
    std::string iconText() const override { return m_Place->iconText(); }
    bool hasExpireTime() const override { return m_Place->hasExpireTime(); }
    int32_t remainingSeconds() const override { return m_Place->remainingSeconds(); }
    std::string timeLocalizationId() const override { return m_Place->timeLocalizationId(); }
    bool hasAmountText() const override { return m_Place->hasAmountText(); }
    std::string amountText() const override { return m_Place->amountText(); }
    bool showClick() const override { return m_Place->showClick(); }
    bool showLock() const override { return m_Place->showLock(); }
    std::string mainText() const override {
        return m_Localization ? m_Place->Title(*m_Localization).value_or(std::string()) : std::string();
    }

protected:
    const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization() const { return m_Localization; }

private:
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<TPlace> m_Place;
};

}  // namespace Kelvo
