/*
 * Judges the alliance name and tag being typed and turns the verdict into a state and a localized
 * error text. The texts come from SetNameAndTag, the limits from the alliance manager and the
 * character rules from the player's data. StartUpdateNameAndTag and FinishUpdateNameAndTag bracket
 * a server request: between them both states read as checking, and a name-taken error adds the
 * sent name to a list that later checks consult.
 */
#include "game/social/alliances/names/AllianceNameGuiManager.h"

#include <algorithm>
#include <regex>

#include "engine/text/Unicode.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/errors/ServerError.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(AllianceNameGuiManager);

namespace {

using FailState = AllianceNameGuiManager::FailState;

/// A text's length as the input fields count it, in UTF-16 units.
int32_t Utf16Length(const std::string& text) {
    int32_t units = 0;
    // A code point above 0xFFFF takes a surrogate pair in UTF-16, so a letter with one emoji
    // counts 3.
    for (char32_t codePoint : Engine::Unicode::Decode(text)) units += codePoint > 0xFFFF ? 2 : 1;
    return units;
}

const char* NameFailText(FailState state) {
    switch (state) {
        case FailState::NotEnoughCharacters:
            return "ID_AllianceNameNotEnoughCharacters";
        case FailState::InvalidCharacter:
            return "ID_AllianceNameInvalidCharacters";
        case FailState::ContainsTooMuchWhiteSpace:
            return "ID_AllianceNameWrongSpaces";
        default:
            // nameErrorText passes the result on without a null check, so each new failure a name
            // can have needs a case here.
            return nullptr;
    }
}

const char* TagFailText(FailState state) {
    switch (state) {
        case FailState::NotEnoughCharacters:
            return "ID_TagNotEnoughCharacters";
        case FailState::InvalidCharacter:
            return "ID_TagInvalidCharacters";
        // Too much white space has no case, because TagFailState reports spaces as an invalid
        // character.
        default:
            return nullptr;
    }
}

}  // namespace

void AllianceNameGuiManager::Construct(Engine::Ref<Alliances::AllianceManager> alliances,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                       Engine::Ref<PlayerDetailManager> playerDetails) {
    m_Alliances = std::move(alliances);
    // Localization is optional; without it both error texts stay empty while the states still
    // work.
    m_Localization = std::move(localization.value);
    m_PlayerDetails = std::move(playerDetails);
}

void AllianceNameGuiManager::SetNameAndTag(std::string allianceName, std::string allianceTag) {
    m_CurrentName = std::move(allianceName);
    m_CurrentTag = std::move(allianceTag);
}

bool AllianceNameGuiManager::HasNotAllowedCharacters(const std::string& text) const {
    const auto& data = m_PlayerDetails->data();
    // Until the player's data is there the rules are unknown, and every text counts as not
    // allowed.
    return !data || data->AreThereNotAllowedCharacters(text);
}

AllianceNameGuiManager::FailState AllianceNameGuiManager::NameFailState(const std::string& name, int32_t minCharacters,
                                                                        bool notAllowed) {
    // The first failed rule decides the message. With a minimum of 3, a two-letter name holding a
    // forbidden character reports the character, not the length.
    if (notAllowed) return FailState::InvalidCharacter;
    if (Utf16Length(name) < minCharacters) return FailState::NotEnoughCharacters;
    if (std::regex_search(name, PlayerDetailData::SPACES_RESTRICTION())) return FailState::ContainsTooMuchWhiteSpace;
    return FailState::IsOk;
}

AllianceNameGuiManager::FailState AllianceNameGuiManager::TagFailState(const std::string& tag, int32_t tagLength,
                                                                       bool notAllowed) {
    if (notAllowed || std::regex_search(tag, PlayerDetailData::SPACES_PRESENT_IN_TAG()))
        return FailState::InvalidCharacter;
    // The length must match exactly, so with a tag length of 3 both "AB" and "ABCD" give
    // NotEnoughCharacters.
    if (Utf16Length(tag) != tagLength) return FailState::NotEnoughCharacters;
    return FailState::IsOk;
}

AllianceNameGuiManager::FailState AllianceNameGuiManager::GetNameFailState() const {
    return NameFailState(m_CurrentName, m_Alliances->allianceNameMinChar(), HasNotAllowedCharacters(m_CurrentName));
}

AllianceNameGuiManager::FailState AllianceNameGuiManager::GetTagFailState() const {
    return TagFailState(m_CurrentTag, m_Alliances->allianceTagLength(), HasNotAllowedCharacters(m_CurrentTag));
}

AllianceNameGuiManager::State AllianceNameGuiManager::currentNameState() const {
    // Checking comes first, so a name the server has just refused shows as used only after
    // FinishUpdateNameAndTag.
    if (m_Checking) return State::Checking;
    if (IsUsedName(m_CurrentName)) return State::Used;
    return GetNameFailState() == FailState::IsOk ? State::Ok : State::Fail;
}

AllianceNameGuiManager::State AllianceNameGuiManager::currentTagState() const {
    if (m_Checking) return State::Checking;
    // A tag has no used state: the taken list holds names only.
    return GetTagFailState() == FailState::IsOk ? State::Ok : State::Fail;
}

std::string AllianceNameGuiManager::nameErrorText() const {
    if (!m_Localization) return {};
    switch (currentNameState()) {
        case State::Used:
            return m_Localization->Localize("ID_AllianceNameIsAlreadyTaken");
        case State::Fail:
            // Fail is reached only when GetNameFailState is not IsOk, which is why the text id is
            // not null here. The minimum length is passed for every failure, whether or not its
            // text shows it.
            return m_Localization->LocalizeFormat(
                NameFailText(GetNameFailState()),
                {Tarnwick::Core::NumberFormatting::Format(m_Alliances->allianceNameMinChar())});
        default:
            return {};
    }
}

std::string AllianceNameGuiManager::tagErrorText() const {
    if (!m_Localization || currentTagState() != State::Fail) return {};
    const char* id = TagFailText(GetTagFailState());
    if (!id) return {};
    return m_Localization->LocalizeFormat(id,
                                          {Tarnwick::Core::NumberFormatting::Format(m_Alliances->allianceTagLength())});
}

bool AllianceNameGuiManager::IsUsedName(const std::string& newName) const {
    // The match is exact, case and spaces included, and no name leaves the list while the manager
    // lives.
    return std::find(m_Used.begin(), m_Used.end(), newName) != m_Used.end();
}

void AllianceNameGuiManager::StartUpdateNameAndTag(std::string allianceName, std::string /*allianceTag*/) {
    // The sent name is kept apart from the typed one, so editing the field during the request
    // cannot put the wrong name on the taken list.
    m_CheckingName = std::move(allianceName);
    m_Checking = true;
    // Clearing first leaves a single subscription when a second request starts before the first
    // has finished; two would add the name twice.
    disposables().Clear();
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::NameAlreadyTakenServerError>(
        this, &AllianceNameGuiManager::OnNameTaken));
}

void AllianceNameGuiManager::OnNameTaken(const Engine::Ref<Tarnwick::Core::NameAlreadyTakenServerError>&) {
    if (!m_Checking) return;
    // The checking state stays on here; only FinishUpdateNameAndTag ends it, so that call must
    // follow on failure as well.
    m_Used.push_back(m_CheckingName);
}

void AllianceNameGuiManager::FinishUpdateNameAndTag() {
    // Dropping the subscription keeps name-taken errors of other requests from being booked to
    // this name.
    disposables().Clear();
    m_Checking = false;
}

}  // namespace Kelvo
