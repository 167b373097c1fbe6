#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/social/alliances/model/Alliance.h"

namespace Engine {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
template <class T>
class GUIReference;
class GUIModule;
class ServerError;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceCreateScreen;
class AllianceHeroPictures;
class AllianceDialog;
class AllianceJoinedDialog;
class AllianceRequestSendDialog;
class DialogCache;
class AllianceRecordGui;
class AllianceScreen;
class AllianceSelectCountryDialog;
class GameModesScreen;
class PlayerDetailManager;
class ChangeNameDialog;
class GameModesUnlockManager;
class PreloadedNameCharactersManager;

/// The way into an alliance for a player without one: the server's alliances with their members and the power
/// they ask, each with a button that joins or applies, and the way to the screen that founds a new alliance at the
/// price the server keeps. A tap on an alliance opens its page with its members. A join is welcomed, and an application
/// confirmed, in a dialog. Above the list the player searches by a part of the name, a country and the way an alliance
/// takes players; the screen opens on the alliances one joins at once, from any country.
class AllianceSearchScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<AllianceSearchScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {},
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> names = {});

    using JoinType = Alliances::Alliance::JoinType;
    /// The selector's next join type a step left (-1) or right (+1), round: joins at once, applies, either.
    static JoinType Stepped(JoinType type, int step);
    /// The name's error text id; none for a name that may be searched, the empty one too.
    static const char* NameErrorId(const std::string& name, bool notAllowedCharacters);
    /// True once the screen's hero pictures are on the device or queued. Every way into the screen asks it first.
    Engine::Task<bool> PreDownloadGuiAssets();
    /// Shows the screen once its pictures can be had, else the game modes: for a player who just lost an alliance.
    static Engine::Task<> ShowAfterLeaving(Engine::Ref<AllianceSearchScreen> search,
                                           Engine::Ref<GameModesScreen> gameModes,
                                           Engine::Ref<Tarnwick::Core::GUIModule> guiModule);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Hide() override;
    void OnBack() override { OnClose(); }
    void OnDestroy() override;
    void Update() override;
    void ConnectEvents() override;
    void OnClose();
    Engine::Task<> OnFound();
    void OnSearch();
    Engine::Task<> Search(int generation, std::string name, std::string country, JoinType joinType);
    void OnNameChanged(const std::string& text);
    void OnNameLeft(const std::string& text);
    void CheckName();
    /// The first visit after alliances opened: the unlock is seen, and a player who never chose a name picks one.
    void MarkUnlockSeen();
    void PreloadNames(const std::vector<Engine::Ref<Alliances::Alliance>>& alliances);
    void OnCountryClicked();
    /// Shows the chosen country's flag, or the any-country label for none.
    void LoadCountry(std::optional<std::string> country);
    void StepJoinType(int step);
    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    /// True when the player got in or the application went out.
    Engine::Task<bool> Join(Engine::Ref<Alliances::Alliance> alliance);
    void OpenAlliance(Engine::Ref<Alliances::Alliance> alliance);
    void ShowAlliances(const std::vector<Engine::Ref<Alliances::Alliance>>& alliances);
    void ShowJoinType(AllianceRecordGui& record, const Alliances::Alliance& alliance) const;
    void ClearRows();
    void SetStatus(const char* id);
    void OpenAllianceScreen();
    /// Hides every dialog shown and shows this one in their place.
    void ShowOnly(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog);

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_FoundButton;
    Engine::Ref<Engine::Text> m_FoundPrice;
    Engine::Ref<Engine::Text> m_Status;
    Engine::Ref<Engine::RectTransform> m_List;
    Engine::Ref<AllianceRecordGui> m_RecordTemplate;
    Engine::Ref<Engine::InputField> m_NameField;
    Engine::Ref<Engine::Text> m_NamePlaceholderText;
    Engine::Ref<Engine::Text> m_NameError;
    Engine::Ref<Engine::Image> m_Country;
    Engine::Ref<Engine::GameObject> m_AnyText;
    Engine::Ref<Engine::Button> m_BrowseCountry;
    Engine::Ref<Engine::Text> m_JoinTypeText;
    Engine::Ref<Engine::Button> m_JoinTypeLeftButton;
    Engine::Ref<Engine::Button> m_JoinTypeRightButton;
    Engine::Ref<Engine::Button> m_Search;
    Engine::Ref<AllianceHeroPictures> m_HeroPictures;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceScreen>> m_AllianceScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceCreateScreen>> m_CreateScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceJoinedDialog>> m_JoinedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceDialog>> m_AllianceDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceRequestSendDialog>> m_RequestSendDialog;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSelectCountryDialog>> m_CountryDialog;
    Engine::Ref<PlayerDetailManager> m_PlayerDetails;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<PreloadedNameCharactersManager> m_Names;
    Engine::Ref<Tarnwick::Core::GUIReference<ChangeNameDialog>> m_ChangeNameDialog;
    std::optional<std::string> m_ChosenCountry;
    JoinType m_JoinType = JoinType::Now;
    bool m_Searching = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_Rows;
    int m_Generation = 0;
    bool m_Busy = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
