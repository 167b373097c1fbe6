#pragma once
#include "game/menu/dialogs/RequirementDialog.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FindHeroCardDialog;

/// An item slot opens at a higher hero tier: the tier star, and the way to the places that give the hero's cards.
class InsufficientHeroTierDialog : public RequirementDialog {
public:
    static constexpr const char* kTexture = "kelvo-menu-tier-star-big";

    static void Describe(Engine::Type<InsufficientHeroTierDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void OnFindHeroCardsClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;

private:
    Engine::Ref<Engine::Button> m_FindHeroCardsButton;
    Engine::Ref<Tarnwick::Core::GUIReference<FindHeroCardDialog>> m_FindHeroCardDialog;
};

}  // namespace Kelvo
