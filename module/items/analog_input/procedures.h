// The hysteresis check of the analog input blocks, one statement stream for every block.
#pragma once

#include "items/analog_input/family.h"
#include "items/analog_input/texts.h"
#include "items/forms/forms.h"

namespace dtm::items::analog_input {

// The hysteresis check's working values, handed over to the message by these names; of the two
// identifiers the procedure asks for, the host sees the first.
inline constexpr forms::ProcLocal kHysteresisLocals[] = {
    {"hi_hi_lim"sv, forms::LocalKind::Float}, {"lo_lo_lim"sv, forms::LocalKind::Float},
    {"hyst"sv, forms::LocalKind::Float},      {"hyst_new"sv, forms::LocalKind::Float},
    {"fDiff"sv, forms::LocalKind::Float},     {"var_id"sv, forms::LocalKind::Long},
};
enum : int { kHiHiLim, kLoLoLim, kHyst, kHystNew, kDiff, kVarId };

// Negative, not a number (the only value unequal to itself), or not below the span. Internal
// linkage, as in shared/fragments.h: a stream refers to a condition by address, and the
// sanitizing build checks the address of an inline variable only at run time.
constexpr forms::ProcCondition kHysteresisInvalid =
    forms::either(forms::test(forms::local(kHyst), Cmp::Ne, forms::local(kHyst)),
                  forms::test(forms::local(kHyst), Cmp::Lt, forms::k(0)),
                  forms::test(forms::local(kHyst), Cmp::Gt, forms::local(kDiff)),
                  forms::test(forms::local(kHyst), Cmp::Eq, forms::local(kDiff)));
constexpr forms::ProcCondition kSpanNegative =
    forms::either(forms::test(forms::local(kDiff), Cmp::Lt, forms::k(0)));

// An invalid hysteresis (negative, not a number, or not below the span between the upper and
// the lower alarm limit) becomes 5 percent of that span, with a message.
template <const AnalogInput& B>
inline constexpr auto kCheckAlarmHysteresis = [] {
    using namespace forms;
    return std::to_array<ProcStep>({
        let(kHiHiLim, getFloat(B.id.hi_hi_lim)),
        let(kLoLoLim, getFloat(B.id.lo_lo_lim)),
        let(kDiff, local(kHiHiLim), Arith::Minus, local(kLoLoLim)),
        let(kHyst, getFloat(B.id.alarm_hys)),
        when(kSpanNegative), let(kDiff, local(kDiff), Arith::Times, k(-1)), endWhen(),
        when(kHysteresisInvalid),
            let(kHystNew, local(kDiff), Arith::Times, real(0.05)),
            putFloat(B.id.alarm_hys, local(kHystNew)),
            let(kVarId, variableId(B.id.alarm_hys)),
            discard(variableId(B.id.out_unit)),
            message(kHysteresisMessage),
        endWhen(),
        save(),
    });
}();

template <const AnalogInput& B>
inline constexpr forms::MethodRow kHysteresisCheck = {.id = B.id.method_check_alarm_hys,
                                                      .label = ""sv,
                                                      .classBit = ddMethodClass2,
                                                      .access = ddAccessTypeOffline,
                                                      .steps = kCheckAlarmHysteresis<B>,
                                                      .locals = kHysteresisLocals};

}  // namespace dtm::items::analog_input
