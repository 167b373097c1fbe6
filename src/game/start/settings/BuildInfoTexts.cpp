/*
 * Fills up to three text lines with the player id, the app version and the configuration's variant
 * and timestamp. Each line is optional, and a missing source of data leaves its value empty while
 * the label is still written.
 */
#include "game/start/settings/BuildInfoTexts.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsData.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "game/model/data/core/PlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

void BuildInfoTexts::Show(Tarnwick::Core::LocalizationModule& localization, const Engine::Ref<PlayerManager>& players,
                          const Engine::Ref<Tarnwick::Core::ConfigurationsModule>& configurations) const {
    // The id is read only once the player data has loaded; before that the line shows an empty id.
    const std::string id =
        players && players->playerDataLoaded() && players->data() ? players->data()->raw().playerId : "";
    if (playerId) playerId->SetText(localization.LocalizeFormat("ID_PausePlayerIdX", {id}));
    if (version)
        version->SetText(
            localization.LocalizeFormat("ID_PauseVersionX", {Tarnwick::Core::ClientVersion::GetAppVersion()}));
    const auto data =
        configurations ? configurations->GetConfigurationsData() : Engine::Ref<Tarnwick::Core::ConfigurationsData>();
    // A variant "B" with timestamp 1200 reads "B: 1200"; without configurations the value is
    // empty.
    if (configuration)
        configuration->SetText(localization.LocalizeFormat(
            "ID_PauseConfigX", {data ? data->variant() + ": " + std::to_string(data->timestamp()) : ""}));
}

}  // namespace Kelvo
