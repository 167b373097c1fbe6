/*
 * Writes the chosen language into the record held in memory, then hands the record to the
 * persistence module.
 */
#include "framework/gui/localization/LocalizationData.h"

#include "framework/core/persistence/PersistenceModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(LocalizationDataRaw);

void LocalizationData::SaveLanguage(const std::string& language, PersistenceModule& persistenceModule) {
    rawData().languageCode = language;
    persistenceModule.Save(raw());
}

}  // namespace Tarnwick::Core
