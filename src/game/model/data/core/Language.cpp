/*
 * Carries the interface language both ways: a pick is written to the record, applied and buffered
 * for the server, while a loaded language is applied locally and sends nothing back. Either module
 * may be absent, and its step is then skipped.
 */
#include "game/model/data/core/Language.h"

#include "engine/core/Log.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

void Language::Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                         Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    m_Localization = std::move(localization);
    m_ServerModule = std::move(serverModule);
}

void Language::ChangeLanguage(const std::string& language) {
    rawData().language = language;
    Engine::Log::Info("Language Changing language to \"{}\" in menu", language);
    if (m_Localization) m_Localization->ChangeLanguage(language, false);
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<ChangeLanguageAction>(language));
}

void Language::OnLoaded() {
    // A record without a language leaves the localization as it is.
    if (raw().language.empty()) return;
    Engine::Log::Info("Language Data loaded and changing language to \"{}\"", raw().language);
    if (m_Localization) m_Localization->ChangeLanguage(raw().language, true);
}

}  // namespace Kelvo
