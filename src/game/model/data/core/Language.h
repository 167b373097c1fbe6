#pragma once
#include <string>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/LanguageDataRaw.h"

namespace Tarnwick::Core {
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The interface language the server keeps for the player, so that it follows the account to another device:
/// a choice in the settings applies at once and goes to the server; a language in the player data applies when
/// it arrives.
class Language : public Tarnwick::Core::DataAccessObject<Language, LanguageDataRaw> {
public:
    static void Describe(Engine::Type<Language>& type) { type.Name("Kelvo::Language"); }
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule);

    /// The player picked a language by its name.
    void ChangeLanguage(const std::string& language);

protected:
    void OnLoaded() override;

private:
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
};

}  // namespace Kelvo
