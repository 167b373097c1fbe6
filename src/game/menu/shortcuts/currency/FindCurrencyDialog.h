#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/model/wallet/CurrencyType.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIMenu;
class GUIModule;
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}
namespace RegularEvents {
class EventsManager;
}
class AlliancePowerFightScreen;
class ArenaScreen;
class HolidayArenaScreen;
class MultiplayerScreen;
class ScreenCache;
class SelectAbyssalZoneManager;
class SelectDailyOpsManager;
class SelectDarkZoneManager;
class AllianceTasksScreen;
class CampaignCurrencyShortcutLocation;
class DailyGoldInfoDialog;
class GrowthFundDialog;
class OfferCurrencyShortcutLocation;
class OffersGuiManager;
class ShopScreen;
class ShopTabCurrencyShortcutLocation;
class CampaignManager;
class EventCycleManager;
struct EventTokenLook;
namespace DataPresets {
class CurrencyTypePreset;
}
class CampaignShortcutOpener;
class ModeShortcutOpener;
class PlaceShortcutOpener;
class CurrencyShortcutLocation;
class CurrencyShortcutLocationManager;
class DialogCache;
class GameModesUnlockManager;
class IInApplicationPurchaseAction;
class SelectCampaignManager;
class WalletData;

/// Opens where the player tries to pay with a currency they lack: the currency and the missing amount, and one
/// shortcut per place where it can be got now. A press opens that place above this dialog, or says why it is
/// locked; a finished purchase refreshes the list while the dialog is shown.
class FindCurrencyDialog : public Tarnwick::Core::GUIDialog {
public:
    /// A part at the top (a balance counter) shown only while its currency is the one missing.
    class TopSetting : public Engine::Object {
    public:
        static void Describe(Engine::Type<TopSetting>& type) {
            type.Name("Kelvo::FindCurrencyDialog::TopSetting")
                .Field("type", &TopSetting::type)
                .Field("topCurrencyPart", &TopSetting::topCurrencyPart);
        }
        CurrencyType type = CurrencyType::Soft;
        Engine::Ref<Engine::GameObject> topCurrencyPart;
    };

    static void Describe(Engine::Type<FindCurrencyDialog>& type);
    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<CurrencyShortcutLocationManager> currencyShortcutLocationManager,
                   Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager = {},
                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selectDailyOpsManager = {},
                   Engine::Optional<Engine::Ref<SelectDarkZoneManager>> selectDarkZoneManager = {},
                   Engine::Optional<Engine::Ref<SelectAbyssalZoneManager>> selectAbyssalZoneManager = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager = {},
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache = {});

    /// Shows the dialog for the dialog cache's missing currency, hiding `dialogsToHide` as it shows. When it is
    /// open already, the dialogs above it are hidden and it is drawn again for the currency now asked for.
    void ShowDialog(const std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>& dialogsToHide = {});

    /// True when the wallet holds `price` of the currency. Otherwise the missing amount goes into the dialog cache
    /// and the dialog (when there is one) shows for it, over what is open.
    static bool HasEnoughOrShow(const Engine::Ref<FindCurrencyDialog>& dialog, const Engine::Ref<WalletData>& wallet,
                                CurrencyType type, int32_t price);

    void OnShortcutClicked(const Engine::Ref<CurrencyShortcutLocation>& location);
    const std::vector<Engine::Ref<CurrencyShortcutLocation>>& locations() const { return m_Locations; }
    /// The currency the dialog is asked to find, as the dialog cache holds it; none before the first ask.
    std::optional<CurrencyType> missingCurrency() const;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBack() override { Close(); }

private:
    void ShowHeader(CurrencyType type, int32_t missing);
    void ShowTokenHeader(const EventTokenLook& token, const DataPresets::CurrencyTypePreset& preset, int32_t missing);
    void FillGrid();
    void PressCampaign(const CampaignCurrencyShortcutLocation& location);
    /// The shop opens on the tab in place of the open dialogs.
    void PressShopTab(const ShopTabCurrencyShortcutLocation& location);
    /// An offer's dialog opens above the list, its close button at once.
    void PressOffer(const OfferCurrencyShortcutLocation& location);
    /// A place the card finder lists too opens as it opens there, with no card search; false for other kinds.
    bool PressSharedPlace(const Engine::Ref<CurrencyShortcutLocation>& location);
    /// A mode's own screen: the arenas, versus and the alliance's activities; false for other kinds.
    bool PressModeScreen(const Engine::Ref<CurrencyShortcutLocation>& location);
    /// A place with one screen of its own: the open dialogs give way to it.
    template <class TScreen>
    void HideAndShowScreen(const Engine::Ref<Tarnwick::Core::GUIReference<TScreen>>& screen);
    /// A place with one dialog of its own, which opens above the list.
    template <class TDialog>
    void ShowAbove(const Engine::Ref<Tarnwick::Core::GUIReference<TDialog>>& dialog);
    void OnPurchase(const Engine::Ref<IInApplicationPurchaseAction>& purchase);
    Engine::Ref<Engine::GameObject> RentRecord(int index);
    void ReleaseRecord(const Engine::Ref<Engine::GameObject>& item);
    void Close();

    std::vector<Engine::Ref<TopSetting>> m_TopSettings;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_NotEnoughText;
    Engine::Ref<Engine::Text> m_ListTitle;
    Engine::Ref<Engine::GameObject> m_EmptyShortcutsText;
    Engine::Ref<Engine::Image> m_CurrencyIcon;
    Engine::Ref<Engine::Image> m_FactionImage;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<CurrencyShortcutLocationManager> m_CurrencyShortcutLocationManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<CampaignShortcutOpener> m_CampaignOpener;
    Engine::Ref<ModeShortcutOpener> m_ModeOpener;
    Engine::Ref<PlaceShortcutOpener> m_PlaceOpener;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceTasksScreen>> m_AllianceTasksScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightScreen>> m_AlliancePowerFightScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<ArenaScreen>> m_ArenaScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<HolidayArenaScreen>> m_HolidayArenaScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<MultiplayerScreen>> m_MultiplayerScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyGoldInfoDialog>> m_DailyGoldInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<GrowthFundDialog>> m_GrowthFundDialog;

    Engine::Disposable m_PurchaseSubscription;
    std::vector<Engine::Ref<CurrencyShortcutLocation>> m_Locations;
};

}  // namespace Kelvo
