#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"

namespace Tarnwick::Core {

class PersistenceModule;

/// The stored language choice: the chosen language's name, empty when nothing was chosen.
struct LocalizationDataRaw : Engine::Object {
    static void Describe(Engine::Type<LocalizationDataRaw>& type) {
        type.Name("LocalizationDataRaw").Field("languageCode", &LocalizationDataRaw::languageCode);
    }
    std::string languageCode;
};

/// The player's language choice as kept in the persisted records.
class LocalizationData : public DataAccessObject<LocalizationData, LocalizationDataRaw> {
public:
    bool isAnySavedLanguage() const { return !raw().languageCode.empty(); }
    const std::string& savedLanguageCode() const { return raw().languageCode; }
    void SaveLanguage(const std::string& language, PersistenceModule& persistenceModule);
};

}  // namespace Tarnwick::Core
