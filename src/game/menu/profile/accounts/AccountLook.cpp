/*
 * Draws one account from the game profile info read out of it: portrait, name and level, each
 * skipped when its widget is not set. Show works through the managers that Construct stored, so
 * Construct has to come first.
 */
#include "game/menu/profile/accounts/AccountLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/accounts/FirebaseAccount.h"
#include "game/menu/profile/accounts/AccountNames.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/profile/GameAccountInfoManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

KELVO_REGISTER(AccountLook);

void AccountLook::Construct(Engine::Ref<HeroManager> heroManager,
                            Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                            Engine::Ref<PreloadedNameCharactersManager> preloadedNames) {
    m_HeroManager = std::move(heroManager);
    m_Localization = std::move(localization);
    m_PreloadedNames = std::move(preloadedNames);
}

void AccountLook::Show(const Tarnwick::Core::FirebaseAccount& account) {
    const auto info = GameAccountInfoManager::GetAccountInfo(account);
    // No profile gives a null hero, and the image is then hidden instead of keeping the card of an
    // account shown before.
    const auto hero = info ? m_HeroManager->GetHero(info->icon) : Engine::Ref<Hero>();
    if (m_AccountTexture) {
        m_AccountTexture->gameObject().SetActive(static_cast<bool>(hero));
        if (hero) m_AccountTexture->SetSprite(hero->cardSpriteName());
    }
    // A card sprite is drawn at once: nothing is left loading.
    if (m_Loading) m_Loading->SetActive(false);
    const std::string name = AccountNames::NameOf(*m_Localization, account);
    // The preload comes before the text receives the name, and runs even when there is no name
    // text to fill.
    m_PreloadedNames->Preload({name});
    if (m_AccountName) m_AccountName->SetText(name);
    if (m_AccountLevel) m_AccountLevel->SetText(m_Localization->LocalizeFormat("ID_LevelX", {info ? info->level : 1}));
}

}  // namespace Kelvo
