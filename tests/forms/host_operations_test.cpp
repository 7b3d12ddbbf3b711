// The host operations of later procedures: abort registration, abort with a message, the action
// value as a long into a long local; and dtmhost's --action.
#include <gtest/gtest.h>

#include "built_module.h"
#include "items/forms/forms.h"

namespace {

using dtm::Id;
using namespace dtm::forms;
using refhost::Call;
using Calls = std::vector<Call>;

// The steps register meth_abort, put 1, and then abort with a message. The trailing save must
// never run.
constexpr ProcStep kRegisterThenAbort[] = {
    registerAbort(Id::meth_abort),
    put(Id::CommError_Delay_Write, k(1)),
    abortWithMessage("Stop |de|Halt"sv),
    save(),  // never reached
};

// One Long local, var_id, in slot 0, which is filled by let(0, actionLong()).
constexpr ProcLocal kIdLocal[] = {{"var_id"sv, LocalKind::Long}};
constexpr ProcStep kActionLongToLocal[] = {let(0, actionLong()), message("Ids"sv)};

class HostOperations : public testsupport::SharedModuleTest<> {
protected:
    // Runs the steps as std_Save's method in context 3 with argument 0, and returns the method
    // result that runMethod reports.
    DDLong runSteps(std::span<const ProcStep> steps, std::span<const ProcLocal> locals, bool suppressAbort) {
        CDDMethod method(def(Id::std_Save));
        return runMethod(ac(), 3, &method, 0, suppressAbort,
                         MethodRow{.id = Id::std_Save, .steps = steps, .locals = locals});
    }
};

TEST_F(HostOperations, AbortWithMessageLeavesAtOnceWithoutAbortCheck) {
    // Both suppressAbort values must give the same transcript. abortAtCheck = 1 scripts an abort
    // at the first abort check, yet no isAbortPending appears, and the result is -2.
    for (bool suppressAbort : {false, true}) {
        host().transcript.clear();
        host().script.abortAtCheck = 1;
        EXPECT_EQ(runSteps(kRegisterThenAbort, {}, suppressAbort), -2);
        const Calls expected = {{"createMethodServices", "3"},
                                {"beginMethod", "std_Save context=3 argument=0"},
                                {"registerAbortMethod", "meth_abort"},
                                {"putIntValue", "CommError_Delay_Write=1"},
                                {"abortWithMessage", "Stop |de|Halt"},
                                {"putMethodResult", "-2"},
                                {"endMethod", "-2"}};
        EXPECT_EQ(host().transcript, expected) << "suppressAbort " << suppressAbort;
    }
    // Reset, since the module and host are shared across tests.
    host().script.abortAtCheck = 0;
}

TEST_F(HostOperations, ActionLongValueIntoALongLocal) {
    // -70000 does not fit in 16 bits, so it shows the long value reaching the local whole. The
    // locals are handed over before the message, and the abort check follows the message.
    host().script.actionValue = -70000;
    EXPECT_EQ(runSteps(kActionLongToLocal, kIdLocal, false), 0);
    host().script.actionValue = 0;
    const Calls expected = {{"createMethodServices", "3"},
                            {"beginMethod", "std_Save context=3 argument=0"},
                            {"getActionLongValue", ""},
                            {"setMethodLocals", "var_id=-70000"},
                            {"displayMessage", "Ids flags=0"},
                            {"isAbortPending", "false"},
                            {"endMethod", "0"}};
    EXPECT_EQ(host().transcript, expected);
}

}  // namespace
