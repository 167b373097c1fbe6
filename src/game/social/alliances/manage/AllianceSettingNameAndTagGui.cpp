/*
 * Lets the player edit the alliance's name and tag and pay to change them. Each edit is trimmed,
 * then TellNames passes both texts to the name manager, and UpdateButtonLook turns the manager's
 * states into the loading sign, the button and the error texts. The name manager therefore holds
 * the verdict, while this block holds only the fields. ChangeName checks the input and the gold,
 * marks the request as started, waits for the alliance manager, and spends the gold only on
 * success. FirstInitialize and Release pair up the listeners through m_Connected.
 */
#include "game/social/alliances/manage/AllianceSettingNameAndTagGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/social/alliances/gui/AllianceCreateScreen.h"
#include "game/social/alliances/gui/InputErrorLookGui.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/names/AllianceNameGuiManager.h"
#include "game/start/profile/PreloadedNameCharactersManager.h"

namespace Kelvo {

using Alliances::AllianceManager;
using State = AllianceNameGuiManager::State;
using FailState = AllianceNameGuiManager::FailState;

KELVO_REGISTER(AllianceSettingNameAndTagGui);

void AllianceSettingNameAndTagGui::Describe(Engine::Type<AllianceSettingNameAndTagGui>& type) {
    type.Name("Kelvo::AllianceSettingNameAndTagGui")
        .Base<Engine::Component>()
        .Field("m_NameField", &AllianceSettingNameAndTagGui::m_NameField)
        .Field("m_NamePlaceholderText", &AllianceSettingNameAndTagGui::m_NamePlaceholderText)
        .Field("m_NameError", &AllianceSettingNameAndTagGui::m_NameError)
        .Field("m_TagField", &AllianceSettingNameAndTagGui::m_TagField)
        .Field("m_TagPlaceholderText", &AllianceSettingNameAndTagGui::m_TagPlaceholderText)
        .Field("m_TagError", &AllianceSettingNameAndTagGui::m_TagError)
        .Field("m_Loading", &AllianceSettingNameAndTagGui::m_Loading)
        .Field("m_ChangeNameButton", &AllianceSettingNameAndTagGui::m_ChangeNameButton)
        .Field("m_GoldFreePart", &AllianceSettingNameAndTagGui::m_GoldFreePart)
        .Field("m_GoldPricePart", &AllianceSettingNameAndTagGui::m_GoldPricePart)
        .Field("m_GoldPrice", &AllianceSettingNameAndTagGui::m_GoldPrice);
}

void AllianceSettingNameAndTagGui::Construct(
    Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<AllianceManager>> alliances,
    Engine::Optional<Engine::Ref<AllianceNameGuiManager>> names,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> characters) {
    m_Localization = std::move(localization.value);
    m_Characters = std::move(characters.value);
    m_Wallet = std::move(wallet.value);
    m_Alliances = std::move(alliances.value);
    m_Names = std::move(names.value);
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

void AllianceSettingNameAndTagGui::FirstInitialize() {
    // Repeated calls add no second set of listeners; after Release the flag is down and they can
    // be added anew.
    if (std::exchange(m_Connected, true)) return;
    m_ChangeNameButton->onClick.Add(this, &AllianceSettingNameAndTagGui::OnChangeNameClicked);
    m_NameField->onValueChanged.Add(this, &AllianceSettingNameAndTagGui::OnNameChanged);
    m_NameField->onEndEdit.Add(this, &AllianceSettingNameAndTagGui::OnNameLeft);
    m_TagField->onValueChanged.Add(this, &AllianceSettingNameAndTagGui::OnTagChanged);
    // Typing and leaving share one handler, because the tag is trimmed in the same way for both.
    m_TagField->onEndEdit.Add(this, &AllianceSettingNameAndTagGui::OnTagChanged);
}

void AllianceSettingNameAndTagGui::Initialize() {
    // Outside an alliance there is no name to show, so the fields stay as they are.
    if (!m_Alliances || !m_Alliances->isInAlliance()) return;
    const auto alliance = m_Alliances->data()->alliance();
    m_NameField->SetCharacterLimit(m_Alliances->allianceNameMaxChar());
    m_TagField->SetCharacterLimit(m_Alliances->allianceTagLength());
    // Comes before the texts are set, since TellNames preloads only what the fields already hold.
    if (m_Characters) m_Characters->Preload({alliance->name(), alliance->tag()});
    m_NameField->SetText(alliance->name(), false);
    m_TagField->SetText(alliance->tag(), false);
    // The texts above are set with the flag false, so the name manager is told here and not left
    // to the change handlers. The button look follows, as it reads the resulting states.
    TellNames();
    UpdateButtonLook();
}

// A hint shows only in a field that is empty and not focused; otherwise its text is set to empty,
// so it vanishes as soon as the player enters the field.
void AllianceSettingNameAndTagGui::ShowPlaceholders() {
    if (!m_Localization) return;
    const auto show = [&](Engine::InputField& field, Engine::Text& placeholder, const char* id) {
        placeholder.SetText(field.text().empty() && !field.isFocused() ? m_Localization->Localize(id) : std::string());
    };
    show(*m_NameField, *m_NamePlaceholderText, "ID_InputAllianceNameHint");
    show(*m_TagField, *m_TagPlaceholderText, "ID_InputTagNameHint");
}

void AllianceSettingNameAndTagGui::TellNames() {
    // The system font must hold every character typed, also of scripts the game's fonts lack.
    if (m_Characters) m_Characters->Preload({m_NameField->text(), m_TagField->text()});
    if (m_Names) m_Names->SetNameAndTag(m_NameField->text(), m_TagField->text());
}

// When trimming alters the text, the handler writes it back and stops, relying on the field to
// report the corrected text as a new change. Only text that needs no trimming reaches the name
// manager.
void AllianceSettingNameAndTagGui::OnNameChanged(const std::string& text) {
    const std::string trimmed = AllianceCreateScreen::Trimmed(text, false);
    if (trimmed != text) return m_NameField->SetText(trimmed);
    TellNames();
    UpdateButtonLook();
}

// Uses the other trimming mode from the one used while typing. It tells the name manager nothing
// itself: unaltered text was already passed on by OnNameChanged, and altered text goes through the
// field again.
void AllianceSettingNameAndTagGui::OnNameLeft(const std::string& text) {
    const std::string trimmed = AllianceCreateScreen::Trimmed(text, true);
    if (trimmed != text) m_NameField->SetText(trimmed);
}

void AllianceSettingNameAndTagGui::OnTagChanged(const std::string& text) {
    const std::string trimmed = AllianceCreateScreen::Trimmed(text, true);
    if (trimmed != text) return m_TagField->SetText(trimmed);
    TellNames();
    UpdateButtonLook();
}

// One differing field is enough, and the comparison is exact, so a change of letter case counts.
// Typing the old name and tag back makes it false again, which keeps the player from paying for
// nothing.
bool AllianceSettingNameAndTagGui::IsChanged() const {
    if (!m_Alliances || !m_Alliances->isInAlliance()) return false;
    const auto alliance = m_Alliances->data()->alliance();
    return m_NameField->text() != alliance->name() || m_TagField->text() != alliance->tag();
}

void AllianceSettingNameAndTagGui::UpdateButtonLook() {
    if (!m_Names) return;
    const bool checking = m_Names->currentNameState() == State::Checking;
    m_Loading->SetActive(checking);
    // The button gives way to the loading sign during a check. Errors are cleared too, as they
    // would belong to the text before it, and the price waits for the next call after the check.
    m_ChangeNameButton->gameObject().SetActive(!checking);
    if (checking) {
        m_NameError->Initialize({});
        m_TagError->Initialize({});
        return;
    }
    // Needs a good name, a good tag and a difference from the current ones, even if just one of
    // the two was edited.
    m_ChangeNameButton->SetInteractable(m_Names->currentNameState() == State::Ok &&
                                        m_Names->currentTagState() == State::Ok && IsChanged());
    m_NameError->Initialize(m_Names->nameErrorText());
    m_TagError->Initialize(m_Names->tagErrorText());
    SetChangeNameGoldPrice();
}

// A price of 0 shows the free part and any other the price part, so one of the two is always on;
// 500 shows the price part with the formatted number. Without an alliance manager the price counts
// as 0.
void AllianceSettingNameAndTagGui::SetChangeNameGoldPrice() {
    const int32_t price = m_Alliances ? m_Alliances->changeNameHardCost() : 0;
    m_GoldFreePart->SetActive(price == 0);
    m_GoldPricePart->SetActive(price != 0);
    m_GoldPrice->SetText(Tarnwick::Core::NumberFormatting::Format(price));
}

Engine::Task<> AllianceSettingNameAndTagGui::ChangeName() {
    if (!m_Names || !m_Alliances) co_return;
    // A name known to be taken does not stop a try here: the server may have freed it.
    if (m_Names->GetNameFailState() != FailState::IsOk || m_Names->GetTagFailState() != FailState::IsOk) {
        m_NameError->Initialize(m_Names->nameErrorText());
        m_TagError->Initialize(m_Names->tagErrorText());
        co_return;
    }
    // Read once, so that the amount checked against the wallet, sent with the request and spent
    // afterwards is the same even if the cost changes during the wait.
    const int32_t price = m_Alliances->changeNameHardCost();
    const auto finder = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    // Too little gold ends the try before StartUpdateNameAndTag, so there is no started update to
    // finish.
    if (m_Wallet && !FindCurrencyDialog::HasEnoughOrShow(finder, m_Wallet->data(), CurrencyType::Hard, price))
        co_return;
    // Copies, because the fields may change while the request is under way.
    const std::string name = m_NameField->text();
    const std::string tag = m_TagField->text();
    m_Names->StartUpdateNameAndTag(name, tag);
    // Shows the started state before the wait; the next refresh from this method comes only after
    // the answer.
    UpdateButtonLook();
    const bool changed = co_await m_Alliances->UpdateAllianceName(name, tag, price);
    // The check ends with the request, whatever its outcome, so that the block never waits for it again.
    m_Names->FinishUpdateNameAndTag();
    // Takes the gold from the local wallet only once the change has succeeded; a refused request
    // costs nothing.
    if (changed && m_Wallet) m_Wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::None);
    // Checks the fields as they stand now, which may differ from the name and tag that were sent.
    TellNames();
    UpdateButtonLook();
}

// Does nothing unless FirstInitialize has connected the listeners, so it may be called twice or on
// a block never set up.
void AllianceSettingNameAndTagGui::Release() {
    if (!std::exchange(m_Connected, false)) return;
    m_ChangeNameButton->onClick.RemoveAll(this);
    m_NameField->onValueChanged.RemoveAll(this);
    m_NameField->onEndEdit.RemoveAll(this);
    m_TagField->onValueChanged.RemoveAll(this);
    m_TagField->onEndEdit.RemoveAll(this);
}

}  // namespace Kelvo
