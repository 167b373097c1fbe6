#pragma once
#include <functional>
#include <string>
#include <vector>
#include "game/menu/tutorial/menu/MenuTutorialCatalystLab.h"

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class CampaignShortcutLocation;
class CampaignShortcutOpener;
class ModeShortcutOpener;
class PlaceShortcutOpener;
class ScreenCache;
class SelectAbyssalZoneManager;
class SelectDarkZoneManager;
namespace Alliances {
class AllianceManager;
}
class OffersGuiManager;
class SelectDailyOpsManager;
namespace RegularEvents {
class EventsManager;
}
class CardInventory;
class CardsData;
class CatalystLabDialog;
class DailyOpsManager;
class DialogCache;
class GameModesUnlockManager;
class HeroManager;
class SelectCampaignManager;
class ShortcutLocation;
class ShortcutLocationManager;

/// The list of places where a missing card can be got, one shortcut button each, best first. A press takes the
/// player there, or says why it is locked; an open place also starts a card search that leads back to the hero.
/// The kinds show the card and the progress towards the next step above the list.
class FindCardDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<FindCardDialog>& type);
    void Construct(Engine::Ref<CampaignManager> campaignManager, Engine::Ref<CardInventory> cardInventory,
                   Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Ref<ShortcutLocationManager> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager = {},
                   Engine::Optional<Engine::Ref<MenuTutorialCatalystLab>> catalystLabTutorial = {},
                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager = {},
                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selectDailyOpsManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {},
                   Engine::Optional<Engine::Ref<SelectDarkZoneManager>> selectDarkZoneManager = {},
                   Engine::Optional<Engine::Ref<SelectAbyssalZoneManager>> selectAbyssalZoneManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager = {},
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache = {});

    void ShortcutLocationOnPressed(const Engine::Ref<ShortcutLocation>& location);
    const std::vector<Engine::Ref<ShortcutLocation>>& locations() const { return m_Locations; }
    const Engine::Ref<Tarnwick::Core::GUIPooledGrid>& pooledGrid() const { return m_PooledGrid; }
    void OnCloseClicked();

protected:
    void FirstInitialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { OnCloseClicked(); }
    /// Starts the search for this kind's card.
    virtual void SetSearching() {}

    void InitializeLocationShortcuts(const std::string& cardId);
    /// The progress text, slider, bar and arrow towards a target, with the bar's and arrow's sprites by progress.
    static void ShowProgress(const Engine::Ref<Engine::Text>& text, const Engine::Ref<Engine::Slider>& slider,
                             const Engine::Ref<Engine::Image>& bar, const Engine::Ref<Engine::Image>& arrow,
                             int32_t current, int32_t target, float progress);
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<MenuTutorialCatalystLab> m_CatalystLabTutorial;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;

private:
    void PressCampaign(const CampaignShortcutLocation& location);
    /// The press on the place of a mode or of a store, calendar, crate, deal, pack or the daily tasks; false for a
    /// place of another kind.
    bool PressModePlace(const Engine::Ref<ShortcutLocation>& location, const std::function<void()>& search);
    bool PressPlace(const Engine::Ref<ShortcutLocation>& location, const std::function<void()>& search);
    void PressCatalystLab();
    Engine::Ref<Engine::GameObject> RentButton(int index);
    void ReleaseButton(const Engine::Ref<Engine::GameObject>& item);
    void OnInventoryChanged() { Initialize(); }
    void OnCategoryUnlocked(ElementType) { Initialize(); }

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_EmptyShortcutsText;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<Tarnwick::Core::GUIReference<CatalystLabDialog>> m_CatalystLabDialog;
    Engine::Ref<CampaignShortcutOpener> m_CampaignOpener;
    Engine::Ref<ModeShortcutOpener> m_ModeOpener;
    Engine::Ref<PlaceShortcutOpener> m_PlaceOpener;
    Engine::Ref<CardsData> m_SubscribedCards;
    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    std::vector<Engine::Ref<ShortcutLocation>> m_Locations;
};

}  // namespace Kelvo
