#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventHeroFilter.h"

namespace Kelvo::RegularEvents {

/// A mode's rule that counts the heroes of a deed through a filter of its first parameter: it names the filter in
/// its sentence and favours the roster's heroes that pass. `TBase` offers `heroManager()`.
template <class TBase>
class EventRuleFiltered : public TBase {
public:
    bool IsCorrectHero(const Hero& hero) const override { return m_Filter.Accepts(hero); }
    std::vector<Engine::Ref<Hero>> ruleHeroes() const override { return m_Filter.Heroes(this->heroManager().get()); }

protected:
    virtual EventHeroFilter::Kind filterKind() const = 0;
    virtual const char* localizationId() const = 0;
    /// Reads the sentence and the filter; a tier filter's parameter must be a number.
    void ReadFilter() {
        this->m_LocalizationId = localizationId();
        const EventHeroFilter::Kind kind = filterKind();
        m_Filter = EventHeroFilter(kind, this->m_ParamX, kind == EventHeroFilter::Kind::Tier ? this->NumberX() : 0);
    }
    std::vector<std::string> textArguments() const override {
        return {m_Filter.Argument(this->localization(), this->heroManager().get()), this->m_ParamY};
    }
    const EventHeroFilter& filter() const { return m_Filter; }

private:
    EventHeroFilter m_Filter;
};

}  // namespace Kelvo::RegularEvents

/// One rule of a filtered family: its class, its family's base, its id, its filter and its sentence.
#define KELVO_EVENT_FILTERED_RULE(Class, Family, ruleId, FilterKind, locId)                                            \
    class Class final : public Family {                                                                                \
    public:                                                                                                            \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::RegularEvents::" #Class).Base<Family>(); } \
        std::string GetId() const override { return ruleId; }                                                          \
                                                                                                                       \
    protected:                                                                                                         \
        EventHeroFilter::Kind filterKind() const override { return EventHeroFilter::Kind::FilterKind; }                \
        const char* localizationId() const override { return locId; }                                                  \
    }
