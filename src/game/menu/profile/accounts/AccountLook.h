#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class FirebaseAccount;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeroManager;
class PreloadedNameCharactersManager;

/// One account as the account screens show it: the portrait hero's card, the game profile's name and its level.
/// The accounts dialog's record and the choice between two accounts share it.
class AccountLook : public Engine::Component {
public:
    static void Describe(Engine::Type<AccountLook>& type) {
        type.Name("Kelvo::AccountLook")
            .Base<Engine::Component>()
            .Field("m_AccountTexture", &AccountLook::m_AccountTexture)
            .Field("m_Loading", &AccountLook::m_Loading)
            .Field("m_AccountName", &AccountLook::m_AccountName)
            .Field("m_AccountLevel", &AccountLook::m_AccountLevel);
    }
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<PreloadedNameCharactersManager> preloadedNames);

    /// Shows the profile the account holds; an account without one reads as a new player of level 1.
    void Show(const Tarnwick::Core::FirebaseAccount& account);
    const Engine::Ref<Engine::Text>& nameText() const { return m_AccountName; }

private:
    Engine::Ref<Engine::Image> m_AccountTexture;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_AccountName;
    Engine::Ref<Engine::Text> m_AccountLevel;

    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<PreloadedNameCharactersManager> m_PreloadedNames;
};

}  // namespace Kelvo
