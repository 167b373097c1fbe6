#pragma once
#include <optional>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/tabs/GUIDialogWithTabs.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GuiNotification;
class Hero;
class GuiNotificationManager;
class HeroBigTextureManager;
class HeroManager;
class HeroUpgradeScreen;

/// One hero in full (name, element, class and faction, description, quote and big picture) over two tabs: evolve
/// (0) and ascend (1). It shows the hero screens' hero and closes when they switch to a locked one.
class HeroDetailDialog : public Tarnwick::Core::GUIDialogWithTabs {
public:
    static constexpr int kEvolveTab = 0;
    static constexpr int kAscendTab = 1;

    static void Describe(Engine::Type<HeroDetailDialog>& type);
    void Construct(Engine::Ref<HeroBigTextureManager> heroBigTextureManager, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Opens on a tab.
    void ShowDialog(int tabIndex);
    /// Chooses the tab the next show opens on.
    void SetTabIndex(int tabIndex) { SetCurrentIndex(tabIndex); }
    /// Initialises again once the dialogs have settled.
    void RefreshAfterDialogs() { DeferredRefresh().Forget(); }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetBadges();
    void OnHeroSelected();
    void OnNotification(Engine::Ref<GuiNotification> notification);
    void OnClose();
    void CancelPicture();
    Engine::Task<> DeferredRefresh();
    bool UpgradeScreenShown() const;

    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::Text> m_HeroDescription;
    Engine::Ref<Engine::Text> m_HeroQuote;
    Engine::Ref<Engine::Image> m_HeroDamageTypeIcon;
    Engine::Ref<Engine::Image> m_HeroWeaponTypeIcon;
    Engine::Ref<Engine::Image> m_HeroFactionTypeIcon;
    std::vector<Engine::Ref<Engine::Image>> m_HeroIconBorders;
    Engine::Ref<Engine::RawImage> m_HeroTexture;
    Engine::Ref<Engine::GameObject> m_SoftCurrencyPart;
    Engine::Ref<Engine::GameObject> m_BottomOverlay;
    Engine::Ref<Engine::GameObject> m_EvolveNotification;
    Engine::Ref<Engine::GameObject> m_AscendNotification;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<HeroBigTextureManager> m_HeroBigTextureManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroUpgradeScreen>> m_HeroUpgradeScreen;

    Engine::Ref<Hero> m_Hero;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    std::optional<Engine::CancellationSource> m_HeroTextureCancellationToken;
};

}  // namespace Kelvo
