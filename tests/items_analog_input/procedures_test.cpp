// The hysteresis check of every instance and the status-limit procedure, with the host calls
// they make.
#include <cmath>

#include "analog_input_fixture.h"
#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block1.h"
#include "items/analog_input/block6.h"

namespace analog_input_test {
namespace {

// The whole multilingual text must match exactly, and it is the same for all seven blocks;
// message() appends the " flags=0" the host records.
const std::string kMessage =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  |de|Alarm-Hysterese "
    "ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis du signal d'alarme n'est "
    "pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per l'elaborazione dell'allarme non "
    "è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La histéresis de la alarma no es válida, por "
    "lo que se ajustará al 5% de los límites de la alarma.";

using dtm::items::analog_input::AnalogInput;
using dtm::items::analog_input::AnalogInputIds;

// Takes the left side by value and appends to that copy, so chains such as reads() + correction()
// + message() build one expected sequence and leave their operands unchanged.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each block's check names its own limits, hysteresis and unit.
class HysteresisCheck : public ProcedureTest, public testing::WithParamInterface<const AnalogInput*> {
protected:
    // The ids of the block under test, so every test body below runs unchanged against each of the
    // seven instances.
    const AnalogInputIds& id() const { return GetParam()->id; }
    // Writes the three values the check reads, in the same order the check reads them back.
    void limits(CDDCommonVariant hiHi, CDDCommonVariant loLo, CDDCommonVariant hys) {
        set(id().hi_hi_lim, hiHi);
        set(id().lo_lo_lim, loLo);
        set(id().alarm_hys, hys);
    }
    // Returns the method result: 0 when the run completes, -2 when an abort ends it.
    DDLong check(bool suppressAbort = false) { return run(id().method_check_alarm_hys, suppressAbort); }
    // The check's first three statements: the upper limit, then the lower limit, then the
    // hysteresis.
    Calls reads() const {
        return {{"getFloatValue", nameOf(id().hi_hi_lim)},
                {"getFloatValue", nameOf(id().lo_lo_lim)},
                {"getFloatValue", nameOf(id().alarm_hys)}};
    }
    // The correction of an invalid hysteresis, up to and including the message's abort check.
    Calls correction(const std::string& written) const {
        // The write comes first, then two variable-id lookups, each followed by an abort check;
        // these are the first and second abort checks counted in AbortCase.
        return {{"putFloatValue", nameOf(id().alarm_hys) + "=" + written},
                {"getVariableId", nameOf(id().alarm_hys)},
                {"isAbortPending", "false"},
                {"getVariableId", nameOf(id().out_unit)},
                {"isAbortPending", "false"}};
    }
    // The message with whatever locals it was handed.
    static Calls message() {
        // Copies the setMethodLocals calls from the real transcript instead of predicting their
        // detail, so it must be called after check() has run; TheLocalsGoToTheHostBeforeTheMessage
        // checks their content.
        Calls tail;
        for (const Call& c : host().transcript)
            if (c.op == "setMethodLocals") tail.push_back(c);
        tail.push_back({"displayMessage", kMessage + " flags=0"});
        tail.push_back({"isAbortPending", "false"});
        return tail;
    }
};

// Both suites in this file run the same tests for the same seven blocks; testsupport::instanceName
// gives each instance its name.
INSTANTIATE_TEST_SUITE_P(EachBlock, HysteresisCheck,
                         testing::Values(&dtm::items::analog_input::kBlock12, &dtm::items::analog_input::kBlock13,
                                         &dtm::items::analog_input::kBlock14, &dtm::items::analog_input::kBlock15,
                                         &dtm::items::analog_input::kBlock5, &dtm::items::analog_input::kBlock6,
                                         &dtm::items::analog_input::kBlock1),
                         testsupport::instanceName);

struct ValidCase {
    const char* what;
    CDDCommonVariant hiHi, loLo, hys;
};

TEST_P(HysteresisCheck, AValidHysteresisIsLeftAloneAndTheValuesAreKept) {
    // A hysteresis is kept when it is not negative and is below the absolute span of the limits.
    // For example, 100 and 0 give a span of 100, so 99.5 stays. The defaults give 6.8e38, which
    // exceeds the float range, so any finite hysteresis passes. A NaN limit makes the span
    // comparison false, so no correction is made.
    const ValidCase cases[] = {
        {"zero with a span", 100.0f, 0.0f, 0.0f},
        {"below the span", 100.0f, 0.0f, 99.5f},
        {"swapped limits", 0.0f, 100.0f, 50.0f},
        {"limits at their defaults: the span overflows", 3.4e38f, -3.4e38f, 0.5f},
        {"a limit not a number", 100.0f, std::nanf(""), 1.0f},
    };
    for (const ValidCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Reruns the fixture's setup so that each case starts as a separate test would, without
        // the writes and calls of the previous case.
        SetUp();
        limits(c.hiHi, c.loLo, c.hys);
        EXPECT_EQ(check(), 0);
        // A valid hysteresis causes no write and no message: only the three reads and the final
        // save.
        EXPECT_EQ(statements(), (reads() + Calls{{"saveValues", ""}}));
    }
}

struct InvalidCase {
    const char* what;
    CDDCommonVariant hiHi, loLo, hys;
    std::string written;
};

TEST_P(HysteresisCheck, AnInvalidHysteresisBecomesFivePercentOfTheSpan) {
    // Each written value is 5% of the absolute span. With -20 and 20 the span is 40, so 41 becomes
    // 2. With 7 and 7 the span is 0, so even a hysteresis of 0 is not below it and 0 is written.
    // With 2000 and 0, a hysteresis of 3000 becomes 100.
    const InvalidCase cases[] = {
        {"equal to the span", 100.0f, 0.0f, 100.0f, "5"},
        {"negative", 100.0f, 0.0f, -1.0f, "5"},
        {"swapped and above", -20.0f, 20.0f, 41.0f, "2"},
        {"no span", 7.0f, 7.0f, 0.0f, "0"},
        {"not a number", 100.0f, 0.0f, std::nanf(""), "5"},
        {"beyond the hysteresis maximum", 2000.0f, 0.0f, 3000.0f, "100"},
    };
    for (const InvalidCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        limits(c.hiHi, c.loLo, c.hys);
        EXPECT_EQ(check(), 0);
        // message() reads the transcript, so it must come after check() on the line above.
        EXPECT_EQ(statements(), (reads() + correction(c.written) + message() + Calls{{"saveValues", ""}}));
        // The stored hysteresis must equal the number written in the putFloatValue detail.
        EXPECT_FLOAT_EQ(stored(id().alarm_hys).getFloat(), std::stof(c.written));
    }
}

TEST_P(HysteresisCheck, TheLocalsGoToTheHostBeforeTheMessage) {
    limits(10.0f, 30.0f, 20.0f);
    check();
    const Calls locals = callsOf("setMethodLocals");
    ASSERT_EQ(locals.size(), 1u);
    // Traced with limits 10 and 30: fDiff is the span, 20; the hysteresis 20 is not below it, so
    // hyst_new is 5% of 20, which is 1. var_id is the numeric id of alarm_hys.
    EXPECT_EQ(locals[0].detail, "hi_hi_lim=10 lo_lo_lim=30 hyst=20 hyst_new=1 fDiff=20 var_id=" +
                                    std::to_string(dtm::num(id().alarm_hys)));
}

struct AbortCase {
    int check;  // the abort check that finds an abort pending
    std::size_t statementsBefore;
};

TEST_P(HysteresisCheck, AnAbortEndsTheRunWithoutKeepingTheValues) {
    // The statement counts mark each abort check's place. With 3 reads, the write, and one lookup
    // before it, the first check is at index 5. The second lookup puts the second check at 7. The
    // locals and the message put the third at 10.
    for (const AbortCase& c : {AbortCase{1, 5}, AbortCase{2, 7}, AbortCase{3, 10}}) {
        SCOPED_TRACE(c.check);
        SetUp();
        limits(100.0f, 0.0f, -1.0f);
        // The scripted host answers true at the given isAbortPending call.
        host().script.abortAtCheck = c.check;
        EXPECT_EQ(check(), -2);
        Calls expected = reads() + correction("5") + message();
        // Cuts the full run off just before the aborting check, which then answers true and is
        // followed by the abort and the -2 result.
        expected.resize(c.statementsBefore);
        expected = expected + Calls{{"isAbortPending", "true"}, {"abortMethod", "0"}, {"putMethodResult", "-2"}};
        EXPECT_EQ(statements(), expected);
        // An aborted run never saves, even after the corrected hysteresis has been written.
        EXPECT_TRUE(callsOf("saveValues").empty());
    }
}

TEST_P(HysteresisCheck, ASuppressedAbortLetsTheRunFinish) {
    limits(100.0f, 0.0f, -1.0f);
    host().script.abortAtCheck = 1;
    // With suppressAbort, the first abort check reports an abort but the run goes on to the
    // message and the save and returns 0.
    EXPECT_EQ(check(true), 0);
    EXPECT_EQ(callsOf("isAbortPending").front().detail, "true");
    EXPECT_TRUE(callsOf("abortMethod").empty());
    EXPECT_EQ(callsOf("displayMessage").size(), 1u);
    EXPECT_EQ(callsOf("saveValues").size(), 1u);
}

// ---- The status-limit procedure: names block 6's status variables, whoever runs it ----

struct StatusCase {
    // Traced from the cases: the simulated limit is reset only when the simulated quality is 32 or
    // 48. The output limit is reset only when, in addition, the target mode is 16.
    int simulated, mode, output;
    bool writesSimulated, writesOutput;
};

// Needs no helpers beyond ProcedureTest, because this procedure always names block 6's variables.
class StatusLimitProcedure : public ProcedureTest {};

TEST_F(StatusLimitProcedure, PutsLimitsOfGoodQualitiesBackToOk) {
    const StatusCase cases[] = {
        {32, 8, 0, true, false},   {48, 128, 32, true, false}, {33, 16, 0, false, false},
        {0, 16, 48, false, true},  {16, 16, 32, false, true},  {32, 16, 48, true, true},
        {41, 16, 33, false, false}, {7, 8, 32, false, false},
    };
    for (const StatusCase& c : cases) {
        // The three inputs label the trace, since every case runs inside one test.
        SCOPED_TRACE(std::to_string(c.simulated) + " " + std::to_string(c.mode) + " " + std::to_string(c.output));
        SetUp();
        set(Id::func6_AI_simulate_status_quality, c.simulated);
        set(Id::func6_AI_target_mode, c.mode);
        set(Id::func6_AI_out_status_quality, c.output);
        // One procedure id serves every block, so its reads and writes below always name func6
        // variables.
        EXPECT_EQ(run(Id::method_set_status_limit_1), 0);
        // The simulated quality is read and, when needed, its limit is written before the mode and
        // output quality are read.
        Calls expected = {{"getIntValue", "func6_AI_simulate_status_quality"}};
        if (c.writesSimulated) expected.push_back({"putIntValue", "func6_AI_simulate_status_limit=0"});
        expected.push_back({"getIntValue", "func6_AI_target_mode"});
        expected.push_back({"getIntValue", "func6_AI_out_status_quality"});
        if (c.writesOutput) expected.push_back({"putIntValue", "func6_AI_out_status_limit=0"});
        expected.push_back({"saveValues", ""});
        EXPECT_EQ(statements(), expected);
    }
}

TEST_F(StatusLimitProcedure, Block12sStatusVariablesAreNotTouched) {
    set(Id::func12_AI_simulate_status_quality, 32);
    set(Id::func12_AI_simulate_status_limit, 2);
    // A block 12 quality of 32 would lead to a reset if this procedure read block 12's variables;
    // block 12's limit must keep its 2.
    run(Id::method_set_status_limit_1);
    EXPECT_EQ(stored(Id::func12_AI_simulate_status_limit).getInt(), 2);
}

}  // namespace
}  // namespace analog_input_test
