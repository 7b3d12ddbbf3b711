// The host operations of later procedures: abort registration, abort with a message, the action
// value as a long, identifier-array locals; and dtmhost's --action.
#include <gtest/gtest.h>

#include "built_module.h"
#include "items/forms/forms.h"

namespace {

using dtm::Id;
using dtm::forms::MethodRow;
using dtm::forms::MethodRun;
using refhost::Call;
using Calls = std::vector<Call>;

void registerThenAbort(MethodRun& run, const MethodRow&) {
    run.registerAbortMethod(Id::meth_abort);
    run.putInt(Id::CommError_Delay_Write, 1);
    run.abortWithMessage(CStrPP("Stop |de|Halt"));
    run.saveValues();  // never reached
}

void actionLongToLocals(MethodRun& run, const MethodRow&) {
    const DDLong ids[2] = {run.actionLongValue(), 9};
    run.displayMessage(CStrPP("Ids"), {{"var_id", CDDCommonVariant(&ids[0])}});
}

class HostOperations : public testsupport::SharedModuleTest<> {
protected:
    DDLong runBody(dtm::forms::MethodBody body, bool suppressAbort) {
        CDDMethod method(def(Id::std_Save));
        return dtm::forms::runMethod(ac(), 3, &method, 0, suppressAbort, body, MethodRow{.id = Id::std_Save});
    }
};

TEST_F(HostOperations, AbortWithMessageLeavesAtOnceWithoutAbortCheck) {
    for (bool suppressAbort : {false, true}) {
        host().transcript.clear();
        host().script.abortAtCheck = 1;
        EXPECT_EQ(runBody(registerThenAbort, suppressAbort), -2);
        const Calls expected = {{"createMethodServices", "3"},
                                {"beginMethod", "std_Save context=3 argument=0"},
                                {"registerAbortMethod", "meth_abort"},
                                {"putIntValue", "CommError_Delay_Write=1"},
                                {"abortWithMessage", "Stop |de|Halt"},
                                {"putMethodResult", "-2"},
                                {"endMethod", "-2"}};
        EXPECT_EQ(host().transcript, expected) << "suppressAbort " << suppressAbort;
    }
    host().script.abortAtCheck = 0;
}

TEST_F(HostOperations, ActionLongValueAndIdentifierArrayLocal) {
    host().script.actionValue = -70000;
    EXPECT_EQ(runBody(actionLongToLocals, false), 0);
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
