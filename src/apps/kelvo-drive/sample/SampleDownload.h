#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/assets/DownloadEvents.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo::Sample {

/// The question of a download that waits for the player: its text with the download's size, a button that lets it
/// go on, and the close button or the back key that decline it.
class SampleDownloadDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<SampleDownloadDialog>& type) {
        type.Name("Kelvo::Sample::SampleDownloadDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("body", &SampleDownloadDialog::m_Body)
            .Field("downloadButton", &SampleDownloadDialog::m_DownloadButton)
            .Field("closeButton", &SampleDownloadDialog::m_CloseButton);
    }
    void Ask(Engine::Ref<Tarnwick::Core::AssetDownloadEvent> question);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { Answer(false); }
    void Download() { Answer(true); }
    void Decline() { Answer(false); }
    void Answer(bool goOn);

    Engine::Ref<Engine::Text> m_Body;
    Engine::Ref<Engine::Button> m_DownloadButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::AssetDownloadEvent> m_Question;
};

/// Hands every download that asks the player to the tour's download dialog. The tour has no game to set the
/// asset loader's size limits, so every download asks, whatever its size.
class SampleDownloadPrompt : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleDownloadPrompt>& type) {
        type.Name("Kelvo::Sample::SampleDownloadPrompt")
            .Base<Engine::Component>()
            .Field("dialog", &SampleDownloadPrompt::m_Dialog);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> bus) { m_Bus = std::move(bus); }

private:
    void OnEnable() override;
    void OnDisable() override { m_Subscription.Dispose(); }
    void Asked(const Engine::Ref<Tarnwick::Core::AssetDownloadEvent>& question);

    Engine::Ref<Tarnwick::Core::EventAggregator> m_Bus;
    Engine::Ref<SampleDownloadDialog> m_Dialog;
    Engine::Disposable m_Subscription;
};

}  // namespace Kelvo::Sample
