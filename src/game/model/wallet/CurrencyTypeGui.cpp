/*
 * Finds a currency's look by giving the shared preset loader the currency folder and the currency.
 */
#include "game/model/wallet/CurrencyTypeGui.h"

#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

Engine::Ref<DataPresets::CurrencyTypePreset> CurrencyTypeGui::GetPreset(CurrencyType type) {
    return LoadPreset<DataPresets::CurrencyTypePreset>(kFolder, type);
}

}  // namespace Kelvo
