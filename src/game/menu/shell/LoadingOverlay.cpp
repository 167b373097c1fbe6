/*
 * Shows a title, a percentage and hints while the game is busy. A show first stores the title and
 * then asks the GUI module to raise the overlay; Initialize writes the stored title and starts the
 * clock and the hints, which Update keeps turning. While the overlay is up, another show or
 * SetText rewrites the title directly, since WriteTitle reads just the stored text and flag.
 */
#include "game/menu/shell/LoadingOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(LoadingOverlay);

namespace {

// Cuts to tenths instead of rounding: 2.37 s becomes 23.7, is truncated to 23 and comes out as
// 2.3.
float SecondsSince(double since) {
    return std::trunc(static_cast<float>(Engine::Time::realtimeSinceStartup() - since) * 10) / 10;
}

}  // namespace

void LoadingOverlay::FitBackground(Engine::RectTransform& background, float width) {
    // The floor of 1 leaves narrow screens unscaled: a width of 1620 gives 1.5, while 720 gives
    // 0.67 and is raised to 1.
    const float scale = std::max(width / 1080.0f, 1.0f);
    background.transform().SetLocalScale({scale, scale, 1});
}

void LoadingOverlay::ShowOverlay(std::string title, bool isLocalizationId) {
    Store(std::move(title), isLocalizationId);
    Engine::Log::Info("Show Loading Overlay \"{}\"", m_MiddleTextId);
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void LoadingOverlay::InstantShowOverlay(std::string title, bool isLocalizationId) {
    Store(std::move(title), isLocalizationId);
    Engine::Log::Info("Show Instantly Loading Overlay \"{}\"", m_MiddleTextId);
    m_GuiModule->InstantShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void LoadingOverlay::Store(std::string title, bool isLocalizationId) {
    // Clears the percentage of the previous load, which would otherwise stand until the next
    // UpdateProgress.
    if (m_LoadingProgress) m_LoadingProgress->SetText("");
    m_MiddleTextId = std::move(title);
    m_IsLocalizationId = isLocalizationId;
    // A show over a shown overlay runs no new set-up: the title changes at once.
    if (gameObject().activeInHierarchy()) WriteTitle();
}

void LoadingOverlay::UpdateProgress(float progress) {
    m_LoadingProgress->SetText(Tarnwick::Core::NumberFormatting::FormatPercent(std::clamp(progress, 0.0f, 1.0f)));
}

void LoadingOverlay::SetText(std::string newText, bool isLocalizationId) {
    m_MiddleTextId = std::move(newText);
    m_IsLocalizationId = isLocalizationId;
    WriteTitle();
}

void LoadingOverlay::WriteTitle() {
    m_MiddleText->SetText(m_IsLocalizationId ? localization->Localize(m_MiddleTextId) : m_MiddleTextId);
}

void LoadingOverlay::Show() {
    GUIOverlay::Show();
    FitBackgroundNextFrame().Forget();
}

void LoadingOverlay::Hide() {
    GUIOverlay::Hide();
    Engine::Log::Info("Hiding Loading Overlay after {}s", SecondsSince(m_RealTime));
}

void LoadingOverlay::Initialize() {
    // Start of the duration that Hide writes to the log.
    m_RealTime = Engine::Time::realtimeSinceStartup();
    if (m_DebugText) m_DebugText->SetText("");
    WriteTitle();
    m_Hints.Begin(m_BottomTitle.get(), *m_BottomText, *localization, m_HintChangeTime);
}

void LoadingOverlay::Update() { m_Hints.Tick(*this, *m_BottomText, *localization, m_HintChangeTime, isBusy()); }

Engine::Task<> LoadingOverlay::FitBackgroundNextFrame() {
    co_await Engine::Wait::NextFrame();
    // Tested after the wait, since the background may have gone during that frame.
    if (!m_Background) co_return;
    auto rect = gameObject().GetComponent<Engine::RectTransform>();
    FitBackground(*m_Background, rect ? rect->rect().width : static_cast<float>(Engine::Screen::width()));
}

}  // namespace Kelvo
