#pragma once
#include <string>
#include <string_view>

#include "game/menu/chrome/CountdownText.h"
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class GUIScreen;
class LocalizationModule;
class MenuTexturesLoader;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core
namespace Kelvo::Sales {
class SaleDataRaw;
}

namespace Kelvo {

class CrateInfoDialog;
class CratesManager;
class DialogCache;
class EnergyDialog;
class Menu;
class PlayerManager;
class ShopScreen;

/// A running sale's card: its name, picture, the most it takes off or adds and the time left; a press leads to
/// where the sale's main bonus pays.
class SaleFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    struct Services {
        Engine::Ref<Tarnwick::Core::MenuTexturesLoader> textures;
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization;
        Engine::Ref<PlayerManager> players;
        Engine::Ref<Tarnwick::Core::GUIModule> gui;
        Engine::Ref<DialogCache> dialogCache;
        Engine::Ref<CratesManager> crates;
        Engine::Ref<Menu> menu;
    };

    static void Describe(Engine::Type<SaleFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<CratesManager>> cratesManager,
                   Engine::Optional<Engine::Ref<Menu>> menuScreens,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<FeatureData> data) override;
    void BeforeReturnToPool() override;

    /// The remote picture of a sale's image id.
    static std::string PictureId(const std::string& imageId);
    /// The discount line: the most a discount takes off, or else the most a bonus adds.
    static std::string DiscountText(const Sales::SaleDataRaw& sale, const Tarnwick::Core::LocalizationModule& texts);

protected:
    void OnButtonClicked() override;

private:
    void Update() override;
    void OnDestroy() override;
    void ShowPicture();
    void OnTextureReadyToShow(std::string textureId);
    int32_t SecondsLeft() const;
    /// The menu's screen of that window class, unless it is the one shown now.
    void ShowScreenUnlessCurrent(std::string_view className);
    void ShowEnergyDialog();

    Engine::Ref<Engine::Text> m_SaleName;
    Engine::Ref<Engine::Text> m_EndTime;
    Engine::Ref<Engine::RawImage> m_SaleImage;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Text> m_Discount;
    Services m_Services;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<EnergyDialog>> m_EnergyDialog;
    Engine::Ref<Sales::SaleDataRaw> m_Sale;
    std::string m_LoadedTexture;
    int64_t m_EndTimeStamp = 0;
    CountdownText m_Time;
    bool m_EventsConnected = false;
};

}  // namespace Kelvo
