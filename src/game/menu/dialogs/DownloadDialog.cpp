/*
 * Fills the download dialog from one of two events and connects its buttons. Each ShowDialog
 * overload stores sizes and texts before Ask shows the dialog, because Initialize reads them from
 * the members and does not see the event. The flag passed to Ask decides between the short form
 * and the taller one with the batch offer.
 */
#include "game/menu/dialogs/DownloadDialog.h"

#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(DownloadDialog);

void DownloadDialog::ShowDialog(const Tarnwick::Core::AssetDownloadEvent& eventData,
                                std::function<void(CloseAction)> clickAction) {
    m_Bytes = eventData.size();
    m_LocalizationId = eventData.dialogTextId();
    m_LocalizedAdditional = eventData.dialogTextAdditional();
    Ask(std::move(clickAction), false);
}

void DownloadDialog::ShowDialog(const AssetsPredownloadEvent& eventData, std::function<void(CloseAction)> clickAction) {
    m_Bytes = eventData.normalSize();
    m_BytesBatch = eventData.batchSize();
    m_LocalizationId = eventData.dialogText();
    // Without this, the second argument of the text would still be the addition left by an earlier
    // asset download.
    m_LocalizedAdditional.clear();
    Ask(std::move(clickAction), true);
}

void DownloadDialog::Ask(std::function<void(CloseAction)> clickAction, bool additionalBottom) {
    m_ClickAction = std::move(clickAction);
    m_AdditionalBottom = additionalBottom;
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void DownloadDialog::FirstInitialize() {
    m_DownloadButton->onClick.Add(this, &DownloadDialog::OnDownload);
    m_DownloadAllButton->onClick.Add(this, &DownloadDialog::OnDownloadAll);
    m_CloseButton->onClick.Add(this, &DownloadDialog::OnClose);
}

// Mirrors FirstInitialize. Each reference is tested, since a button may already be gone at this
// point.
void DownloadDialog::OnDestroy() {
    if (m_DownloadButton) m_DownloadButton->onClick.Remove(this, &DownloadDialog::OnDownload);
    if (m_DownloadAllButton) m_DownloadAllButton->onClick.Remove(this, &DownloadDialog::OnDownloadAll);
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &DownloadDialog::OnClose);
    GUIDialog::OnDestroy();
}

void DownloadDialog::Initialize() {
    auto size = m_CenterRectTransform->sizeDelta();
    // The width stays as laid out. With the batch part the height is 1040, without it 800.
    m_CenterRectTransform->SetSizeDelta({size.x, m_AdditionalBottom ? 1040.0f : 800.0f});
    using Tarnwick::Core::NumberFormatting;
    // The size is the first argument and the addition the second, an order the localized texts
    // depend on.
    m_Text->SetText(localization->LocalizeFormat(m_LocalizationId,
                                                 {NumberFormatting::FormatMegaBytes(m_Bytes), m_LocalizedAdditional}));
    m_AdditionalBottomPart->SetActive(m_AdditionalBottom);
    // When its part is hidden the label is left alone, so m_BytesBatch may be out of date then
    // without being seen.
    if (m_AdditionalBottom)
        m_DownloadAllText->SetText(
            localization->LocalizeFormat("ID_DownloadBatchX", {NumberFormatting::FormatMegaBytes(m_BytesBatch)}));
}

void DownloadDialog::Answer(CloseAction action) {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    // One answer a showing: the callback is taken out before it runs.
    if (auto answer = std::exchange(m_ClickAction, nullptr)) answer(action);
}

void DownloadDialog::OnDisable() {
    GUIDialog::OnDisable();
    // A late button event after the hide calls nothing.
    m_ClickAction = nullptr;
}

}  // namespace Kelvo
