#include "game/social/alliances/emblems/AllianceSelectEmblemDialog.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/module/GUIModule.h"
#include "game/social/alliances/emblems/AllianceEmblemRecord.h"

namespace Kelvo {

KELVO_REGISTER(AllianceSelectEmblemDialog);

void AllianceSelectEmblemDialog::Describe(Engine::Type<AllianceSelectEmblemDialog>& type) {
    type.Name("Kelvo::AllianceSelectEmblemDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Grid", &AllianceSelectEmblemDialog::m_Grid)
        .Field("m_RecordTemplate", &AllianceSelectEmblemDialog::m_RecordTemplate)
        .Field("m_CloseButton", &AllianceSelectEmblemDialog::m_CloseButton);
}

void AllianceSelectEmblemDialog::ShowDialog(int32_t currentEmblem, Select selectEmblem, std::vector<int32_t> emblems) {
    m_Emblem = currentEmblem;
    m_SelectEmblem = std::move(selectEmblem);
    m_Emblems = std::move(emblems);
    if (m_GuiModule) m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceSelectEmblemDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_CloseButton->onClick.Add(this, &AllianceSelectEmblemDialog::OnClose);
}

void AllianceSelectEmblemDialog::Initialize() {
    GUIDialog::Initialize();
    ClearRecords();
    for (const int32_t emblem : m_Emblems) {
        auto row = Engine::Instantiate(m_RecordTemplate->gameObject(), &m_Grid->transform());
        row->SetActive(true);
        row->SetName("Emblem" + std::to_string(emblem));
        auto record = row->GetComponent<AllianceEmblemRecord>();
        record->Initialize(emblem, m_Emblem, [this](int32_t chosen) { SelectEmblem(chosen); });
        m_Records.push_back(std::move(record));
    }
}

void AllianceSelectEmblemDialog::SelectEmblem(int32_t emblem) {
    m_Emblem = emblem;
    for (const auto& record : m_Records)
        record->Initialize(record->emblem(), m_Emblem, [this](int32_t chosen) { SelectEmblem(chosen); });
    // Taken before hiding: the hide forgets the callback with the records.
    const auto select = std::exchange(m_SelectEmblem, nullptr);
    if (select) select(emblem);
    OnClose();
}

void AllianceSelectEmblemDialog::ClearRecords() {
    for (const auto& record : m_Records) {
        record->BeforeHide();
        Engine::Destroy(record->gameObject());
    }
    m_Records.clear();
}

void AllianceSelectEmblemDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceSelectEmblemDialog::OnDisable() {
    ClearRecords();
    GUIDialog::OnDisable();
}

void AllianceSelectEmblemDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
