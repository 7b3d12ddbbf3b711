// Procedure statement streams: conditions decided left to right with only the reads they need,
// the otherwise branch, locals of each kind handed over by name, arithmetic, and streams that do
// not build.
#include <gtest/gtest.h>

#include <limits>

#include "built_module.h"
#include "items/forms/forms.h"

namespace {

using dtm::Cmp;
using dtm::Id;
using namespace dtm::forms;
using refhost::Call;
using Calls = std::vector<Call>;

constexpr Id kA = Id::CommError_Delay_Write;
constexpr Id kB = Id::local_abort;

constexpr ProcLocal kLocals[] = {{"first"sv}, {"second"sv}};
constexpr ProcCondition kEither = either(test(get(kA), Cmp::Eq, k(1)), test(local(1), Cmp::Gt, get(kB)));
constexpr ProcCondition kBoth = both(test(get(kA), Cmp::Lt, k(5)), test(get(kB), Cmp::Ne, local(1)));
// clang-format off
constexpr ProcStep kStream[] = {
    let(0, get(kB)), let(1, k(4)),
    when(kEither), put(kB, k(10)), otherwise(), put(kB, k(20)), message("m"sv), endWhen(),
    when(kBoth), put(kA, local(0)), endWhen(),
    save(),
};
// clang-format on
constexpr MethodRow kRow{.id = Id::std_Save, .steps = kStream, .locals = kLocals};

// Malformed streams.
constexpr ProcStep kOpen[] = {when(kEither), save()};
constexpr ProcStep kStrayEnd[] = {save(), endWhen()};
constexpr ProcStep kTwoOtherwise[] = {when(kEither), otherwise(), otherwise(), endWhen()};
constexpr ProcStep kPutOnCommand[] = {put(Id::read_phys_measid, k(1))};
constexpr ProcStep kReadNoCommand[] = {sendRead(Id::phys_measid)};
constexpr ProcStep kAbortNoMethod[] = {registerAbort(Id::phys_measid)};
constexpr ProcStep kSlotOutside[] = {let(2, k(1))};
constexpr std::span<const ProcLocal> kNone{};
static_assert(checkProcedure(kStream, kLocals));
static_assert(!checkProcedure(kStream, std::span(kLocals).first(1)));  // local(1) needs two slots
static_assert(!checkProcedure(kOpen, kNone) && !checkProcedure(kStrayEnd, kNone) &&
              !checkProcedure(kTwoOtherwise, kNone));
static_assert(!checkProcedure(kPutOnCommand, kNone) && !checkProcedure(kReadNoCommand, kNone));
static_assert(!checkProcedure(kAbortNoMethod, kNone) && !checkProcedure(kSlotOutside, kLocals));
// A read sends a read command, a write a write command: the device takes each only its own way.
constexpr ProcStep kReadSendsWrite[] = {sendRead(Id::write_phys_ident_number)};
constexpr ProcStep kWriteSendsRead[] = {sendWrite(Id::read_phys_measid)};
static_assert(!checkProcedure(kReadSendsWrite, kNone) && !checkProcedure(kWriteSendsRead, kNone));
constexpr ProcStep kReadFloatOfCommand[] = {readFloat(Id::read_phys_measid)};
constexpr ProcStep kEditCommand[] = {editValue("e"sv, Id::read_phys_measid)};
static_assert(!checkProcedure(kReadFloatOfCommand, kNone) && !checkProcedure(kEditCommand, kNone));

// Texts stay in text locals: none is put, compared, computed with or shown as a number.
constexpr ProcLocal kNumberAndText[] = {{"n"sv}, {"t"sv, LocalKind::Text, 8}};
constexpr ProcStep kTextIntoNumber[] = {let(0, text("x"sv))};
constexpr ProcStep kNumberIntoText[] = {let(1, k(1))};
constexpr ProcStep kTextMinus[] = {let(1, local(1), Arith::Minus, text("x"sv))};
constexpr ProcStep kPutText[] = {put(kA, local(1))};
constexpr ProcStep kShowNumber[] = {messageNoWait(local(0))};
constexpr ProcStep kAppend[] = {let(1, local(1), Arith::Plus, valueTextOf(kA)), messageNoWait(local(1))};
constexpr ProcCondition kTextTest = either(test(local(1), Cmp::Eq, k(0)));
constexpr ProcStep kCompareText[] = {when(kTextTest), endWhen()};
static_assert(checkProcedure(kAppend, kNumberAndText));
static_assert(!checkProcedure(kTextIntoNumber, kNumberAndText) && !checkProcedure(kNumberIntoText, kNumberAndText));
static_assert(!checkProcedure(kTextMinus, kNumberAndText) && !checkProcedure(kPutText, kNumberAndText));
static_assert(!checkProcedure(kShowNumber, kNumberAndText) && !checkProcedure(kCompareText, kNumberAndText));
// A text local without room would hold nothing.
constexpr ProcLocal kNoRoom[] = {{"t"sv, LocalKind::Text}};
static_assert(!checkProcedure(std::span<const ProcStep>{}, kNoRoom));

// The action value through the int operation, and a float read whose value is not kept.
constexpr Id kFloat = Id::trans1_on_value_low_flow_cutoff;
constexpr ProcStep kActionStream[] = {put(kA, actionInt()), readFloat(kFloat), save()};
constexpr MethodRow kActionRow{.id = Id::std_Save, .steps = kActionStream};

class ProcedureStream : public testsupport::SharedModuleTest<> {
protected:
    Calls runWith(int a, int b) {
        set(kA, CDDCommonVariant(a));
        set(kB, CDDCommonVariant(b));
        CDDMethod method(def(Id::std_Save));
        host().transcript.clear();
        EXPECT_EQ(runMethod(ac(), 0, &method, 0, false, kRow), 0);
        const Calls& t = host().transcript;
        return Calls(t.begin() + 2, t.end() - 1);
    }
};

Call get(Id v) { return {"getIntValue", dtm::itemName(v).data()}; }
Call put(Id v, int x) { return {"putIntValue", std::string(dtm::itemName(v)) + "=" + std::to_string(x)}; }

TEST_F(ProcedureStream, FirstTestDecidesEitherAndTheOtherwiseBranchRunsWhenNoTestHolds) {
    // a == 1: the second test is not evaluated; then a < 5 and b (10) != 4.
    EXPECT_EQ(runWith(1, 3), (Calls{get(kB), get(kA), put(kB, 10), get(kA), get(kB), put(kA, 3), {"saveValues", ""}}));
    // Neither holds (4 > 7 is false): otherwise, with the locals handed over before the message;
    // a (6) < 5 fails, so b is not read for the second condition.
    EXPECT_EQ(runWith(6, 7), (Calls{get(kB), get(kA), get(kB), put(kB, 20), {"setMethodLocals", "first=7 second=4"},
                                    {"displayMessage", "m flags=0"}, {"isAbortPending", "false"}, get(kA),
                                    {"saveValues", ""}}));
    // The second test of either holds (4 > 2).
    EXPECT_EQ(runWith(0, 2), (Calls{get(kB), get(kA), get(kB), put(kB, 10), get(kA), get(kB), put(kA, 2),
                                    {"saveValues", ""}}));
}

TEST_F(ProcedureStream, ActionValueIsPutAndAFloatReadLeavesItsVariableAlone) {
    set(kFloat, CDDCommonVariant(2.5f));
    host().script.actionValue = 7;
    CDDMethod method(def(Id::std_Save));
    host().transcript.clear();
    EXPECT_EQ(runMethod(ac(), 0, &method, 0, false, kActionRow), 0);
    const Calls& t = host().transcript;
    EXPECT_EQ(Calls(t.begin() + 2, t.end() - 1),
              (Calls{{"getActionIntValue", ""}, put(kA, 7), {"getFloatValue", dtm::itemName(kFloat).data()},
                     {"saveValues", ""}}));
}

// Locals of each kind: int arithmetic wraps in 32 bits, float arithmetic with a double constant
// is rounded to float once, a text keeps what fits its room; all are handed over before a delay
// and an entry prompt, and a text local is shown without waiting.
constexpr ProcLocal kTypedLocals[] = {
    {"count"sv}, {"ratio"sv, LocalKind::Float}, {"id"sv, LocalKind::Long}, {"note"sv, LocalKind::Text, 6}};
// clang-format off
constexpr ProcStep kTypedStream[] = {
    let(0, k(2147483647)), let(0, local(0), Arith::Plus, k(1)), put(kA, local(0)),
    let(1, getFloat(kFloat)), let(1, local(1), Arith::Times, real(0.1)), putFloat(kFloat, local(1)),
    let(2, variableId(kA)),
    let(3, text("ab"sv)), let(3, local(3), Arith::Plus, valueTextOf(kA)),
    delay("wait"sv), editValue("enter"sv, kB), messageNoWait(local(3)),
};
// clang-format on
static_assert(checkProcedure(kTypedStream, kTypedLocals));
constexpr MethodRow kTypedRow{.id = Id::std_Save, .steps = kTypedStream, .locals = kTypedLocals};

TEST_F(ProcedureStream, LocalsOfEachKindComputeAndAreHandedOverAsTheyAre) {
    set(kFloat, CDDCommonVariant(2.5f));
    CDDMethod method(def(Id::std_Save));
    host().transcript.clear();
    EXPECT_EQ(runMethod(ac(), 0, &method, 0, false, kTypedRow), 0);
    const std::string locals =
        "count=-2147483648 ratio=0.25 id=" + std::to_string(dtm::num(kA)) + " note=\"ab-214\"";
    const Calls& t = host().transcript;
    EXPECT_EQ(Calls(t.begin() + 2, t.end() - 1),
              (Calls{put(kA, std::numeric_limits<int>::min()),
                     {"getFloatValue", name(kFloat)},
                     {"putFloatValue", name(kFloat) + "=0.25"},
                     {"getVariableId", name(kA)},
                     {"isAbortPending", "false"},
                     get(kA),
                     {"getValueText", "-2147483648"},
                     {"setMethodLocals", locals},
                     {"delayWithMessage", "1 wait flags=0"},
                     {"isAbortPending", "false"},
                     {"setMethodLocals", locals},
                     {"editVariableValue", name(kB) + " enter flags=0"},
                     {"isAbortPending", "false"},
                     {"displayMessageNoWait", "ab-214 flags=0"}}));
}

// Leaving at once: no abort check, no abortMethod, nothing shown.
constexpr ProcStep kLeave[] = {put(kA, k(1)), abortAtOnce(), save()};
constexpr MethodRow kLeaveRow{.id = Id::std_Save, .steps = kLeave};

TEST_F(ProcedureStream, AbortLeavesForTheAbortPathAtOnce) {
    CDDMethod method(def(Id::std_Save));
    host().transcript.clear();
    EXPECT_EQ(runMethod(ac(), 0, &method, 0, false, kLeaveRow), -2);
    const Calls& t = host().transcript;
    EXPECT_EQ(Calls(t.begin() + 2, t.end()), (Calls{put(kA, 1), {"putMethodResult", "-2"}, {"endMethod", "-2"}}));
}

}  // namespace
