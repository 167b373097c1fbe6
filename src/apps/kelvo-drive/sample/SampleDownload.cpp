/*
 * Puts a download's question to the player and returns the reply. While enabled, the prompt takes
 * download events from the bus and hands those that ask the user to the dialog. The dialog holds
 * the question until a button or the back key leads to Answer, which calls Ok or Cancel on it.
 */
#include "apps/kelvo-drive/sample/SampleDownload.h"

#include "engine/inject/Container.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo::Sample {

KELVO_REGISTER(SampleDownloadDialog);
KELVO_REGISTER(SampleDownloadPrompt);

void SampleDownloadDialog::Ask(Engine::Ref<Tarnwick::Core::AssetDownloadEvent> question) {
    // Stored before the dialog is shown, since Initialize builds the text from it and leaves the
    // body alone without one.
    m_Question = std::move(question);
    m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void SampleDownloadDialog::FirstInitialize() {
    m_DownloadButton->onClick.Add(this, &SampleDownloadDialog::Download);
    m_CloseButton->onClick.Add(this, &SampleDownloadDialog::Decline);
}

void SampleDownloadDialog::Initialize() {
    if (!m_Question) return;
    m_Body->SetText(localization->LocalizeFormat(
        m_Question->dialogTextId(), {Tarnwick::Core::NumberFormatting::FormatMegaBytes(m_Question->size())}));
}

void SampleDownloadDialog::Answer(bool goOn) {
    if (!m_Question) return;
    // Taken into a local first, so that the reply below no longer depends on the member once the
    // dialog is hidden.
    const Engine::Ref<Tarnwick::Core::AssetDownloadEvent> question = std::move(m_Question);
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    if (goOn)
        question->Ok();
    else
        question->Cancel();
}

void SampleDownloadPrompt::OnEnable() {
    if (auto loader = Engine::Container::project().Resolve<Tarnwick::Core::AssetsLoader>())
        loader->limitWifi = loader->limitCellular = 0;
    m_Subscription = m_Bus->Subscribe<Tarnwick::Core::AssetDownloadEvent>(this, &SampleDownloadPrompt::Asked);
}

void SampleDownloadPrompt::Asked(const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& question) {
    if (question->askUser() && m_Dialog) m_Dialog->Ask(question);
}

}  // namespace Kelvo::Sample
