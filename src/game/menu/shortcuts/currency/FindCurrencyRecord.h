#pragma once
#include <functional>

#include "game/menu/shortcuts/ShortcutLocationButtonGUI.h"

namespace Kelvo {

class CurrencyShortcutLocation;

/// One row of the find-currency dialog: the card rows' button, showing a place that gives the missing currency.
class FindCurrencyRecord : public ShortcutLocationButtonGUI {
public:
    using ShortcutLocationClick = std::function<void(const Engine::Ref<CurrencyShortcutLocation>&)>;

    static void Describe(Engine::Type<FindCurrencyRecord>& type) {
        type.Name("Kelvo::FindCurrencyRecord").Base<ShortcutLocationButtonGUI>();
    }
    /// Draws the place and binds the press to it, replacing any earlier binding.
    void Initialize(Engine::Ref<CurrencyShortcutLocation> location, ShortcutLocationClick click);
};

}  // namespace Kelvo
