/*
 * Holds what event rules have in common: their configuration, their sentence and the way points
 * reach the event. Initialize must run first, as it stores the raw data and the two parameters
 * that the other methods read. A concrete rule works out an amount, usually with Multiply, and
 * hands it to AddPoints, which passes it on while the event is active.
 */
#include "game/liveops/events/rules/EventRule.h"

#include <charconv>
#include <stdexcept>

#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRule);

EventRule::EventRule() = default;
EventRule::~EventRule() = default;

void EventRule::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                          Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_EventAggregator = std::move(eventAggregator);
    m_Localization = std::move(localization.value);
}

void EventRule::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    m_Data = std::move(data);
    // A weak reference, so the rule does not keep its event alive; AddPoints locks it at each use.
    m_RegularEvent = Engine::Weak<RegularEvent>(regularEvent);
    // An absent parameter becomes an empty string here, while NumberX and NumberY go back to the
    // raw data.
    m_ParamX = m_Data ? m_Data->paramX.value_or(std::string()) : std::string();
    m_ParamY = m_Data ? m_Data->paramY.value_or(std::string()) : std::string();
}

void EventRule::Dispose() { m_Disposables.Clear(); }

int32_t EventRule::eventPoints() const { return m_Data ? m_Data->points : 0; }

std::string EventRule::text() const {
    if (!m_Localization) return m_LocalizationId;
    const std::vector<std::string> arguments = textArguments();
    std::vector<Tarnwick::Core::FormatArg> format(arguments.begin(), arguments.end());
    return m_Localization->LocalizeFormat(m_LocalizationId, format);
}

std::string EventRule::GetParameters() const {
    // "a" and "b" give "a+b"; a lone parameter stands without the plus sign.
    if (m_ParamX.empty()) return m_ParamY;
    if (m_ParamY.empty()) return m_ParamX;
    return m_ParamX + "+" + m_ParamY;
}

int32_t EventRule::ParseNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) throw std::invalid_argument("not a whole number: \"" + text + "\"");
    const auto last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars takes neither leading blanks nor a plus sign, so both are stepped over
    // first: " +12 " gives 12.
    if (*begin == '+') ++begin;
    int32_t value = 0;
    const auto [at, error] = std::from_chars(begin, end, value);
    // Comparing at with end rejects trailing characters such as the "x" in "12x"; a number beyond
    // int32_t sets error.
    if (error != std::errc() || at != end) throw std::invalid_argument("not a whole number: \"" + text + "\"");
    return value;
}

int32_t EventRule::ParseParameter(const std::optional<std::string>& parameter) {
    // An absent parameter is 0, but one that is present and blank throws.
    return parameter ? ParseNumber(*parameter) : 0;
}

int32_t EventRule::NumberX() const { return m_Data ? ParseParameter(m_Data->paramX) : 0; }

int32_t EventRule::NumberY() const { return m_Data ? ParseParameter(m_Data->paramY) : 0; }

int32_t EventRule::Multiply(int32_t points, int64_t units) {
    // The product is formed in 64 bits and its low 32 bits are kept.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(points) * units)));
}

void EventRule::AddPoints(int32_t amount) {
    const auto event = m_RegularEvent.Lock();
    // Zero and negative amounts end here, so a rule can add points but not take them away.
    if (amount <= 0 || !event || event->currentState() != State::Active) return;
    event->AddPoints(amount, GetId(), GetParameters());
}

}  // namespace Kelvo::RegularEvents
