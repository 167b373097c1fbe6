#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"
// Complete, as the overlays are injected wherever they are registered.
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/offers/OffersGuiManager.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class GUIDialog;
class GUIMenu;
class GUIModule;
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CardInventory;
class DialogCache;
class Hero;
class HeroManager;
class HeroOnRaidDialog;
class RaidManager;
class HeroUnlockedEvent;
class IMission;
class MissionHeroGUI;
class MissionHeroSelectHeroPackGui;
class MissionOverlayHeroGui;
namespace Offers {
class HeroOffer;
}  // namespace Offers

/// The panel a campaign mission dialog lays over itself when a team slot is tapped: every hero that may fill the
/// slot, in sections (boosted by an event, ready, below the mission's tier, locked). A tap chooses a hero
/// (unlocking it first when it has the cards), a long press shows why it can or cannot go, a tap on the empty
/// record clears the slot, and closing leaves the team as it was. It changes no team itself: it asks its opener.
class CampaignHeroSelectOverlayGUI : public Engine::Component {
public:
    using SelectHero = std::function<void(const Engine::Ref<Hero>& hero, bool selected)>;
    using AutoFillHeroes = std::function<std::vector<Engine::Ref<Hero>>()>;
    using HeroTest = std::function<bool(const Hero&)>;

    static constexpr float DURATION_TO_HOLD = 0.5f;
    static constexpr float kDragDistance = 40;
    static constexpr float kRecordWidth = 169;
    static constexpr float kSectionHeader = 65;
    /// Room the hero pack's tile takes above the sections.
    static constexpr float kHeroPackHeight = 350;
    /// How far the outer team slots stand in from the team row's edges, so the copy stands where the slot does.
    static constexpr float kSlotInset = 160;

    enum Section { Event = 0, Active = 1, LowTier = 2, Locked = 3 };

    static void Describe(Engine::Type<CampaignHeroSelectOverlayGUI>& type);
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<Tarnwick::Core::GuiPool> guiPool,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<CardInventory>> cardInventory,
                   Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                   Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {});

    void FirstInitialize(SelectHero selectHero, AutoFillHeroes autoFillHeroes);
    /// Opens for a slot; a given hero offer shows its hero pack's tile above the lists.
    void Show(int slotIndex, HeroTest isHeroOk, HeroTest isLowTierHero, Engine::Ref<IMission> mission,
              std::vector<Engine::Ref<Hero>> equippedHeroes, GameModesGui::GameMode gameMode,
              Engine::Ref<Offers::HeroOffer> heroOffer = {});
    void OnCloseClicked();
    void OnBackClickHide() { OnCloseClicked(); }
    bool isShown() const;
    int slotIndex() const { return m_SlotIndex; }
    const std::vector<Engine::Ref<Hero>>& heroesOf(Section section) const {
        return m_Lists[static_cast<size_t>(section)];
    }

    /// Which list gets the empty record: the first of event, active and low tier that has heroes; -1 for none.
    static int EmptyRecordSection(bool eventHeroes, bool activeHeroes, bool lowTierHeroes);
    /// A finger that moved further than this from where it began dragged the list.
    static bool IsDrag(Engine::Vector2 start, Engine::Vector2 now) {
        return Engine::Vectors::Distance(start, now) > kDragDistance;
    }
    static bool IsLongHold(double heldSeconds) { return heldSeconds >= DURATION_TO_HOLD; }
    /// What tells why a chosen hero may not go: a locked hero's details, the raid that holds it, else the mode's
    /// own reason when it has one.
    enum class Refusal { Details, OnRaid, ModeReason };
    static Refusal RefusalOf(bool locked, bool onRaid, bool modeRefuses);
    /// The hero pack's tile shows: an offer is held and the layout has the tile.
    bool isHeroPackShown() const;

protected:
    /// Fills the section lists for the slot; the campaign splits the usable heroes by tier.
    virtual void BuildLists();
    /// The event section: the heroes the running events favour in the overlay's mode.
    void FillEventHeroes();
    virtual bool HasLowTierSection() const { return true; }
    /// The overlay's title: whom the slot is for.
    virtual std::string TitleText(const Tarnwick::Core::LocalizationModule& localization) const;
    /// Whether the records tell of a hero used on a raid today; only the raids care.
    virtual bool ShowsUsedStatus() const { return false; }
    /// What a chosen hero leads to once an unlock was tried: true when it may go into the slot.
    virtual bool CanTake(const Hero& hero) const;
    /// A chosen hero that may not go: on a raid it is explained, held back by the mode its reason is told, else
    /// its details show.
    virtual void OnRefused(const Engine::Ref<Hero>& hero);
    /// A mode's own test beside the overlay's: true when the mode holds an otherwise usable hero back.
    virtual bool ModeRefuses(const Hero& /*hero*/) const { return false; }
    /// Tells why the mode holds a hero back.
    virtual void ExplainModeRefusal(const Engine::Ref<Hero>& hero) { ShowDetails(hero); }
    /// The hero's full details, over the overlay.
    void ShowDetails(const Engine::Ref<Hero>& hero);
    /// The hero-on-raid dialog for a hero away on a raid, or used on one today, where it can be motivated.
    void ExplainOnRaid(const Engine::Ref<Hero>& hero);
    /// A chosen hero held back only by the mode's stamina: `restore`, the dialog that gives it back, opens over the
    /// overlay, which stays open beneath.
    void OfferStamina(const Engine::Ref<Hero>& hero, const Engine::Ref<Tarnwick::Core::GUIDialog>& restore);
    /// A record from the pool: the mode's own record class, which shows what the mode needs of a hero.
    virtual Engine::Ref<MissionOverlayHeroGui> RentRecord();
    /// Every live record of the event and active sections shows its hero again in place.
    void RefillRecords();
    const Engine::Ref<Tarnwick::Core::GuiPool>& guiPool() const { return m_GuiPool; }
    /// The lists and records are filled again once no dialog is moving.
    void Refresh() { UpdateGuiAfterDialogShowsUp().Forget(); }
    void Initialize();
    void HideOverlay(bool animate);

    std::array<std::vector<Engine::Ref<Hero>>, 4> m_Lists;
    HeroTest m_IsHeroOk;
    HeroTest m_IsHeroLowTier;
    Engine::Ref<HeroManager> m_HeroManager;

private:
    void Update() override;
    void OnDisable() override;

    void FillSection(Section section);
    void SetSizes();
    void SetHeader(const Engine::Ref<Engine::Text>& title, const Engine::Ref<Engine::RectTransform>& icon,
                   const Engine::Ref<Engine::Text>& tier);
    void SetPosition();
    void FillSlotWidget();
    void ConnectOnce();
    void Disconnect();
    void EndHold(bool longHold);
    Engine::Ref<MissionOverlayHeroGui> PressedRecord(Engine::Vector2 point) const;
    bool TouchesAllowed() const;
    Engine::Task<> OnSelectHeroClick(Engine::Ref<Hero> hero);
    void OnHeroPreview(const Engine::Ref<Hero>& hero);
    void OnHeroStatusChanged() { UpdateGuiAfterDialogShowsUp().Forget(); }
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked);
    void OnCardInventoryChanged() { UpdateGuiAfterDialogShowsUp().Forget(); }
    void OnOffersChanged();
    void FetchHeroOffer();
    /// The selection is for the versus lobby's team.
    bool isForVersus() const;
    /// The hero the offer sells who would lead this team.
    Engine::Ref<Hero> OfferedHero() const;
    void FillHeroPack();
    Engine::Task<> UpdateGuiAfterDialogShowsUp();
    Engine::Task<> ResetScrollNextFrame();
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Ref<Engine::GameObject> GetItem(Section section, int index);
    std::vector<std::pair<float, ElementType>> enemies() const;
    WeaponType type() const;
    Engine::Ref<Hero> heroInSlot() const;

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Button> m_OverlayButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<MissionHeroGUI> m_SelectingHeroSlotGui;
    Engine::Ref<MissionHeroSelectHeroPackGui> m_MissionHeroSelectHeroPackGui;
    Engine::Ref<Engine::RectTransform> m_HeroOfferPart;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::RectTransform> m_ScrollRectTransform;
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::RectTransform> m_EventPart, m_ActivePart, m_LowTierPart, m_LockedPart;
    Engine::Ref<Engine::RectTransform> m_EventGridParent, m_ActiveGridParent, m_LowTierGridParent, m_LockedGridParent;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_EventPooledGrid, m_ActivePooledGrid, m_LowTierPooledGrid,
        m_LockedPooledGrid;
    const Engine::Ref<Engine::RectTransform>& part(int section) const {
        const Engine::Ref<Engine::RectTransform>* parts[] = {&m_EventPart, &m_ActivePart, &m_LowTierPart,
                                                             &m_LockedPart};
        return *parts[section];
    }
    const Engine::Ref<Engine::RectTransform>& gridParent(int section) const {
        const Engine::Ref<Engine::RectTransform>* parents[] = {&m_EventGridParent, &m_ActiveGridParent,
                                                               &m_LowTierGridParent, &m_LockedGridParent};
        return *parents[section];
    }
    const Engine::Ref<Tarnwick::Core::GUIPooledGrid>& grid(int section) const {
        const Engine::Ref<Tarnwick::Core::GUIPooledGrid>* grids[] = {&m_EventPooledGrid, &m_ActivePooledGrid,
                                                                     &m_LowTierPooledGrid, &m_LockedPooledGrid};
        return *grids[section];
    }
    Engine::Ref<Engine::RectTransform> m_NoHeroesPart;
    Engine::Ref<Engine::Text> m_NoHeroesTitle;
    Engine::Ref<Engine::RectTransform> m_NoHeroesIconRectTransform;
    Engine::Ref<Engine::Text> m_NoHeroesTier;
    Engine::Ref<Engine::Text> m_ActiveTitle;
    Engine::Ref<Engine::RectTransform> m_ActiveIconRectTransform;
    Engine::Ref<Engine::Text> m_ActiveTier;

    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<Tarnwick::Core::GUIReference<HeroOnRaidDialog>> m_HeroOnRaidDialog;
    Engine::Ref<HeroUnlockManager> m_HeroUnlockManager;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    RewardDetails m_Details;

    SelectHero m_SelectHero;
    AutoFillHeroes m_AutoFillHeroes;
    int m_SlotIndex = 0;
    Engine::Ref<IMission> m_Mission;
    std::vector<Engine::Ref<Hero>> m_EquippedHeroes;
    Engine::Ref<Offers::HeroOffer> m_HeroOffer;
    GameModesGui::GameMode m_GameMode = GameModesGui::GameMode::NormalMode;
    std::array<std::vector<Engine::Ref<MissionOverlayHeroGui>>, 4> m_Records;

    bool m_ClickConnected = false;
    bool m_EventConnected = false;
    bool m_Updating = false;
    double m_StartTime = 0;
    Engine::Vector2 m_StartPosition{0, 0};
    bool m_Holding = false;
    Engine::Tween m_FadeTween;
    Engine::DisposableBag m_Subscriptions;
};

/// The hero selection of the other three-hero modes: the campaign's overlay without the low-tier section, whose
/// heroes below a tier are listed among the others, and whose empty record leads the usable heroes.
class MissionHeroSelectOverlayGUI : public CampaignHeroSelectOverlayGUI {
public:
    static void Describe(Engine::Type<MissionHeroSelectOverlayGUI>& type);
    void Show(int slotIndex, HeroTest isHeroOk, Engine::Ref<IMission> mission,
              std::vector<Engine::Ref<Hero>> equippedHeroes, GameModesGui::GameMode gameMode,
              Engine::Ref<Offers::HeroOffer> heroOffer = {}) {
        CampaignHeroSelectOverlayGUI::Show(slotIndex, std::move(isHeroOk), {}, std::move(mission),
                                           std::move(equippedHeroes), gameMode, std::move(heroOffer));
    }
    /// Closes at once without telling the opener.
    void InstantHide() { HideOverlay(false); }
    static int EmptyRecordSection(bool eventHeroes, bool activeHeroes) {
        return activeHeroes ? Active : eventHeroes ? Event : -1;
    }

protected:
    void BuildLists() override;
    bool HasLowTierSection() const override { return false; }
};

}  // namespace Kelvo
