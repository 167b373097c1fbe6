#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
class LocalizationModule;
class ServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateData;
class CrateInfoBonusRewardGui;
class CrateOpenButton;
class CrateOpenDialog;
class CratesManager;
class DialogCache;
class FindCurrencyDialog;
class PlayerDetailManager;
class RewardSetRecordGui;
class Wallet;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// What a crate holds: its name, picture and description, the rewards the player can get now with their chances on
/// request, then what each higher player level adds; its bonus progress; and its buy buttons, or the free crate's
/// button while that is due. Buying with too little currency asks where to find the missing amount.
class CrateInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<CrateInfoDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<CratesManager> cratesManager,
                   Engine::Ref<Wallet> wallet, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager = {},
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> salesManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    /// Buys the crates of a row (1 or 2) for its first-buy price, or asks where to find what is missing; shared
    /// with the shop's crate records.
    static void BuyOrFindCurrency(CrateData& crate, int32_t row, const Engine::Ref<Sales::Sale>& sale,
                                  CratesManager& cratesManager, DialogCache& dialogCache, Wallet& wallet,
                                  Tarnwick::Core::GUIReference<FindCurrencyDialog>* findCurrency,
                                  Tarnwick::Core::GUIReference<CrateOpenDialog>* openDialog);
    static void OpenFree(CrateData& crate, CratesManager& cratesManager, DialogCache& dialogCache,
                         Tarnwick::Core::GUIReference<CrateOpenDialog>* openDialog);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void FillGroups();
    void FreeGroups();
    void ChooseButtonPart();
    void UpdateChancesLook();
    void OnToggleChances();
    void OnFree();
    void OnBuyOne();
    void OnBuyMultiple();
    void OnClose();
    void OnCrateRequestFinished(const Engine::Ref<Tarnwick::Core::ServerAction>& action);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::RectTransform> m_Groups;
    Engine::Ref<Engine::RectTransform> m_ListArea;
    Engine::Ref<CrateInfoBonusRewardGui> m_BonusGui;
    Engine::Ref<Engine::GameObject> m_BuyPart;
    Engine::Ref<Engine::GameObject> m_FreePart;
    Engine::Ref<Engine::Button> m_FreeButton;
    Engine::Ref<CrateOpenButton> m_OneCrateButton;
    Engine::Ref<CrateOpenButton> m_MultipleCratesButton;
    Engine::Ref<Engine::Button> m_ChancesButton;
    Engine::Ref<Engine::Text> m_ChancesLabel;
    Engine::Ref<Engine::GameObject> m_ChancesIcon;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CratesManager> m_CratesManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateOpenDialog>> m_CrateOpenDialog;

    Engine::Ref<CrateData> m_CrateData;
    Engine::Ref<Sales::Sale> m_CrateSale;
    std::vector<Engine::Ref<RewardSetRecordGui>> m_Records;
    bool m_ShowChances = false;
    bool m_HasFreeCrate = false;
};

}  // namespace Kelvo
