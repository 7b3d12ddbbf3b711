// The procedures of the analog input blocks: the hysteresis check, one body for every block,
// and the status-limit procedure that every block's status variables run.
#pragma once

#include <cmath>

#include "items/analog_input/family.h"
#include "items/analog_input/texts.h"
#include "items/forms/forms.h"

namespace dtm::items::analog_input {

// An invalid hysteresis (negative, not a number, or not below the span between the upper and
// the lower alarm limit) becomes 5 percent of that span, with a message.
template <const AnalogInput& B>
void checkAlarmHysteresis(forms::MethodRun& run, const forms::MethodRow&) {
    const AnalogInputIds& id = B.id;
    const float hiHiLim = run.floatValue(id.hi_hi_lim);
    const float loLoLim = run.floatValue(id.lo_lo_lim);
    float fDiff = hiHiLim - loLoLim;
    const float hyst = run.floatValue(id.alarm_hys);
    if (fDiff < 0) fDiff = -fDiff;
    if (std::isnan(hyst) || hyst < 0 || hyst >= fDiff) {
        const auto hystNew = static_cast<float>(fDiff * 0.05);
        run.putFloat(id.alarm_hys, hystNew);
        DDLong varId[2] = {};
        varId[0] = run.variableId(id.alarm_hys);
        varId[1] = run.variableId(id.out_unit);
        run.displayMessage(CStrPP(kHysteresisMessage),
                           {{"hi_hi_lim", CDDCommonVariant(hiHiLim)},
                            {"lo_lo_lim", CDDCommonVariant(loLoLim)},
                            {"hyst", CDDCommonVariant(hyst)},
                            {"hyst_new", CDDCommonVariant(hystNew)},
                            {"fDiff", CDDCommonVariant(fDiff)},
                            {"var_id", CDDCommonVariant(varId)}});
    }
    run.saveValues();
}

template <const AnalogInput& B>
inline constexpr forms::MethodRow kHysteresisCheck = {.id = B.id.method_check_alarm_hys,
                                                      .label = ""sv,
                                                      .classBit = ddMethodClass2,
                                                      .access = ddAccessTypeOffline,
                                                      .body = checkAlarmHysteresis<B>};

// The status variables the status-limit procedure names. Every block's status variables run the
// procedure, but its statements name analog input block 6's alone: it cannot tell which block's
// status was edited.
struct StatusVariables {
    Id simulateQuality, simulateLimit, targetMode, outQuality, outLimit;
};

inline constexpr StatusVariables kStatusLimitVariables = {
    Id::func6_AI_simulate_status_quality, Id::func6_AI_simulate_status_limit, Id::func6_AI_target_mode,
    Id::func6_AI_out_status_quality, Id::func6_AI_out_status_limit};

void setStatusLimit(forms::MethodRun& run, const forms::MethodRow& row);

}  // namespace dtm::items::analog_input
