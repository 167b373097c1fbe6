#include "game/modes/raids/gui/RaidHeroSelectOverlayGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/heroes/detail/HeroOnRaidDialog.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/raids/RaidSlot.h"

namespace Kelvo {

KELVO_REGISTER(RaidHeroSelectOverlayGui);

void RaidHeroSelectOverlayGui::Describe(Engine::Type<RaidHeroSelectOverlayGui>& type) {
    using O = RaidHeroSelectOverlayGui;
    type.Name("Kelvo::RaidHeroSelectOverlayGui")
        .Base<Engine::Component>()
        .Field("m_ShadeButton", &O::m_ShadeButton)
        .Field("m_CloseButton", &O::m_CloseButton)
        .Field("m_Title", &O::m_Title)
        .Field("m_Grid", &O::m_Grid)
        .Field("m_NoHeroes", &O::m_NoHeroes);
}

void RaidHeroSelectOverlayGui::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                         Engine::Optional<Engine::Ref<RaidManager>> raidManager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                         Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                         Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
    m_HeroManager = std::move(heroManager.value);
    m_RaidManager = std::move(raidManager.value);
    m_GuiPool = std::move(guiPool.value);
    m_GuiModule = std::move(guiModule.value);
    m_Localization = std::move(localization.value);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    m_Details = RewardDetails::Of(std::move(dialogCache.value), m_GuiModule, menu.value);
    if (menu.value) m_HeroOnRaidDialog = menu.value->Reference<HeroOnRaidDialog>();
}

bool RaidHeroSelectOverlayGui::isShown() const { return gameObject().activeInHierarchy(); }

void RaidHeroSelectOverlayGui::Show(Engine::Ref<RaidSlot> slot) {
    m_Slot = std::move(slot);
    gameObject().SetActive(true);
    if (!std::exchange(m_Connected, true)) {
        if (m_ShadeButton) m_ShadeButton->onClick.Add(this, &RaidHeroSelectOverlayGui::OnCloseClicked);
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &RaidHeroSelectOverlayGui::OnCloseClicked);
        if (m_RaidManager && m_RaidManager->data())
            m_RaidManager->data()->HeroStatusChanged.Add(this, &RaidHeroSelectOverlayGui::OnHeroStatusChanged);
    }
    Initialize();
}

void RaidHeroSelectOverlayGui::Hide() { gameObject().SetActive(false); }

void RaidHeroSelectOverlayGui::SetTitle() {
    if (!m_Title || !m_Localization || !m_Slot) return;
    const RaidSlot& slot = *m_Slot;
    switch (slot.type()) {
        case RaidSlot::RaidSlotType::Faction:
            m_Title->SetText(m_Localization->LocalizeFormat(
                "ID_SelectAFactionHero", {m_Localization->Localize(FactionGui::GetLocalizationName(slot.faction()))}));
            break;
        case RaidSlot::RaidSlotType::DamageType:
            m_Title->SetText(m_Localization->LocalizeFormat(
                "ID_SelectAElementHero",
                {m_Localization->Localize(ElementTypeGui::GetLocalizationName(slot.damageType()))}));
            break;
        case RaidSlot::RaidSlotType::WeaponType:
            m_Title->SetText(m_Localization->LocalizeFormat(
                "ID_SelectAClassHero",
                {m_Localization->Localize(WeaponTypeGui::GetLocalizationName(slot.weaponType()))}));
            break;
        case RaidSlot::RaidSlotType::Hero:
            m_Title->SetText(
                m_Localization->LocalizeFormat("ID_SelectHeroX", {slot.hero() ? slot.hero()->name() : std::string()}));
            break;
        case RaidSlot::RaidSlotType::Any:
            m_Title->SetText(m_Localization->Localize("ID_SelectAHero"));
            break;
    }
}

void RaidHeroSelectOverlayGui::Initialize() {
    SetTitle();
    m_Heroes.clear();
    if (m_HeroManager && m_Slot) {
        HeroManager::HeroList active;
        HeroManager::HeroList locked;
        const Engine::Ref<RaidSlot> slot = m_Slot;
        m_HeroManager->GetMissionHeroes([slot](const Hero& hero) { return slot->Accepts(hero); }, {}, active, locked,
                                        &HeroManager::SortHeroesMissionStatus);
        // The record that empties the slot leads, when some hero could fill it.
        if (!active.empty()) m_Heroes.push_back(nullptr);
        m_Heroes.insert(m_Heroes.end(), active.begin(), active.end());
        m_Heroes.insert(m_Heroes.end(), locked.begin(), locked.end());
    }
    if (m_NoHeroes) m_NoHeroes->SetActive(m_Heroes.empty());
    if (!m_Grid) return;
    m_Grid->MakeEmpty();
    m_Grid->Initialize(
        static_cast<int>(m_Heroes.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

Engine::Ref<Engine::GameObject> RaidHeroSelectOverlayGui::GetItem(int index) {
    if (!m_GuiPool || index < 0 || index >= static_cast<int>(m_Heroes.size())) return {};
    Engine::Ref<MissionOverlayHeroGui> record = m_GuiPool->Rent<MissionOverlayHeroGui>(nullptr);
    if (!record) return {};
    record->InitializeHero(
        m_Heroes[static_cast<size_t>(index)], [this](const Engine::Ref<Hero>& hero) { OnRecordClicked(hero); }, {},
        GameModesGui::GameMode::Raid, false, false);
    m_Records.push_back(record);
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void RaidHeroSelectOverlayGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    Engine::Ref<MissionOverlayHeroGui> record = item ? item->GetComponent<MissionOverlayHeroGui>() : nullptr;
    if (!record) return;
    std::erase(m_Records, record);
    record->BeforeHide();
    m_GuiPool->Return(record.As<Engine::Component>());
}

Engine::Task<> RaidHeroSelectOverlayGui::OnSelectHeroClick(Engine::Ref<Hero> hero) {
    const Engine::Ref<RaidSlot> slot = m_Slot;
    if (!slot) co_return;
    if (hero) {
        if (m_HeroUnlockManager) co_await m_HeroUnlockManager->UnlockHero(hero);
        // A hero still locked after the unlock try shows what it takes to unlock it.
        if (hero->isLockedHero()) {
            ShowHeroFullDetail(m_Details, hero).Forget();
            co_return;
        }
        if (hero->heroRaidStatus() != RaidStatus::None) {
            if (m_RaidManager) {
                m_RaidManager->heroForDialog = hero;
                m_RaidManager->dialogType = hero->heroRaidStatus() == RaidStatus::OnRaid
                                                ? HeroOnRaidDialog::Type::OnRaid
                                                : HeroOnRaidDialog::Type::Demotivated;
            }
            const auto dialog = m_HeroOnRaidDialog ? m_HeroOnRaidDialog->Value() : nullptr;
            if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog);
            co_return;
        }
    }
    if (m_SelectHero) m_SelectHero(hero, slot->raidId(), slot->slotIndex());
    Hide();
}

void RaidHeroSelectOverlayGui::OnDisable() {
    if (m_Grid) m_Grid->MakeEmpty();
}

void RaidHeroSelectOverlayGui::OnDestroy() {
    if (!std::exchange(m_Connected, false)) return;
    if (m_ShadeButton) m_ShadeButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_RaidManager && m_RaidManager->data()) m_RaidManager->data()->HeroStatusChanged.RemoveAll(this);
}

}  // namespace Kelvo
