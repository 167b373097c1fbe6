#pragma once
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceNameGuiManager;
class AllianceScreen;
class AllianceSelectCountryDialog;
class AllianceSelectEmblemDialog;
class FindCurrencyDialog;
class AllianceHeroPictures;
class WaitingOverlay;
class Wallet;

/// Where a player without an alliance founds one: its name and tag, checked as they are typed, and the price, paid
/// in gold (or in bucks, where the server sells it so), and the emblem and the country, chosen in their pickers. The
/// currency is spent only once the server founded it; a name the server found taken says so. Three heroes decorate it;
/// it returns to the screen it came from.
class AllianceCreateScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<AllianceCreateScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<AllianceNameGuiManager>> names,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// True once the screen's hero pictures are on the device or queued; the search screen asks it before it opens
    /// this one.
    Engine::Task<bool> PreDownloadGuiAssets();

    /// Trims a typed text: its start only while typing, both ends once the field is left.
    static std::string Trimmed(const std::string& text, bool bothEnds);

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowPrices();
    void OnNameChanged(const std::string& text);
    void OnTagChanged(const std::string& text);
    void OnNameLeft(const std::string& text);
    void OnTagLeft(const std::string& text);
    void ShowPlaceholders();
    void TellNames();
    void CheckName();
    void CheckTag();
    void CheckNameAndTag();
    void EnableCreate();
    void OnCreateWithGold() { Create(true).Forget(); }
    void OnCreateWithBucks() { Create(false).Forget(); }
    Engine::Task<> Create(bool withGold);
    void ShowWaiting(bool shown);
    void OnCloseClicked();
    void OnEmblemClicked();
    void ShowEmblem(int32_t emblem);
    void OnCountryClicked();
    void ShowCountry(const std::string& country);

    Engine::Ref<AllianceHeroPictures> m_HeroPictures;
    Engine::Ref<Engine::Button> m_EmblemButton;
    Engine::Ref<Engine::Image> m_Emblem;
    int32_t m_EmblemNumber = 1;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSelectEmblemDialog>> m_SelectEmblemDialog;
    Engine::Ref<Engine::Button> m_BrowseCountry;
    Engine::Ref<Engine::Image> m_Country;
    std::string m_ChosenCountry;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSelectCountryDialog>> m_SelectCountryDialog;
    Engine::Ref<Engine::InputField> m_NameField;
    Engine::Ref<Engine::Text> m_NamePlaceholderText;
    Engine::Ref<Engine::Text> m_NameError;
    Engine::Ref<Engine::InputField> m_TagField;
    Engine::Ref<Engine::Text> m_TagPlaceholderText;
    Engine::Ref<Engine::Text> m_TagError;
    Engine::Ref<Engine::Button> m_CreateWithGoldButton;
    Engine::Ref<Engine::Text> m_GoldPrice;
    Engine::Ref<Engine::Button> m_CreateWithBucksButton;
    Engine::Ref<Engine::Text> m_BucksPrice;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<AllianceNameGuiManager> m_Names;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceScreen>> m_AllianceScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<WaitingOverlay>> m_WaitingOverlay;
    Engine::Ref<Tarnwick::Core::GUIScreen> m_PreviousScreen;
    int32_t m_HardCost = 0;
    int32_t m_SoftCost = 0;
    bool m_CorrectName = true;
    bool m_CorrectTag = true;
    bool m_Creating = false;
};

}  // namespace Kelvo
