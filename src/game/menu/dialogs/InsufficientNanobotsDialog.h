#pragma once
#include "game/menu/dialogs/RequirementDialog.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BlackMarketStore;
class DialogCache;
class StoreDialog;

/// A hero's level-up needs nanobots and the player has none: a nanobot card, and the way to the black market
/// that sells them.
class InsufficientNanobotsDialog : public RequirementDialog {
public:
    static constexpr const char* kTexture = "kelvo-menu-card-nanobot-big-white";

    static void Describe(Engine::Type<InsufficientNanobotsDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<BlackMarketStore>> blackMarket = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void OnBlackMarketClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;

private:
    Engine::Ref<Engine::Button> m_BlackMarketButton;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<BlackMarketStore> m_BlackMarket;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
};

}  // namespace Kelvo
