#include "game/social/alliances/manage/AllianceSettingsTab.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo {

using Alliances::Alliance;

KELVO_REGISTER(AllianceSettingsTab);

void AllianceSettingsTab::Describe(Engine::Type<AllianceSettingsTab>& type) {
    type.Name("Kelvo::AllianceSettingsTab")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_JoinNowButton", &AllianceSettingsTab::m_JoinNowButton)
        .Field("m_ApplyButton", &AllianceSettingsTab::m_ApplyButton)
        .Field("m_JoinTypeText", &AllianceSettingsTab::m_JoinTypeText);
}

void AllianceSettingsTab::Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances) {
    m_Alliances = std::move(alliances.value);
}

void AllianceSettingsTab::FirstInitialize() {
    GUIScreenTab::FirstInitialize();
    m_JoinNowButton->onClick.Add(this, &AllianceSettingsTab::OnJoinNow);
    m_ApplyButton->onClick.Add(this, &AllianceSettingsTab::OnApply);
}

void AllianceSettingsTab::Initialize() {
    GUIScreenTab::Initialize();
    const bool known = m_Alliances && m_Alliances->isInAlliance();
    const bool joinNow = known && m_Alliances->data()->alliance()->joinType() == Alliance::JoinType::Now;
    m_JoinNowButton->SetInteractable(known && !m_Busy && !joinNow);
    m_ApplyButton->SetInteractable(known && !m_Busy && joinNow);
    if (localization)
        m_JoinTypeText->SetText(
            localization->Localize(joinNow ? "ID_AllianceJoinTypeNow" : "ID_AllianceJoinTypeApply"));
}

void AllianceSettingsTab::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    if (m_Alliances) m_Alliances->AllianceUpdated.Add(this, &AllianceSettingsTab::Initialize);
    m_Connected = true;
}

void AllianceSettingsTab::DisconnectEvents() {
    if (std::exchange(m_Connected, false) && m_Alliances) m_Alliances->AllianceUpdated.RemoveAll(this);
    GUIScreenTab::DisconnectEvents();
}

void AllianceSettingsTab::OnDestroy() {
    m_JoinNowButton->onClick.RemoveAll(this);
    m_ApplyButton->onClick.RemoveAll(this);
    GUIScreenTab::OnDestroy();
}

Engine::Task<> AllianceSettingsTab::SetJoinType(bool joinNow) {
    if (m_Busy || !m_Alliances) co_return;
    m_Busy = true;
    Initialize();
    co_await m_Alliances->UpdateJoinType(joinNow ? Alliance::JoinType::Now : Alliance::JoinType::Apply);
    m_Busy = false;
    Initialize();
}

}  // namespace Kelvo
