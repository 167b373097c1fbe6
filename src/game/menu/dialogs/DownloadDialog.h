/*
 * Declares a dialog that states a download size and reports the user's choice through a callback.
 * Either ShowDialog overload takes what it needs from its event, Ask stores the callback and shows
 * the window, and Initialize builds the texts from the stored values. The buttons and the back key
 * all end in Answer.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/start/events/AssetsPredownloadEvent.h"

namespace Tarnwick::Core {
// A forward declaration will do for a parameter passed by reference; AssetsPredownloadEvent is
// included because CloseAction is nested in it.
class AssetDownloadEvent;
}

namespace Kelvo {

/// Asks before remote content is downloaded, with its size; a mission's pre-download also offers the whole batch.
/// The answer is Download, DownloadAll, or Close (also the back key).
class DownloadDialog : public Tarnwick::Core::GUIDialog {
public:
    using CloseAction = AssetsPredownloadEvent::CloseAction;

    // The field names are plain strings, so renaming a member does not rename its field.
    static void Describe(Engine::Type<DownloadDialog>& type) {
        type.Name("Kelvo::DownloadDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_CenterRectTransform", &DownloadDialog::m_CenterRectTransform)
            .Field("m_Text", &DownloadDialog::m_Text)
            .Field("m_DownloadButton", &DownloadDialog::m_DownloadButton)
            .Field("m_AdditionalBottomPart", &DownloadDialog::m_AdditionalBottomPart)
            .Field("m_DownloadAllButton", &DownloadDialog::m_DownloadAllButton)
            .Field("m_DownloadAllText", &DownloadDialog::m_DownloadAllText)
            .Field("m_CloseButton", &DownloadDialog::m_CloseButton);
    }

    void ShowDialog(const Tarnwick::Core::AssetDownloadEvent& eventData, std::function<void(CloseAction)> clickAction);
    void ShowDialog(const AssetsPredownloadEvent& eventData, std::function<void(CloseAction)> clickAction);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { Answer(CloseAction::Close); }
    void FirstInitialize() override;
    void Initialize() override;

private:
    void Ask(std::function<void(CloseAction)> clickAction, bool additionalBottom);
    void OnDownload() { Answer(CloseAction::Download); }
    void OnDownloadAll() { Answer(CloseAction::DownloadAll); }
    void OnClose() { Answer(CloseAction::Close); }
    void Answer(CloseAction action);

    Engine::Ref<Engine::RectTransform> m_CenterRectTransform;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Button> m_DownloadButton;
    Engine::Ref<Engine::GameObject> m_AdditionalBottomPart;
    Engine::Ref<Engine::Button> m_DownloadAllButton;
    Engine::Ref<Engine::Text> m_DownloadAllText;
    Engine::Ref<Engine::Button> m_CloseButton;
    // Sixty-four bits, so sizes of 2 GiB and more fit.
    int64_t m_Bytes = 0;
    std::string m_LocalizationId;
    // Inserted into the text as it is, while m_LocalizationId is looked up first.
    std::string m_LocalizedAdditional;
    bool m_AdditionalBottom = false;
    // Meaningful only while m_AdditionalBottom is true; the asset download overload leaves an old
    // value here.
    int64_t m_BytesBatch = 0;
    std::function<void(CloseAction)> m_ClickAction;
};

}  // namespace Kelvo
