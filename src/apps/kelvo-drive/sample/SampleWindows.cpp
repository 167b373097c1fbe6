/*
 * Registers the tour's window classes and gives bodies to the two that do work of their own. The
 * catalogue dialog writes the name of its injected menu's object into its report text. The list
 * screen hands its grid two callbacks: one supplies a filled row for an index, the other puts a
 * row that is no longer needed into a stash. A request is served from the stash first, and a new
 * row is instantiated when the stash is empty.
 */
#include "apps/kelvo-drive/sample/SampleWindows.h"

#include <iterator>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"

namespace Kelvo::Sample {

KELVO_REGISTER(SampleHomeScreen);
KELVO_REGISTER(SampleTopBar);
KELVO_REGISTER(SampleNewsWidget);
KELVO_REGISTER(SampleRewardsDialog);
KELVO_REGISTER(SampleMissionDialog);
KELVO_REGISTER(SampleConfirmDialog);
KELVO_REGISTER(SampleSoundDialog);
KELVO_REGISTER(SampleArenaDialog);
KELVO_REGISTER(SampleSettingsDialog);
KELVO_REGISTER(SampleNoticeOverlay);
KELVO_REGISTER(SampleCatalogueDialog);
KELVO_REGISTER(SampleListScreen);

namespace {

// The last name has a character that none of the game's fonts has, as players' names may.
const char* const kNames[] = {"Kara Blade", "Old Mercer", "Vex", "Dr. Ilse Varga", "Tomas", "Juno Reyes", "Rin 影山"};

// A row without such a child, or a child without a text component, is left as it is.
void SetText(Engine::GameObject& row, std::string_view child, const std::string& text) {
    if (Engine::Transform* part = row.transform().Find(child))
        if (auto label = part->gameObject().GetComponent<Engine::Text>()) label->SetText(text);
}

}  // namespace

void SampleCatalogueDialog::Initialize() {
    if (m_Report) m_Report->SetText(m_Menu ? "Loaded on demand under " + m_Menu->gameObject().name() : "No menu");
}

void SampleListScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (!m_List || !m_Row) return;
    m_List->Initialize(
        kRows, [this](int index) { return Rent(index); },
        [this](const Engine::Ref<Engine::GameObject>& row) { Free(row); });
}

Engine::Ref<Engine::GameObject> SampleListScreen::Rent(int index) {
    Engine::Ref<Engine::GameObject> row;
    if (m_Stash.empty()) {
        row = Engine::Instantiate(*m_Row, nullptr);
        ++m_Made;
    } else {
        // A reused row still shows its former entry, so all three texts are written again below.
        row = m_Stash.back();
        m_Stash.pop_back();
    }
    SetText(*row, "Rank", std::to_string(index + 1));
    // The names repeat in a cycle of seven: index 9 gives 9 % 7 = 2, "Vex".
    const std::string name = kNames[index % std::size(kNames)];
    // A player's name may need a device font, which the system font loads before it is shown.
    if (localization) localization->RequestSystemText(name);
    SetText(*row, "Name", name);
    // Scores fall with the rank and stay positive to the end: the last index, 4999, gives 900000 -
    // 864827 = 35173.
    SetText(*row, "Score", std::to_string(900000 - index * 173));
    return row;
}

}  // namespace Kelvo::Sample
