// Procedure statement streams: conditions decided left to right with only the reads they need,
// the otherwise branch, locals handed over by name, and streams that do not build.
#include <gtest/gtest.h>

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

constexpr std::string_view kLocals[] = {"first"sv, "second"sv};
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
static_assert(checkProcedure(kStream, 2));
static_assert(!checkProcedure(kStream, 1));  // local(1) needs two slots
static_assert(!checkProcedure(kOpen, 0) && !checkProcedure(kStrayEnd, 0) && !checkProcedure(kTwoOtherwise, 0));
static_assert(!checkProcedure(kPutOnCommand, 0) && !checkProcedure(kReadNoCommand, 0));
static_assert(!checkProcedure(kAbortNoMethod, 0) && !checkProcedure(kSlotOutside, 2));
// A read sends a read command, a write a write command: the device takes each only its own way.
constexpr ProcStep kReadSendsWrite[] = {sendRead(Id::write_phys_ident_number)};
constexpr ProcStep kWriteSendsRead[] = {sendWrite(Id::read_phys_measid)};
static_assert(!checkProcedure(kReadSendsWrite, 0) && !checkProcedure(kWriteSendsRead, 0));
constexpr ProcStep kReadFloatOfCommand[] = {readFloat(Id::read_phys_measid)};
static_assert(!checkProcedure(kReadFloatOfCommand, 0));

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
        EXPECT_EQ(runMethod(ac(), 0, &method, 0, false, runProcedureSteps, kRow), 0);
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
    EXPECT_EQ(runMethod(ac(), 0, &method, 0, false, runProcedureSteps, kActionRow), 0);
    const Calls& t = host().transcript;
    EXPECT_EQ(Calls(t.begin() + 2, t.end() - 1),
              (Calls{{"getActionIntValue", ""}, put(kA, 7), {"getFloatValue", dtm::itemName(kFloat).data()},
                     {"saveValues", ""}}));
}

}  // namespace
