/*
 * Runs a scripted lesson as one coroutine: the shortcut dialog, then picking a card in the
 * catalyst lab, then the fusion. Check gates the start and StartTutorial launches Run, which
 * awaits the parts in order and tests isRunning between them, because the lesson may stop while a
 * part is suspended. The parts share the overlays and find the windows through the menu
 * references. FusionTarget ties them together: it decides whether the lesson can start and which
 * card the player is led to.
 */
#include "game/menu/tutorial/menu/MenuTutorialCatalystLab.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/lab/CatalystLabDialog.h"
#include "game/menu/lab/FusionChamberGui.h"
#include "game/menu/shortcuts/FindCatalystCardDialog.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/catalysts/CatalystLabManager.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialCatalystLab);

namespace {

/// Below the finder's first row, where the lab's shortcut is: the guide covers only the places that are not open yet.
constexpr Engine::Vector2 kLabTextPosition{0.5f, 0.3f};
/// The tier the lesson's catalysts fuse into.
constexpr int32_t kFusedTier = 2;

// Suspends for the given number of frames; a count of zero or less finishes without waiting.
Engine::Task<> Frames(int count) {
    for (int i = 0; i < count; ++i) co_await Engine::Wait::NextFrame();
}

}  // namespace

void MenuTutorialCatalystLab::Construct(
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<HeroManager> heroManager,
    Engine::Ref<CardInventory> cardInventory, Engine::Ref<CatalystLabManager> catalystLabManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiModule = std::move(guiModule);
    m_HeroManager = std::move(heroManager);
    m_CardInventory = std::move(cardInventory);
    m_CatalystLabManager = std::move(catalystLabManager);
    m_Localization = localization.value;
    // Takes the member rather than the parameter, which has been moved from by now. The overlays
    // are built before the menu test, so they exist even when there is no menu and both dialog
    // references stay null.
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
    if (!menu.value) return;
    m_FindCatalystDialog = menu.value->Reference<FindCatalystCardDialog>();
    m_CatalystLabDialog = menu.value->Reference<CatalystLabDialog>();
}

std::string MenuTutorialCatalystLab::flagId() const { return TutorialData::TUTORIAL_MENU_CATALYST_LAB_ID; }

bool MenuTutorialCatalystLab::Check() {
    if (isRunning() || isCompleted() || !tutorialManager()->allTutorialsComplete()) return false;
    const auto hero = m_HeroManager->heroToShow();
    // The hero must have ascended at least once and have a converted catalyst, and a matching
    // fused card must exist, since otherwise the lab part would have no card to point at.
    return hero && hero->ascension().level() > 0 && hero->ascension().convertedCatalyst() && FusionTarget();
}

// Returns the first card in group order that shares the element of the hero's converted catalyst
// and has tier 2. It is null when there is no hero, no converted catalyst or no match, so callers
// test the result.
Engine::Ref<CatalystCard> MenuTutorialCatalystLab::FusionTarget() const {
    const auto hero = m_HeroManager->heroToShow();
    const auto source = hero ? hero->ascension().convertedCatalyst() : nullptr;
    if (!source) return nullptr;
    for (const auto& group : m_CatalystLabManager->catalystGroups())
        for (const auto& catalyst : group)
            if (catalyst && catalyst->element() == source->element() && catalyst->tier() == kFusedTier) return catalyst;
    return nullptr;
}

void MenuTutorialCatalystLab::StartTutorial() {
    MenuTutorialWithFlag::StartTutorial();
    StartRoutine(Run());
}

Engine::Task<> MenuTutorialCatalystLab::Run() {
    co_await ShortcutDialogPart();
    // Looked up only after the shortcut part, as that part ends when the dialogs start to change.
    // Without a lab window both lab parts are skipped and the lesson goes straight to its end.
    const auto lab = WindowOf(m_CatalystLabDialog);
    if (lab && isRunning()) co_await SelectFusionTarget(lab);
    if (lab && isRunning()) co_await FuseCatalyst(lab);
    if (!isRunning()) co_return;
    m_Overlays->InstantHideAll();
    m_GuiModule->ReinitializeGui();
    EndTutorial();
}

Engine::Task<> MenuTutorialCatalystLab::ShortcutDialogPart() {
    const auto dialog = WindowOf(m_FindCatalystDialog);
    m_Overlays->ShowBlocker();
    if (dialog) dialog->DisableScrolling();
    // The blocker stays up until the dialog has settled, and only then is the pointer set on the
    // shortcut.
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideBlocker();
    if (dialog) m_Overlays->PointAt(dialog->catalystLabShortcutRectTransform());
    m_Overlays->Say(kLabTextPosition, "ID_CatalystLabTutorialFindDialog");
    const auto hero = m_HeroManager->heroToShow();
    const auto catalyst = hero ? hero->ascension().convertedCatalyst() : nullptr;
    // The amount is the tier 2 conversion ratio times leftAmount: with a ratio of 5 and a left
    // amount of 2, 10 catalysts are added. This comes before the wait below, so they are in place
    // when the lab opens.
    if (catalyst)
        m_CatalystLabManager->AddLessonCatalysts(
            catalyst->id(), m_CatalystLabManager->GetConversionRatio(kFusedTier) * m_CatalystLabManager->leftAmount());
    // Leaving the idle state is the signal that the player's press has set the dialogs moving.
    co_await While([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideText();
    m_Overlays->HidePointer();
}

Engine::Task<> MenuTutorialCatalystLab::SelectFusionTarget(Engine::Ref<CatalystLabDialog> lab) {
    m_Overlays->ShowBlocker();
    const auto target = FusionTarget();
    lab->SetHintText(m_Localization ? m_Localization->Localize("ID_CatalystLabTutorialFuse")
                                    : std::string("ID_CatalystLabTutorialFuse"));
    co_await Frames(2);
    if (target) lab->ScrollGridToCorrectPosition(*target);
    co_await Frames(2);
    // Scrolling goes off only after the grid has been sent to the target and given two frames. It
    // stays off through the selection, and FuseCatalyst turns it on again at its end.
    lab->ScrollingEnabled(false);
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideBlocker();
    if (target) m_Overlays->PointAt(lab->GetCardRectTransform(*target));
    // Any selected card ends the wait, not just the target. The lambda holds its own Ref to the
    // lab while the coroutine is suspended.
    co_await Until([lab] { return static_cast<bool>(lab->selectedCard()); });
}

Engine::Task<> MenuTutorialCatalystLab::FuseCatalyst(Engine::Ref<CatalystLabDialog> lab) {
    lab->SetHintText(m_Localization ? m_Localization->Localize("ID_CatalystLabTutorialFuseInfo")
                                    : std::string("ID_CatalystLabTutorialFuseInfo"));
    if (lab->fusionChamberGui()) m_Overlays->PointAt(lab->fusionChamberGui()->fuseButtonRectTransform());
    const auto selected = lab->selectedCard();
    // The count before the fusion is the baseline: if it is 3, the wait below goes on while it
    // reads 3 and ends on any other value. With nothing selected the wait ends at once.
    const int32_t before = selected ? selected->count() : 0;
    co_await Until([selected, before] { return !selected || selected->count() != before; });
    m_Overlays->HideBlocker();
    m_Overlays->HidePointer();
    lab->ScrollingEnabled(true);
}

}  // namespace Kelvo
