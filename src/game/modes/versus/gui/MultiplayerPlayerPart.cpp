#include "game/modes/versus/gui/MultiplayerPlayerPart.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/versus/gui/HeroPortrait.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"

namespace Kelvo::PVP {

KELVO_REGISTER(MultiplayerPlayerPart);

void MultiplayerPlayerPart::Describe(Engine::Type<MultiplayerPlayerPart>& type) {
    using S = MultiplayerPlayerPart;
    type.Name("Kelvo::MultiplayerPlayerPart")
        .Base<Engine::Component>()
        .Field("m_SearchingPart", &S::m_SearchingPart)
        .Field("m_PlayerPart", &S::m_PlayerPart)
        .Field("m_PlayerName", &S::m_PlayerName)
        .Field("m_PlayerLevel", &S::m_PlayerLevel)
        .Field("m_HeroNames", &S::m_HeroNames)
        .Field("m_HeroPowers", &S::m_HeroPowers)
        .Field("m_HeroImages", &S::m_HeroImages)
        .Field("emptyTint", &S::m_EmptyTint);
}

void MultiplayerPlayerPart::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                      Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_Localization = std::move(localization.value);
    m_HeroManager = std::move(heroManager.value);
}

void MultiplayerPlayerPart::Initialize(const Engine::Ref<INetworkedPlayer>& player) {
    const auto data = player ? player->data() : Engine::Ref<PlayerLobbyData>();
    if (m_SearchingPart) m_SearchingPart->SetActive(!data);
    if (m_PlayerPart) m_PlayerPart->SetActive(static_cast<bool>(data));
    if (!data) return;
    if (m_PlayerName) m_PlayerName->SetText(data->name);
    if (m_PlayerLevel && m_Localization)
        m_PlayerLevel->SetText(m_Localization->LocalizeFormat("ID_LevelX", {std::to_string(data->playerLevel)}));
    for (size_t i = 0; i < m_HeroNames.size(); ++i) {
        const auto entry = i < data->heroes.size() ? data->heroes[i] : Engine::Ref<PlayerHeroLobbyData>();
        const auto hero = entry && m_HeroManager ? m_HeroManager->GetHero(entry->heroId) : Engine::Ref<Hero>();
        if (m_HeroNames[i]) m_HeroNames[i]->SetText(hero ? hero->name() : std::string());
        if (i < m_HeroImages.size() && m_HeroImages[i])
            HeroPortrait::Show(*m_HeroImages[i], hero.get(), m_EmptyTint.c_str());
        if (i < m_HeroPowers.size() && m_HeroPowers[i])
            m_HeroPowers[i]->SetText(entry ? Tarnwick::Core::NumberFormatting::Format(entry->heroPower)
                                           : std::string());
    }
}

}  // namespace Kelvo::PVP
