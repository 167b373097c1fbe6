/*
 * Holds one store, a price and two sets of restock controls, one of them with a second button for
 * restocking through an ad. Construct receives the services, and the GUIDialog hooks and button
 * handlers then work on the same fields. A change of ad state goes back through Initialize, so the
 * view is set up again by the path used for opening it.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
// Forward declarations are enough for the Ref fields and pointer parameters here; code that calls
// into these types has to include their headers.
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
class MenuTexturesLoader;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class DialogCache;
class FindCurrencyDialog;
class IStoreData;
class OutOfVipLevelGuiManager;
class PriceAndSaleGui;
class StoresManager;
class VipManager;
class Wallet;

/// Buys an early restock of the store shown: for gold, or after a rewarded ad where the store offers one. With the
/// day's restocks used up it names the VIP level that allows more.
class StoreRestockDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<StoreRestockDialog>& type);
    // The signature asks for the first four services outright, while the six Optional ones may
    // arrive empty, so code that uses those must test them first. None of the Optional parameters
    // has a default, so a direct caller passes all ten arguments.
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<StoresManager> storesManager,
                   Engine::Ref<Wallet> wallet, Engine::Ref<VipManager> vipManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager,
                   Engine::Optional<Engine::Ref<OutOfVipLevelGuiManager>> outOfVipLevelGuiManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The targets come in as arguments, so one body can fill either m_VipPart with m_VipLevelText
    // or their Hard counterparts.
    void ShowVipHint(Engine::GameObject* vipPart, Engine::Text* vipLevelText) const;
    void ShowRestocksLeft();
    /// The gold buttons while a restock may still be bought today; once none is left, the spent ones that say so.
    void ShowGoldOrSpent();
    void OnRestock();
    void OnRestockWithAd();
    void OnClose();
    // Initialize can therefore run again while the dialog is open and has to bear repeats: a
    // listener added there, for example, would be added once more on each ad update.
    void OnAdStateUpdate() { Initialize(); }

    Engine::Ref<Engine::RawImage> m_IconImage;
    Engine::Ref<Engine::RectTransform> m_ButtonSectionRectTransform;
    Engine::Ref<Engine::Text> m_RestocksRemaining;
    Engine::Ref<Engine::GameObject> m_OneButtonPart;
    Engine::Ref<Engine::Button> m_RestockButton;
    Engine::Ref<Engine::Button> m_SpentRestockButton;
    Engine::Ref<Engine::GameObject> m_VipPart;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<PriceAndSaleGui> m_PriceAndSaleGui;
    Engine::Ref<Engine::GameObject> m_TwoButtonPart;
    Engine::Ref<Engine::Button> m_RestockWithAdButton;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::GameObject> m_InstantAdIcon;
    // The Hard fields repeat the restock button, spent button, VIP part, level text and price of
    // the first set, so a change to how one set is filled usually belongs in both.
    Engine::Ref<Engine::Button> m_RestockButtonHard;
    Engine::Ref<Engine::Button> m_SpentRestockButtonHard;
    Engine::Ref<Engine::GameObject> m_VipPartHard;
    Engine::Ref<Engine::Text> m_VipLevelTextHard;
    Engine::Ref<PriceAndSaleGui> m_PriceAndSaleGuiHard;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DarkZoneStoreRestockSound;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<StoresManager> m_StoresManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<OutOfVipLevelGuiManager> m_OutOfVipLevelGuiManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;

    Engine::Ref<IStoreData> m_IStoreData;
    int32_t m_PurchasePrice = 0;
    std::string m_LoadedTexture;
};

}  // namespace Kelvo
