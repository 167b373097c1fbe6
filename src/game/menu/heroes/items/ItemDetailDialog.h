#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIGrid;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

class CardInventory;
class CardsData;
class ConfirmDialog;
class FindCurrencyDialog;
class FindItemCardDialog;
class Hero;
class HeroManager;
class IItem;
class ItemSmallCardSimplified;
class ItemStatRecordGui;
class InsufficientHeroLevelDialog;
class ItemUpgradeDialog;
class SaleGui;
class Wallet;
class WalletData;

/// One of the shown hero's items: its name, level and grade bar, its picture and what it does, its statistics with
/// the gain of the next level, and the cards that level costs. It upgrades the item, leads to where missing cards
/// are found, or says the item is at its top level. The upgrade dialog presents an upgrade it starts.
class ItemDetailDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ItemDetailDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Ref<Wallet> wallet, Engine::Ref<CardInventory> cardInventory,
                   Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales = {});

    static constexpr float kMaxWidth = 997;

    /// The selected item of the shown hero, found again by its slot: a player-data load builds every hero anew.
    static Engine::Ref<IItem> SelectedItemOf(const HeroManager& heroManager);
    /// The hero's weapon, armor or ability of a slot id; none for another slot.
    static Engine::Ref<IItem> ItemInSlot(const Hero& hero, const std::string& slotId);
    Engine::Ref<IItem> item() const;
    /// The item's upgrade state for its own hero; without a wallet the soft currency is not checked.
    static int StateOf(const IItem& item, const Engine::Ref<WalletData>& wallet);

    /// How the statistics share the dialog's height: the row height, the gap between rows, the grid's y and the
    /// armor hint's height below them.
    struct StatsLayout {
        float height = 0;
        float gap = 0;
        float gridY = 0;
        float hintHeight = 0;
    };
    static StatsLayout LayoutStats(int count);
    /// The soft currency an upgrade charges: a sale's share of the price, rounded up.
    static int32_t ChargedPrice(float modifier, int32_t softPrice);

    const Engine::Ref<Engine::RectTransform>& upgradeRectTransform() const { return m_UpgradeRect; }
    Engine::Ref<Engine::RectTransform> closeButtonRectTransform() const;
    bool refreshQueued() const { return m_InitializeAlreadyInQueue; }
    void Animate();
    void OnUpgradeClicked();
    void OnFindClicked();
    void OnCloseClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CopyStatRows();
    void SetTopGradesPositionsAndColors(int32_t count, int32_t gradeNumber, Engine::Color gradeColor);
    void InitializeDescription(const IItem& shown);
    void InitializeCardAndProgress(const IItem& shown);
    void InitializeStats(const IItem& shown, bool isMax);
    /// Spreads the rows in use over the statistics' area; below an armor's, its hint takes the rest.
    void RepositionStatistics(int count, bool armor);
    void InitializeButtons(const IItem& shown, int state);
    void AnimateArrow(bool animate);
    void HideAnimations();
    Engine::Task<> UpdateGuiAfterDialogShowsUp();
    Engine::Task<> FlashWhenOnTop();
    void OnCardInventoryChanged();
    void OnHeroSelected();

    Engine::Ref<Engine::RectTransform> m_DialogRectTransform;
    Engine::Ref<Engine::Image> m_ItemLevelBackground;
    Engine::Ref<Engine::Text> m_ItemLevel;
    Engine::Ref<Engine::Text> m_ItemName;
    std::vector<Engine::Ref<Engine::Image>> m_ItemGradeProgress;
    std::vector<Engine::Ref<Engine::RectTransform>> m_ItemGradeSeparators;
    Engine::Ref<Engine::Text> m_AbilityDescription;
    Engine::Ref<Engine::Text> m_WeaponTypeDescription;
    Engine::Ref<Engine::RawImage> m_ItemTexture;
    Engine::Ref<Engine::GameObject> m_MaxCardPart;
    Engine::Ref<Engine::GameObject> m_UpgradeCardPart;
    Engine::Ref<ItemSmallCardSimplified> m_ItemCardSimplified;
    Engine::Ref<Engine::Text> m_CardProgressText;
    Engine::Ref<Engine::Image> m_CardProgressBar;
    Engine::Ref<Engine::Slider> m_CardProgressSlider;
    Engine::Ref<Engine::Image> m_CardProgressUpgradeArrow;
    Engine::Ref<Engine::RectTransform> m_StatsGridRectTransform;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_StatsGrid;
    std::vector<Engine::Ref<ItemStatRecordGui>> m_Stats;
    Engine::Ref<Engine::RectTransform> m_StatHintBackground;
    Engine::Ref<Engine::Text> m_StatHintText;
    Engine::Ref<Engine::GameObject> m_MaxButtonPart;
    Engine::Ref<Engine::GameObject> m_FindButtonPart;
    Engine::Ref<Engine::Button> m_FindButton;
    Engine::Ref<Engine::GameObject> m_UpgradeButtonPart;
    Engine::Ref<Engine::RectTransform> m_UpgradeRect;
    Engine::Ref<Engine::Button> m_UpgradeButton;
    Engine::Ref<Engine::Image> m_UpgradeCurrencyIcon;
    Engine::Ref<Engine::Text> m_UpgradePrice;
    Engine::Ref<SaleGui> m_SaleGui;
    Engine::Ref<Engine::Button> m_CloseButton;
    std::vector<Engine::Ref<Engine::Image>> m_Flashes;
    float m_Dur = 0.5f;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Sales::SalesManager> m_Sales;
    /// The running power-up sale the price is lowered by, or none.
    Engine::Ref<Sales::Sale> m_Sale;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindItemCardDialog>> m_FindItemCardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ItemUpgradeDialog>> m_ItemUpgradeDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<InsufficientHeroLevelDialog>> m_InsufficientHeroLevelDialog;
    Engine::Ref<CardsData> m_SubscribedCards;

    std::vector<Engine::Tween> m_TweenList;
    Engine::Tween m_ArrowTween;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTexture =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    bool m_InitializeAlreadyInQueue = false;
    /// The refresh after an upgrade flashes the new level in.
    bool m_FlashAfterRefresh = false;
};

}  // namespace Kelvo
