/*
 * Lets the base row draw a currency place and, on a press, hands that place back to the caller in
 * its currency type.
 */
#include "game/menu/shortcuts/currency/FindCurrencyRecord.h"

#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"

namespace Kelvo {

KELVO_REGISTER(FindCurrencyRecord);

void FindCurrencyRecord::Initialize(Engine::Ref<CurrencyShortcutLocation> location, ShortcutLocationClick click) {
    ShortcutLocationButtonGUI::Initialize(location,
                                          [click = std::move(click)](const Engine::Ref<ShortcutLocation>& shown) {
                                              // Calling an empty std::function would throw, so the
                                              // press does nothing then.
                                              if (click) click(shown.As<CurrencyShortcutLocation>());
                                          });
}

}  // namespace Kelvo
