#pragma once

#include "engine/core/Ref.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

/// The look of the currencies, from their presets.
class CurrencyTypeGui {
public:
    static constexpr const char* kFolder = "definitions/presets/CurrencyTypes/";
    static Engine::Ref<DataPresets::CurrencyTypePreset> GetPreset(CurrencyType type);
};

}  // namespace Kelvo
