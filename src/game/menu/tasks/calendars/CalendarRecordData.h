#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class Calendar;

/// What one row of the calendars tab shows.
class CalendarRecordData : public Engine::Object {
public:
    static void Describe(Engine::Type<CalendarRecordData>& type) { type.Name("Kelvo::CalendarRecordData"); }
};

/// A row of one login calendar.
class RegularCalendarRecordData : public CalendarRecordData {
public:
    static void Describe(Engine::Type<RegularCalendarRecordData>& type) {
        type.Name("Kelvo::RegularCalendarRecordData").Base<CalendarRecordData>();
    }
    RegularCalendarRecordData() = default;
    explicit RegularCalendarRecordData(Engine::Ref<Calendar> calendar) : item(std::move(calendar)) {}

    Engine::Ref<Calendar> item;
};

/// The row of the mysterious calendar.
class MysteriousCalendarRecordData : public CalendarRecordData {
public:
    static void Describe(Engine::Type<MysteriousCalendarRecordData>& type) {
        type.Name("Kelvo::MysteriousCalendarRecordData").Base<CalendarRecordData>();
    }
};

}  // namespace Kelvo
