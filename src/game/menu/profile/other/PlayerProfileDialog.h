#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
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
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
class KelvoAllianceDataRaw;
}  // namespace Kelvo::Alliances
namespace Kelvo::HolidayArena {
class HolidayArenaManager;
}

namespace Kelvo {

class AllianceInPlayerProfileRecord;
class ConfirmDialog;
class DatabasePlayerData;
class DialogCache;
class Hero;
class HeroManager;
class HeroSelectRecord;
class OtherPlayerProfileRequestData;

/// Another player's public profile, fetched anew at each opening: portrait, name, player and VIP level, the total
/// power, the three strongest heroes and the player's alliance with the player's rank in it, which opens the
/// alliance; from an arena's board also the squad the player fights with there. Read only; an account the server no
/// longer has says so.
class PlayerProfileDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<PlayerProfileDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool, Engine::Ref<HeroManager> heroManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances = {},
                   Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArena = {});

    /// Opens another player's profile from any list that names the player; in the place of `replaced` when one is
    /// given, which then hides.
    static void Open(Engine::Ref<OtherPlayerProfileRequestData> request, Tarnwick::Core::GUIMenu& menu,
                     const Engine::Ref<Tarnwick::Core::GUIDialog>& replaced = nullptr);

    /// Cards of the strongest heroes.
    static constexpr int kHeroCards = 3;
    /// The other player's unlocked heroes over their records, strongest first.
    static std::vector<Engine::Ref<Hero>> StrongestFirst(HeroManager& heroes, const DatabasePlayerData& profile);
    /// A squad's heroes in the order of its ids, each the first of `heroes` with that id; an id without one is
    /// passed over.
    static std::vector<Engine::Ref<Hero>> Squad(const std::vector<Engine::Ref<Hero>>& heroes,
                                                const std::vector<std::string>& ids);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<> Fetch(Engine::Ref<OtherPlayerProfileRequestData> request);
    void ShowLoading(bool loading);
    void Display(const DatabasePlayerData& profile);
    void ShowHeroes();
    /// The squad blocks the opener asked for, each shown while its squad has a hero.
    void ShowSquads(const DatabasePlayerData& profile);
    void ShowCards(const Engine::Ref<Engine::RectTransform>& parent, const std::vector<Engine::Ref<Hero>>& heroes,
                   std::vector<Engine::Ref<HeroSelectRecord>>& records);
    void ReleaseCards(std::vector<Engine::Ref<HeroSelectRecord>>& records);
    std::string HolidayArenaName() const;
    /// The card of the player's alliance, hidden for a player in none.
    void ShowAlliance(const DatabasePlayerData& profile, const Engine::Ref<Alliances::KelvoAllianceDataRaw>& record);
    void ShowDeleted();
    void ReleaseAllCards();
    void OnClose();

    Engine::Ref<Engine::GameObject> m_TopPart;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_PlayerAvatar;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::GameObject> m_ArenaPart;
    Engine::Ref<Engine::Text> m_ArenaText;
    Engine::Ref<Engine::RectTransform> m_ArenaHeroesParent;
    Engine::Ref<Engine::GameObject> m_HolidayArenaPart;
    Engine::Ref<Engine::Text> m_HolidayArenaText;
    Engine::Ref<Engine::RectTransform> m_HolidayArenaHeroesParent;
    Engine::Ref<Engine::GameObject> m_DataPart;
    Engine::Ref<Engine::RectTransform> m_HeroesParent;
    Engine::Ref<Engine::Text> m_TotalPower;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<AllianceInPlayerProfileRecord> m_AllianceRecord;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_HolidayArenaManager;
    /// The request whose reply the dialog shows; a reply to an earlier opening finds another here and is dropped.
    Engine::Ref<OtherPlayerProfileRequestData> m_RequestData;
    std::vector<Engine::Ref<Hero>> m_PlayerHeroes;
    std::vector<Engine::Ref<HeroSelectRecord>> m_HeroRecords;
    std::vector<Engine::Ref<HeroSelectRecord>> m_ArenaHeroRecords;
    std::vector<Engine::Ref<HeroSelectRecord>> m_HolidayArenaHeroRecords;
};

}  // namespace Kelvo
