#include "game/menu/profile/portrait/ChangePortraitDialog.h"

#include <cmath>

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
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/profile/portrait/PortraitRecordGui.h"
#include "game/menu/shortcuts/FindHeroCardDialog.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(ChangePortraitDialog);

void ChangePortraitDialog::Describe(Engine::Type<ChangePortraitDialog>& type) {
    using T = ChangePortraitDialog;
    type.Name("Kelvo::ChangePortraitDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeroImage", &T::m_HeroImage)
        .Field("m_HeroPortraitText", &T::m_HeroPortraitText)
        .Field("m_FindLocationText", &T::m_FindLocationText)
        .Field("m_UnlockedText", &T::m_UnlockedText)
        .Field("m_ScrollRectTransform", &T::m_ScrollRectTransform)
        .Field("m_PooledGrid", &T::m_PooledGrid)
        .Field("m_ActionButton", &T::m_ActionButton)
        .Field("m_ButtonTitle", &T::m_ButtonTitle)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void ChangePortraitDialog::Construct(Engine::Ref<HeroManager> heroManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                     Engine::Ref<PlayerManager> playerManager,
                                     Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroManager = std::move(heroManager);
    m_Pool = std::move(pool.value);
    m_PlayerManager = std::move(playerManager);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    if (menu.value) m_FindHeroCardDialog = menu.value->Reference<FindHeroCardDialog>();
}

int ChangePortraitDialog::PortraitsPerLine(float width) {
    // A list narrower than one portrait still shows them, one a line.
    return std::max(1, static_cast<int>(std::floor(width / kPortraitWidth)));
}

void ChangePortraitDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ChangePortraitDialog::OnClose);
    if (m_ActionButton) m_ActionButton->onClick.Add(this, &ChangePortraitDialog::OnAction);
}

void ChangePortraitDialog::Initialize() {
    GUIDialog::Initialize();
    Rebuild();
}

void ChangePortraitDialog::Rebuild() {
    HeroManager::HeroList shown, locked;
    m_HeroManager->GetHeroes([](const Hero&) { return true; }, shown, locked, &HeroManager::SortPortraits);
    m_Heroes = std::move(shown);
    m_Heroes.insert(m_Heroes.end(), locked.begin(), locked.end());
    const auto& portraits = m_PlayerManager->portraitsData();
    m_SelectedHero = {};
    Select(portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>());
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    // Before its first layout the list has no width yet: the grid keeps the count it was made with.
    const float width = m_ScrollRectTransform ? m_ScrollRectTransform->rect().width : 0.f;
    if (width >= kPortraitWidth) m_PooledGrid->SetMaxGroupedItems(PortraitsPerLine(width));
    m_PooledGrid->Initialize(
        static_cast<int>(m_Heroes.size()), [this](int index) { return RentRecord(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseRecord(item); });
}

Engine::Ref<Engine::GameObject> ChangePortraitDialog::RentRecord(int index) {
    if (index < 0 || index >= static_cast<int>(m_Heroes.size()) || !m_Pool || !m_PooledGrid) return {};
    auto record = m_Pool->Rent<PortraitRecordGui>(&m_PooledGrid->transform());
    if (!record) return {};
    record->transform().SetLocalScale({1, 1, 1});
    record->Initialize(m_Heroes[static_cast<size_t>(index)], [this](const Engine::Ref<Hero>& hero) { Select(hero); });
    record->SetHighlight(m_SelectedHero ? m_SelectedHero->heroId() : std::string());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void ChangePortraitDialog::ReleaseRecord(const Engine::Ref<Engine::GameObject>& item) {
    auto record = item ? item->GetComponent<PortraitRecordGui>() : nullptr;
    if (!record) return;
    record->BeforeHide();
    if (m_Pool) m_Pool->Return(record.As<Engine::Component>());
}

void ChangePortraitDialog::Select(const Engine::Ref<Hero>& hero) {
    if (!hero || hero == m_SelectedHero) return;
    m_SelectedHero = hero;
    ShowInfo();
    ShowAction();
    RefreshRecords();
}

void ChangePortraitDialog::ShowInfo() {
    const Hero& hero = *m_SelectedHero;
    const bool locked = hero.isPortraitLocked();
    int64_t unlocked = hero.unlockedTimeStamp();
    if (!locked && unlocked == 0) {
        // The starting heroes come with the account and carry no unlock time; the install date stands for it.
        Engine::Log::Warning("Hero {} is unlocked but his unlock timestamp is 0", hero.name());
        const auto& time = m_PlayerManager->serverTime();
        unlocked = time ? time->installTimeStamp() : 0;
    }
    if (m_HeroImage) m_HeroImage->SetSprite(hero.cardSpriteName());
    if (m_HeroPortraitText) m_HeroPortraitText->SetText(hero.name());
    if (m_FindLocationText)
        m_FindLocationText->SetText(localization->LocalizeFormat(
            locked ? "ID_UnlockXToCollectPortrait" : "ID_CollectedForUnlockingX", {hero.name()}));
    if (m_UnlockedText)
        m_UnlockedText->SetText(locked ? std::string()
                                       : localization->LocalizeFormat(
                                             "ID_UnlockedX", {Tarnwick::Core::NumberFormatting::FormatDate(unlocked)}));
}

void ChangePortraitDialog::ShowAction() {
    if (!m_SelectedHero) return;
    const auto& portraits = m_PlayerManager->portraitsData();
    const auto current = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>();
    if (m_ActionButton) m_ActionButton->SetInteractable(!(current && current == m_SelectedHero));
    if (m_ButtonTitle)
        m_ButtonTitle->SetText(
            localization->Localize(m_SelectedHero->isPortraitLocked() ? "ID_FindHeroCards" : "ID_ChangePortrait"));
}

void ChangePortraitDialog::RefreshRecords() {
    if (!m_PooledGrid) return;
    const std::string selected = m_SelectedHero ? m_SelectedHero->heroId() : std::string();
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<PortraitRecordGui>())
        record->SetHighlight(selected);
}

void ChangePortraitDialog::ConnectEvents() {
    if (const auto& portraits = m_PlayerManager->portraitsData())
        portraits->PortraitChanged.Add(this, &ChangePortraitDialog::OnPortraitChanged);
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &ChangePortraitDialog::Rebuild);
}

void ChangePortraitDialog::DisconnectEvents() {
    if (const auto& portraits = m_PlayerManager->portraitsData()) portraits->PortraitChanged.RemoveAll(this);
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.RemoveAll(this);
}

void ChangePortraitDialog::OnPortraitChanged() {
    RefreshRecords();
    ShowAction();
}

void ChangePortraitDialog::OnAction() {
    if (!m_SelectedHero) return;
    const auto& portraits = m_PlayerManager->portraitsData();
    const auto current = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>();
    if (current && current == m_SelectedHero) {
        Engine::Log::Info("ChangePortraitDialog Should not happen as button should be disabled");
        return;
    }
    if (!m_SelectedHero->isPortraitLocked()) {
        if (portraits) portraits->ChangePortrait(m_SelectedHero->heroId());
        return;
    }
    m_HeroManager->SetIndexForGui(m_SelectedHero);
    const auto dialog = m_FindHeroCardDialog ? m_FindHeroCardDialog->Value() : Engine::Ref<FindHeroCardDialog>();
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void ChangePortraitDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void ChangePortraitDialog::OnDisable() {
    GUIDialog::OnDisable();
    m_SelectedHero = {};
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
}

void ChangePortraitDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_ActionButton) m_ActionButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
