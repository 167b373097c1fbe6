/*
 * Loads another player's profile from the server and lays it out as text, portrait and pooled hero
 * cards. Open leaves the request in the dialog cache and shows the dialog; Initialize picks the
 * request up and starts Fetch, which shows the loading state, waits for the reply and then either
 * fills the dialog or reports the account as deleted. The heroes built from the reply are kept
 * sorted by power and feed the total, the top cards and the arena squads alike. Closing returns
 * the cards to the pool and drops the request, which also makes a reply still under way go unused.
 */
#include "game/menu/profile/other/PlayerProfileDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/records/HeroSelectRecord.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/records/core/PortraitDataRaw.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/profile/AllianceInPlayerProfileRecord.h"
#include "game/start/server/data/DataActions.h"

namespace Kelvo {

KELVO_REGISTER(PlayerProfileDialog);

namespace {

/// The three cards sit at the left edge, the centre and the right edge of their block, pulled inwards.
constexpr float kCardInset = 118.f;

}  // namespace

void PlayerProfileDialog::Describe(Engine::Type<PlayerProfileDialog>& type) {
    using T = PlayerProfileDialog;
    type.Name("Kelvo::PlayerProfileDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TopPart", &T::m_TopPart)
        .Field("m_VipBackground", &T::m_VipBackground)
        .Field("m_VipLevel", &T::m_VipLevel)
        .Field("m_PlayerAvatar", &T::m_PlayerAvatar)
        .Field("m_PlayerLevel", &T::m_PlayerLevel)
        .Field("m_PlayerName", &T::m_PlayerName)
        .Field("m_Loading", &T::m_Loading)
        .Field("m_ArenaPart", &T::m_ArenaPart)
        .Field("m_ArenaText", &T::m_ArenaText)
        .Field("m_ArenaHeroesParent", &T::m_ArenaHeroesParent)
        .Field("m_HolidayArenaPart", &T::m_HolidayArenaPart)
        .Field("m_HolidayArenaText", &T::m_HolidayArenaText)
        .Field("m_HolidayArenaHeroesParent", &T::m_HolidayArenaHeroesParent)
        .Field("m_DataPart", &T::m_DataPart)
        .Field("m_HeroesParent", &T::m_HeroesParent)
        .Field("m_TotalPower", &T::m_TotalPower)
        .Field("m_CloseButton", &T::m_CloseButton)
        .Field("m_AllianceRecord", &T::m_AllianceRecord);
}

// The optional services may be missing and are tested before each use: without the pool no cards
// appear, without the confirm dialog a failed load just closes, and without the holiday arena
// manager its name stays empty. The cache, the server module and the hero manager are used
// untested and must be there.
void PlayerProfileDialog::Construct(Engine::Ref<DialogCache> dialogCache,
                                    Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                    Engine::Ref<HeroManager> heroManager,
                                    Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                    Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArena) {
    m_HolidayArenaManager = std::move(holidayArena.value);
    m_DialogCache = std::move(dialogCache);
    m_ServerModule = std::move(serverModule);
    m_Pool = std::move(pool.value);
    m_HeroManager = std::move(heroManager);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_Alliances = std::move(alliances.value);
}

// Without a dialog or a request it logs an error and leaves the current screen as it is,
// `replaced` included.
void PlayerProfileDialog::Open(Engine::Ref<OtherPlayerProfileRequestData> request, Tarnwick::Core::GUIMenu& menu,
                               const Engine::Ref<Tarnwick::Core::GUIDialog>& replaced) {
    const auto dialog = menu.Reference<PlayerProfileDialog>()->Value();
    if (!dialog || !request) {
        Engine::Log::Error("PlayerProfileDialog could not be loaded");
        return;
    }
    // Initialize reads the request back from this cache, so it has to be stored before the dialog
    // is shown.
    dialog->m_DialogCache->SetOtherPlayerRequest(std::move(request));
    if (replaced) return dialog->m_GuiModule->SwitchDialog(dialog.As<Tarnwick::Core::GUIDialog>(), replaced);
    dialog->m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

// Gives an empty list when the profile carries no heroes. One HeroesData, loaded from the other
// player's records, backs all the heroes created here, so their values come from that player and
// not from the viewer.
std::vector<Engine::Ref<Hero>> PlayerProfileDialog::StrongestFirst(HeroManager& heroes,
                                                                   const DatabasePlayerData& profile) {
    std::vector<Engine::Ref<Hero>> found;
    if (!profile.heroes) return found;
    auto data = Engine::New<HeroesData>();
    data->Load(profile.heroes);
    for (const auto& [heroId, record] : profile.heroes->heroes) {
        auto hero = heroes.CreateHero(heroId, data);
        // Heroes the manager can't create and heroes still locked are left out, so they count
        // neither in the total power nor in a squad.
        if (hero && !hero->isLockedHero()) found.push_back(std::move(hero));
    }
    // The sort is not stable: heroes of equal power may come in either order.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a->serverHeroPower() > b->serverHeroPower(); });
    return found;
}

// Looks each id up by a linear search. For ids A, X, B with no hero X the squad is A, B, without a
// gap; an id listed twice yields its hero twice.
std::vector<Engine::Ref<Hero>> PlayerProfileDialog::Squad(const std::vector<Engine::Ref<Hero>>& heroes,
                                                          const std::vector<std::string>& ids) {
    std::vector<Engine::Ref<Hero>> squad;
    for (const auto& id : ids) {
        const auto found =
            std::find_if(heroes.begin(), heroes.end(), [&id](const auto& hero) { return hero->heroId() == id; });
        if (found != heroes.end()) squad.push_back(*found);
    }
    return squad;
}

void PlayerProfileDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &PlayerProfileDialog::OnClose);
}

void PlayerProfileDialog::Initialize() {
    GUIDialog::Initialize();
    // Kept as the mark of the current opening: Fetch compares its own request with this one when
    // the reply arrives.
    m_RequestData = m_DialogCache->otherPlayerRequest();
    if (!m_RequestData) return;
    // The name from the opener's list fills the header at once; Display replaces it when the
    // profile brings one.
    if (m_PlayerName) m_PlayerName->SetText(m_RequestData->name);
    Fetch(m_RequestData).Forget();
}

// Swaps the loading sign with the top and data parts.
void PlayerProfileDialog::ShowLoading(bool loading) {
    if (m_Loading) m_Loading->SetActive(loading);
    if (m_TopPart) m_TopPart->SetActive(!loading);
    if (m_DataPart) m_DataPart->SetActive(!loading);
    // The alliance card and the arena blocks are only hidden here, so nothing of the previous
    // player stays visible. Leaving the loading state doesn't bring them back: ShowSquads and
    // ShowAlliance decide that from the reply.
    if (!loading) return;
    if (m_AllianceRecord) m_AllianceRecord->gameObject().SetActive(false);
    if (m_ArenaPart) m_ArenaPart->SetActive(false);
    if (m_HolidayArenaPart) m_HolidayArenaPart->SetActive(false);
}

// Takes the request by value so that it stays alive across the wait, while m_RequestData may be
// cleared or replaced by another opening.
Engine::Task<> PlayerProfileDialog::Fetch(Engine::Ref<OtherPlayerProfileRequestData> request) {
    ShowLoading(true);
    auto action = Engine::New<ShowOtherPlayerProfileAction>(request->id);
    const auto sent = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    // A reply to an earlier opening is not this player's.
    if (request != m_RequestData || !gameObject().activeInHierarchy()) co_return;
    // The result is read from the action, not from the sent request, which is why the action is
    // held in a local until the reply is in.
    const auto& result = action->serverResult();
    // A failed request, a missing result and a result without a profile all end in the same
    // message.
    if (!sent || !sent->isSuccess() || !result || !result->otherPlayerProfile) {
        ShowDeleted();
        co_return;
    }
    Display(*result->otherPlayerProfile);
    ShowAlliance(*result->otherPlayerProfile, result->otherPlayerAlliance);
}

// The alliance comes beside the profile in the reply, while the player's rank in it comes from the
// profile itself.
void PlayerProfileDialog::ShowAlliance(const DatabasePlayerData& profile,
                                       const Engine::Ref<Alliances::KelvoAllianceDataRaw>& record) {
    if (!m_AllianceRecord) return;
    m_AllianceRecord->gameObject().SetActive(record != nullptr);
    if (!record) return;
    // The alliance is built just for this card from the reply's record; the viewer's alliance
    // manager only lends its levels.
    auto alliance = Engine::New<Alliances::Alliance>(m_Alliances ? m_Alliances->levels() : nullptr);
    alliance->Load(record);
    // A profile without its own alliance data is shown with the rank Member.
    const auto rank = profile.alliancePlayerData
                          ? static_cast<Alliances::AllianceRank>(profile.alliancePlayerData->rank)
                          : Alliances::AllianceRank::Member;
    m_AllianceRecord->Initialize(rank, std::move(alliance), Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Each part of the profile may be missing: that is logged and the rest is still shown, with VIP
// level 0 when there is no VIP data.
void PlayerProfileDialog::Display(const DatabasePlayerData& profile) {
    ShowLoading(false);
    const int vip = profile.vipData ? profile.vipData->level : 0;
    if (!profile.vipData) Engine::Log::Error("PlayerProfileDialog Missing VIP data");
    VipBadge::Show(m_VipBackground.get(), m_VipLevel.get(), vip);
    if (!profile.portraitData) Engine::Log::Error("PlayerProfileDialog Missing portraits data");
    const auto portrait = m_HeroManager->GetPortraitHero(profile.portraitData ? profile.portraitData->selected : "");
    if (portrait && m_PlayerAvatar) m_PlayerAvatar->SetSprite(portrait->cardSpriteName());
    if (profile.player) {
        // The stored level counts from zero, so index 0 reads as level 1.
        if (m_PlayerLevel)
            m_PlayerLevel->SetText(Tarnwick::Core::NumberFormatting::Format(profile.player->levelIndex + 1));
        if (m_PlayerName && !profile.player->playerName.empty()) m_PlayerName->SetText(profile.player->playerName);
    } else {
        Engine::Log::Error("PlayerProfileDialog Missing level data");
    }
    if (!profile.heroes) Engine::Log::Error("PlayerProfileDialog Missing heroes data");
    // Must be filled before ShowHeroes and ShowSquads, since both draw from this list.
    m_PlayerHeroes = StrongestFirst(*m_HeroManager, profile);
    ShowHeroes();
    ShowSquads(profile);
}

// Relies on m_RequestData being set, which Fetch ensures by matching it with its own request just
// before. A squad the opener didn't ask for stays empty, and its block hidden, even when the
// profile holds one.
void PlayerProfileDialog::ShowSquads(const DatabasePlayerData& profile) {
    std::vector<Engine::Ref<Hero>> arena, holidayArena;
    if (m_RequestData->showArena) {
        if (profile.arenaData)
            arena = Squad(m_PlayerHeroes, profile.arenaData->currentHeroes);
        else
            Engine::Log::Error("PlayerProfileDialog Missing arena data");
    }
    if (m_RequestData->showHolidayArena) {
        if (profile.holidayArenaData)
            holidayArena = Squad(m_PlayerHeroes, profile.holidayArenaData->currentHeroes);
        else
            Engine::Log::Error("PlayerProfileDialog Missing holiday arena data");
    }
    if (m_ArenaPart) m_ArenaPart->SetActive(!arena.empty());
    if (m_ArenaText && !arena.empty()) m_ArenaText->SetText(localization->Localize("ID_CurrentArenaHeroes"));
    // Called for an empty squad too, because that returns the cards of an earlier one to the pool.
    ShowCards(m_ArenaHeroesParent, arena, m_ArenaHeroRecords);
    if (m_HolidayArenaPart) m_HolidayArenaPart->SetActive(!holidayArena.empty());
    if (m_HolidayArenaText && !holidayArena.empty())
        m_HolidayArenaText->SetText(localization->LocalizeFormat("ID_HolidayArenaNameHeroes", {HolidayArenaName()}));
    ShowCards(m_HolidayArenaHeroesParent, holidayArena, m_HolidayArenaHeroRecords);
}

// Empty when there is no manager, no season data or no definition for its theme.
std::string PlayerProfileDialog::HolidayArenaName() const {
    // The season running for the viewer names the block.
    const auto& data = m_HolidayArenaManager ? m_HolidayArenaManager->data() : nullptr;
    const auto theme = data ? ArenaThemeGui::GetDefinition(data->theme()) : nullptr;
    return theme ? localization->Localize(theme->localizationId) : std::string();
}

void PlayerProfileDialog::ShowHeroes() {
    int64_t power = 0;
    // Sums all unlocked heroes, not just those with a card: powers 500, 400, 300 and 200 give 1400
    // although three cards are shown. The 64-bit sum leaves room for large powers.
    for (const auto& hero : m_PlayerHeroes) power += hero->serverHeroPower();
    if (m_TotalPower) m_TotalPower->SetText(Tarnwick::Core::NumberFormatting::Format(power));
    ShowCards(m_HeroesParent, m_PlayerHeroes, m_HeroRecords);
}

// Fills one block with up to kHeroCards cards in the order of the list; `records` keeps the rented
// cards so they can be returned later. Heroes beyond the third get no card, in a squad as well.
void PlayerProfileDialog::ShowCards(const Engine::Ref<Engine::RectTransform>& parent,
                                    const std::vector<Engine::Ref<Hero>>& heroes,
                                    std::vector<Engine::Ref<HeroSelectRecord>>& records) {
    // Earlier cards go back before new ones are rented, so a block never holds two sets.
    ReleaseCards(records);
    if (!m_Pool || !parent) return;
    const int shown = std::min<int>(kHeroCards, static_cast<int>(heroes.size()));
    for (int i = 0; i < shown; ++i) {
        auto card = m_Pool->Rent<HeroSelectRecord>(&parent->transform());
        if (!card) continue;
        // A pooled card may come from another parent, so its scale and its whole layout are set
        // anew each time.
        card->transform().SetLocalScale({1, 1, 1});
        if (const auto rect = card->GetComponent<Engine::RectTransform>()) {
            // Cards 0, 1 and 2 get the anchors 0, 0.5 and 1 of the parent's width.
            const float anchor = static_cast<float>(i) * 0.5f;
            rect->SetAnchors({anchor, 0.5f}, {anchor, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta({235, 381});
            // The offsets are 118, 0 and -118. With a width of 235 and a centred pivot, the left
            // card starts 0.5 inside the parent's left edge and the right card ends 0.5 inside its
            // right edge. Both the anchor step and this inset fit exactly three cards, so a change
            // of kHeroCards needs them changed too.
            rect->SetAnchoredPosition({kCardInset - kCardInset * static_cast<float>(i), 0});
        }
        card->Initialize(heroes[static_cast<size_t>(i)], {}, true, false);
        records.push_back(card);
    }
}

// The profile is hidden first, so the message doesn't stand over a dialog stuck in its loading
// state.
void PlayerProfileDialog::ShowDeleted() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    if (!m_ConfirmDialog) return;
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        localization->Localize("ID_Error"), localization->Localize("ID_ThisPlayerAccountHasBeenDeleted"), [](bool) {},
        localization->Localize("ID_Ok"), true));
}

// Does nothing without a pool; ShowCards rents no cards then, so there are none to return.
void PlayerProfileDialog::ReleaseCards(std::vector<Engine::Ref<HeroSelectRecord>>& records) {
    if (m_Pool) m_Pool->ReturnItems(records);
}

void PlayerProfileDialog::ReleaseAllCards() {
    ReleaseCards(m_HeroRecords);
    ReleaseCards(m_ArenaHeroRecords);
    ReleaseCards(m_HolidayArenaHeroRecords);
}

void PlayerProfileDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

// Runs whenever the dialog goes inactive, not only through the close button, so the pooled cards
// are returned on each way out.
void PlayerProfileDialog::OnDisable() {
    GUIDialog::OnDisable();
    ReleaseAllCards();
    m_PlayerHeroes.clear();
    // With the request cleared, a reply that arrives later no longer matches and Fetch stops
    // before touching the dialog.
    m_RequestData = {};
}

void PlayerProfileDialog::OnDestroy() {
    // Undoes the registration made in FirstInitialize, so the button holds no callback into a
    // destroyed dialog.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
