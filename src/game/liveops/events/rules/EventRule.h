#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/DisposableBag.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Tarnwick::Core {
class EventAggregator;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class Hero;
}

namespace Kelvo::RegularEvents {

class EventRuleRaw;
class RegularEvent;

/// One scoring rule of a live event. A kind listens in `Initialize` to what the player does, works out the points
/// of a deed and reports them; only a running event takes them. `Dispose` ends every subscription.
class EventRule : public Engine::Object {
public:
    static void Describe(Engine::Type<EventRule>& type) { type.Name("Kelvo::RegularEvents::EventRule"); }
    EventRule();
    ~EventRule() override;
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Keeps the record and the event, and reads the parameters; a number parameter that is no number throws.
    virtual void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent);
    virtual void Dispose();
    virtual std::string GetId() const { return {}; }
    virtual bool IsCorrectHero(const Hero& /*hero*/) const { return false; }
    virtual bool hasShortcut() const { return false; }
    virtual bool isLockedShortcut() const { return false; }
    virtual std::string textUnderPoints() const { return {}; }
    virtual GameModesGui::GameMode gameMode() const { return GameModesGui::GameMode::Undefined; }
    /// The heroes the rule favours in its mode (in every regular mode when it has none); most rules favour none.
    virtual std::vector<Engine::Ref<Hero>> ruleHeroes() const { return {}; }

    /// The points of one unit of the rule's deed.
    int32_t eventPoints() const;
    /// The rule's sentence, with its two arguments.
    std::string text() const;
    /// The parameters as sent with the points: both joined by "+", or the one that is set.
    std::string GetParameters() const;

    /// A decimal 32-bit integer with an optional sign and surrounding blanks. Throws on any other text, the empty
    /// one included.
    static int32_t ParseNumber(const std::string& text);
    /// A number parameter: an absent one is 0, a present one must be a number.
    static int32_t ParseParameter(const std::optional<std::string>& parameter);
    /// `points` times `units`, in 64 bits and wrapped to 32 as the server's total would be.
    static int32_t Multiply(int32_t points, int64_t units);

protected:
    /// The two arguments of the sentence: the raw parameters unless a kind shows them otherwise.
    virtual std::vector<std::string> textArguments() const { return {m_ParamX, m_ParamY}; }
    /// Reports a positive amount to a running event; nothing else.
    void AddPoints(int32_t amount);
    Tarnwick::Core::EventAggregator& eventAggregator() const { return *m_EventAggregator; }
    Tarnwick::Core::LocalizationModule* localization() const { return m_Localization.get(); }
    Engine::DisposableBag& disposables() { return m_Disposables; }

    std::string m_LocalizationId;
    std::string m_ParamX;
    std::string m_ParamY;
    /// The number parameters as the record has them, absent ones 0.
    int32_t NumberX() const;
    int32_t NumberY() const;

private:
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<EventRuleRaw> m_Data;
    Engine::Weak<RegularEvent> m_RegularEvent;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo::RegularEvents
