#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class AllianceEmblemRecord;

/// The emblem picker: every emblem in a grid, the chosen one highlighted. A tap chooses an emblem, reports it and
/// closes the picker; the close button leaves the choice as it was.
class AllianceSelectEmblemDialog : public Tarnwick::Core::GUIDialog {
public:
    using Select = std::function<void(int32_t)>;

    static void Describe(Engine::Type<AllianceSelectEmblemDialog>& type);
    void ShowDialog(int32_t currentEmblem, Select selectEmblem, std::vector<int32_t> emblems);
    void SelectEmblem(int32_t emblem);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { OnClose(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClearRecords();
    void OnClose();

    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<AllianceEmblemRecord> m_RecordTemplate;
    Engine::Ref<Engine::Button> m_CloseButton;
    std::vector<int32_t> m_Emblems;
    Select m_SelectEmblem;
    int32_t m_Emblem = 0;
    std::vector<Engine::Ref<AllianceEmblemRecord>> m_Records;
};

}  // namespace Kelvo
