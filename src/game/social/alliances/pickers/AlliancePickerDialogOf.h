#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

/// A picker of one alliance look (an emblem, a country): every choice in a grid, the chosen one highlighted. A tap
/// chooses, reports the choice once and closes the picker; the close button leaves the choice as it was. The
/// records are made at every show and destroyed at the hide.
template <class TKey, class TRecord>
class AlliancePickerDialogOf : public Tarnwick::Core::GUIDialog {
public:
    using Select = std::function<void(TKey)>;

    void ShowDialog(TKey current, Select select, std::vector<TKey> keys) {
        m_Current = std::move(current);
        m_Select = std::move(select);
        m_Keys = std::move(keys);
        if (m_GuiModule) m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    }

    void Choose(TKey key) {
        m_Current = key;
        for (const auto& record : m_Records) InitializeRecord(*record, record->key());
        // Taken before hiding: the hide forgets the callback with the records.
        const auto select = std::exchange(m_Select, nullptr);
        if (select) select(std::move(key));
        OnClose();
    }

    const std::vector<Engine::Ref<TRecord>>& records() const { return m_Records; }

protected:
    /// The name of a choice's row, which scenarios tap.
    virtual std::string RowName(const TKey& key) const = 0;

    void FirstInitialize() override {
        GUIDialog::FirstInitialize();
        m_CloseButton->onClick.Add(this, &AlliancePickerDialogOf::OnClose);
    }

    void Initialize() override {
        GUIDialog::Initialize();
        ClearRecords();
        for (const TKey& key : m_Keys) {
            auto row = Engine::Instantiate(m_RecordTemplate->gameObject(), &m_Grid->transform());
            row->SetActive(true);
            row->SetName(RowName(key));
            auto record = row->template GetComponent<TRecord>();
            InitializeRecord(*record, key);
            m_Records.push_back(std::move(record));
        }
    }

    void OnBack() override { OnClose(); }

    void OnDisable() override {
        ClearRecords();
        GUIDialog::OnDisable();
    }

    void OnDestroy() override {
        if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
        GUIDialog::OnDestroy();
    }

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<TRecord> m_RecordTemplate;
    Engine::Ref<Engine::Button> m_CloseButton;

private:
    void InitializeRecord(TRecord& record, TKey key) {
        record.Initialize(std::move(key), m_Current, [this](TKey chosen) { Choose(std::move(chosen)); });
    }

    void ClearRecords() {
        for (const auto& record : m_Records) {
            record->BeforeHide();
            Engine::Destroy(record->gameObject());
        }
        m_Records.clear();
    }

    void OnClose() {
        if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    }

    std::vector<TKey> m_Keys;
    Select m_Select;
    TKey m_Current{};
    std::vector<Engine::Ref<TRecord>> m_Records;
};

}  // namespace Kelvo
