#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/gui/tabs/GUITab.h"
#include "game/social/alliances/names/AllianceNameGuiManager.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class Alliance;
class AllianceManager;
class AlliancePlayersCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceOKConfirmDialog;
class AllianceSearchScreen;
class AllianceSelectCountryDialog;
class AllianceSelectEmblemDialog;
class AllianceSettingNameAndTagGui;
class FindCurrencyDialog;
class GameModesScreen;
class InputErrorLookGui;
class OnOffToggle;
class OnOffToggleWithUpdate;
class PreloadedNameCharactersManager;
class Wallet;

/// The manage screen's settings, for a deputy or the leader: the name and tag (for gold), the emblem and the
/// country, joining at once above a power, removing members away for some days, the recruitment message (for
/// bucks), and for the leader dissolving the alliance. Emblem, country, joining and removal change at once and are
/// sent on; name and message wait for the server, and only then is the price spent.
class AllianceSettingsTab : public Tarnwick::Core::GUIScreenTab {
public:
    using FailState = AllianceNameGuiManager::FailState;

    static void Describe(Engine::Type<AllianceSettingsTab>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> characters = {});

    /// A whole number raised to 0 at least; any other text gives the present power.
    static int32_t ClampJoinInput(const std::string& text, int32_t present);
    /// A whole number raised to the least days at least; any other text gives the present days.
    static int32_t ClampKickInput(const std::string& text, int32_t present, int32_t minDays);
    /// Two characters in a row that are each a space or an underscore are too much white space.
    static FailState GetMessageFailState(const std::string& message);
    /// The members away for at least so many whole days.
    static int CountInactive(const std::vector<int32_t>& secondsAway, int32_t days);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void Hide() override;
    void OnDestroy() override;

private:
    Engine::Ref<Alliances::Alliance> alliance() const;
    void LoadEmblem(int32_t emblem);
    void LoadCountry(const std::string& country);
    void OnBrowseEmblem();
    void OnBrowseCountry();
    void ChooseEmblem(int32_t emblem);
    void ChooseCountry(const std::string& country);
    void InitializeSwitches();
    void OnJoinSubmit(const std::string& text);
    void OnJoinLeft(const std::string& text);
    void OnKickSubmit(const std::string& text);
    void OnKickLeft(const std::string& text);
    void OnAutoKickToggleClick(bool on);
    int InactiveMembers(int32_t days) const;
    void ConfirmRemovals(int count, std::function<void(bool)> answer);
    /// Asks the system font for the characters of a text the player may see typed.
    void PreloadCharacters(const std::string& text) const;
    void OnMessageChanged(const std::string& text);
    void OnMessageLeft(const std::string& text);
    std::string GetErrorText(FailState state) const;
    void UpdateChangeMessageButtonLook(bool forceLoading);
    void OnChangeMessage() { ChangeMessage().Forget(); }
    Engine::Task<> ChangeMessage();
    void OnDissolve();
    void OnConfirmDissolve(bool confirmed);
    void ShowPlaceholders();

    Engine::Ref<AllianceSettingNameAndTagGui> m_AllianceSettingNameAndTagGui;
    Engine::Ref<Engine::Image> m_Emblem;
    Engine::Ref<Engine::Button> m_BrowseEmblem;
    Engine::Ref<Engine::Image> m_Country;
    Engine::Ref<Engine::Button> m_BrowseCountry;
    Engine::Ref<Engine::InputField> m_AutoJoinField;
    Engine::Ref<Engine::Text> m_AutoJoinPlaceholderText;
    Engine::Ref<OnOffToggle> m_AutoJoinToggle;
    Engine::Ref<Engine::InputField> m_AutoKickField;
    Engine::Ref<Engine::Text> m_AutoKickPlaceholderText;
    Engine::Ref<OnOffToggleWithUpdate> m_AutoKickToggle;
    Engine::Ref<Engine::InputField> m_MessageField;
    Engine::Ref<Engine::Text> m_MessagePlaceholderText;
    Engine::Ref<InputErrorLookGui> m_MessageError;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Button> m_ChangeMessageButton;
    Engine::Ref<Engine::GameObject> m_BucksFreePart;
    Engine::Ref<Engine::GameObject> m_BucksPricePart;
    Engine::Ref<Engine::Text> m_BucksPrice;
    Engine::Ref<Engine::Button> m_DissolveAllianceButton;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<PreloadedNameCharactersManager> m_Characters;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_SearchScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceOKConfirmDialog>> m_ConfirmDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSelectCountryDialog>> m_CountryDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSelectEmblemDialog>> m_EmblemDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    std::vector<int32_t> m_Emblems;
    std::vector<std::string> m_Countries;
    int32_t m_ChosenEmblem = -1;
    std::optional<std::string> m_ChosenCountry;
    Engine::Ref<Alliances::Alliance> m_Alliance;
    bool m_Connected = false;
};

}  // namespace Kelvo
