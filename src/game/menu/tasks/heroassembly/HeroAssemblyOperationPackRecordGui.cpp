/*
 * Draws the operation's summary record: notification mark, element gauges, a carousel of heroes
 * and the time left. Initialize reads the manager's data and starts the carousel; Update then
 * advances the carousel each frame and rewrites the time when its visible value changes.
 * BeforeHide stops the carousel and passes the call on to the element groups. A tap waits for the
 * operation's dialog and shows it through the GUI module.
 */
#include "game/menu/tasks/heroassembly/HeroAssemblyOperationPackRecordGui.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/menu/heroes/textures/HeroBigTextureManager.h"
#include "game/menu/tasks/heroassembly/HeroAssemblyDialog.h"
#include "game/menu/tasks/heroassembly/HeroAssemblyElementGroupGui.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyOperationPackRecordGui);

void HeroAssemblyOperationPackRecordGui::Describe(Engine::Type<HeroAssemblyOperationPackRecordGui>& type) {
    using R = HeroAssemblyOperationPackRecordGui;
    type.Name("Kelvo::HeroAssemblyOperationPackRecordGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Notification", &R::m_Notification)
        .Field("m_HeroCanvasGroup", &R::m_HeroCanvasGroup)
        .Field("m_Glow", &R::m_Glow)
        .Field("m_HeroImage", &R::m_HeroImage)
        .Field("m_ExpireTimePart", &R::m_ExpireTimePart)
        .Field("m_ExpireTime", &R::m_ExpireTime)
        .Field("m_Elements", &R::m_Elements);
}

void HeroAssemblyOperationPackRecordGui::Construct(
    Engine::Ref<HeroAssemblyOperationManager> manager,
    Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // The manager is the one service that is not optional; Initialize and WriteTime use it without
    // a null check.
    m_HeroAssemblyOperationManager = std::move(manager);
    m_Carousel.Use(std::move(heroBigTextureManager.value));
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    if (menu.value) m_HeroAssemblyDialog = menu.value->Reference<HeroAssemblyDialog>();
}

void HeroAssemblyOperationPackRecordGui::Awake() {
    if (m_Button) m_Button->onClick.Add(this, &HeroAssemblyOperationPackRecordGui::OnButtonClicked);
}

void HeroAssemblyOperationPackRecordGui::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    StopHeroSwitching();
}

void HeroAssemblyOperationPackRecordGui::Initialize() {
    // The operation's data must exist by now, as it is dereferenced unchecked from here on.
    const auto& data = m_HeroAssemblyOperationManager->data();
    if (m_Notification) m_Notification->SetActive(data->hasNotification());
    // A repeated Initialize leaves a running carousel alone, so refreshing the record doesn't
    // throw it back to the first hero.
    if (!m_Carousel.running()) StartHeroSwitching(data->heroes());
    const auto& gauges = data->guiSortedElementGauges();
    // Walks the widgets, not the gauges: with 5 widgets and 3 gauges, indexes 3 and 4 are switched
    // off. Gauges beyond the last widget are not shown.
    for (size_t i = 0; i < m_Elements.size(); ++i) {
        const bool shown = i < gauges.size();
        m_Elements[i]->gameObject().SetActive(shown);
        if (shown) m_Elements[i]->Initialize(gauges[i], false);
    }
    m_HasTime = data->hasTime();
    if (m_ExpireTimePart) m_ExpireTimePart->SetActive(m_HasTime);
    // Forced, because the time remembered from an earlier showing could fall in the same unit and
    // suppress the write.
    if (m_HasTime) WriteTime(true);
}

void HeroAssemblyOperationPackRecordGui::WriteTime(bool forced) {
    // Time past the end counts as 0, so the text never runs into negative values.
    const auto seconds =
        static_cast<int>(std::max<int64_t>(0, m_HeroAssemblyOperationManager->data()->remainingSeconds()));
    // Both max calls keep the values at 1 or more: the helper is never asked about 0 seconds, and
    // the divisions below never divide by 0.
    const int unit = std::max(1, Tarnwick::Core::TimeTools::GetRelevantSeconds(std::max(seconds, 1)));
    // Compares whole units so that the text isn't rebuilt every frame. With a unit of 60, going
    // from 125 to 121 seconds stays at 2 and returns, while 119 gives 1 and is written. A negative
    // shown time means nothing has been written yet.
    if (!forced && m_ShownTime >= 0 && m_ShownTime / unit == seconds / unit) return;
    m_ShownTime = seconds;
    if (!m_ExpireTime || !m_Localization) return;
    const std::string time = Tarnwick::Core::NumberFormatting::FormatTime(seconds, *m_Localization);
    m_ExpireTime->SetText(m_Localization->LocalizeFormat("ID_HeroAssemblyExpiresInX", {time}));
}

void HeroAssemblyOperationPackRecordGui::StartHeroSwitching(std::vector<Engine::Ref<Hero>> heroes) {
    // With no hero to show there is nothing to cycle through.
    m_Carousel.Start(std::move(heroes), m_HeroImage, m_HeroCanvasGroup, {}, [this](const Engine::Ref<Hero>& hero) {
        // Only the hue follows the hero's damage type; the glow's present alpha is put back into
        // the new colour.
        if (m_Glow) m_Glow->SetColor(ElementTypeGui::GetColor(hero->damageType()).WithAlpha(m_Glow->alpha()));
    });
}

void HeroAssemblyOperationPackRecordGui::Update() {
    // The flag is false until Initialize has seen a time limit, which also keeps Update from
    // reading the data before then.
    if (m_HasTime) WriteTime(false);
    m_Carousel.Update();
}

void HeroAssemblyOperationPackRecordGui::BeforeHide() {
    StopHeroSwitching();
    for (const auto& group : m_Elements) group->BeforeHide();
}

void HeroAssemblyOperationPackRecordGui::OnButtonClicked() { ShowDialogAsync().Forget(); }

Engine::Task<> HeroAssemblyOperationPackRecordGui::ShowDialogAsync() {
    if (!m_HeroAssemblyDialog || !m_GuiModule) co_return;
    // The dialog may have to load first, so the tap handler starts this task and doesn't wait for
    // it.
    const auto dialog = co_await m_HeroAssemblyDialog->GetValueAsync();
    if (dialog) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

}  // namespace Kelvo
