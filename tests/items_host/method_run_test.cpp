// The run protocol every procedure follows: abort checks after exactly the operations that
// need one, the abort handler, suppressAbort, locals before messages.
#include "host_items_fixture.h"
#include "items/forms/forms.h"

namespace hostitems {
namespace {

using namespace dtm::forms;

// A procedure with each operation that is followed by the abort check, and some that are not.
constexpr ProcLocal kLocals[] = {{"iLen"sv}, {"sz"sv, LocalKind::Text, 8}};
// clang-format off
constexpr ProcStep kEveryCheckedOperation[] = {
    let(0, k(3)), let(1, text("ab"sv)),
    message("Start?"sv),
    delay("Wait"sv),
    editValue("Enter"sv, Id::CommError_Delay_Read),
    discard(variableId(Id::CommError_Delay_Read)),
    sendRead(Id::read__TRV__software_rev),
    put(Id::CommError_Delay_Write, k(5)),
    sendWrite(Id::write_phys_factory_reset),
    messageNoWait(text("Done"sv)),
    save(),
};
// clang-format on

const MethodRow kTestRow{.id = Id::std_Save, .steps = kEveryCheckedOperation, .locals = kLocals};

// The expected calls for kEveryCheckedOperation: setMethodLocals, with both locals as the let
// steps set them, comes before each message, delay and edit, and isAbortPending follows exactly
// six steps (message, delay, edit, discard, read, write), not the let, put, no-wait message or
// save.
const Calls kStatements = {
    {"setMethodLocals", "iLen=3 sz=\"ab\""},
    {"displayMessage", "Start? flags=0"},
    {"isAbortPending", "false"},
    {"setMethodLocals", "iLen=3 sz=\"ab\""},
    {"delayWithMessage", "1 Wait flags=0"},
    {"isAbortPending", "false"},
    {"setMethodLocals", "iLen=3 sz=\"ab\""},
    {"editVariableValue", "CommError_Delay_Read Enter flags=0"},
    {"isAbortPending", "false"},
    {"getVariableId", "CommError_Delay_Read"},
    {"isAbortPending", "false"},
    {"sendReadCommand", "read__TRV__software_rev"},
    {"isAbortPending", "false"},
    {"putIntValue", "CommError_Delay_Write=5"},
    {"sendWriteCommand", "write_phys_factory_reset"},
    {"isAbortPending", "false"},
    {"displayMessageNoWait", "Done flags=0"},
    {"saveValues", ""},
};

// Runs kTestRow with runMethod under the definition of std_Save, so the transcript shows that
// row's steps rather than the item's own.
class MethodRunProtocol : public HostItemsTest {
protected:
    DDLong runTestBody(bool suppressAbort) {
        CDDMethod method(def(Id::std_Save));
        return runMethod(ac(), 2, &method, 5, suppressAbort, kTestRow);
    }
};

TEST_F(MethodRunProtocol, WithoutAbortEveryStatementRuns) {
    EXPECT_EQ(runTestBody(false), 0);
    EXPECT_EQ(host().transcript, framed(Id::std_Save, kStatements, 2, 5));
}

// The parameter is the 1-based index of the check that reports an abort pending; Range(1, 7) gives
// 1 to 6, one per isAbortPending in kStatements.
class AbortAtCheck : public MethodRunProtocol, public ::testing::WithParamInterface<int> {};

TEST_P(AbortAtCheck, EndsThroughTheAbortHandler) {
    const int check = GetParam();
    host().script.abortAtCheck = check;
    EXPECT_EQ(runTestBody(false), -2);

    // The statements up to the check that finds the abort pending, then the handler and the tail.
    Calls expected = {{"createMethodServices", "2"}, {"beginMethod", "std_Save context=2 argument=5"}};
    // Copies kStatements up to the chosen check and puts its true answer in place of false; for
    // check 2 that keeps the locals, message, first check, locals and delay, then the second check
    // answering true.
    int checks = 0;
    for (const Call& c : kStatements) {
        if (c.op == "isAbortPending" && ++checks == check) {
            expected.push_back({"isAbortPending", "true"});
            break;
        }
        expected.push_back(c);
    }
    // After the abort the remaining statements are skipped; the handler runs, the result -2 is
    // stored and endMethod reports it.
    expected.push_back({"abortMethod", "0"});
    expected.push_back({"putMethodResult", "-2"});
    expected.push_back({"endMethod", "-2"});
    EXPECT_EQ(host().transcript, expected);
}

// With suppressAbort the run asks every check yet never stops, so it ends with saveValues and
// returns 0.
TEST_P(AbortAtCheck, SuppressedAbortNeverStopsTheRun) {
    host().script.abortAtCheck = GetParam();
    EXPECT_EQ(runTestBody(true), 0);
    EXPECT_TRUE(callsOf("abortMethod").empty());
    EXPECT_TRUE(callsOf("putMethodResult").empty());
    // All six checks are still asked, whichever one reports the abort.
    EXPECT_EQ(callsOf("isAbortPending").size(), 6u);
    EXPECT_EQ(statements().back(), (Call{"saveValues", ""}));
}

INSTANTIATE_TEST_SUITE_P(EachCheck, AbortAtCheck, ::testing::Range(1, 7),
                         [](const auto& info) { return "AtCheck" + std::to_string(info.param); });

// ---- Generic synchronisation: operands from the method's named parameters ----

CDDNamedVariant constant(const CDDCommonVariant& value) { return CDDNamedVariant(CStrPP(""), value); }
// A constant operand has an empty name; a variable operand is named and carries the item id as an
// int, and the tests below expect the run to read such operands from the host.
CDDNamedVariant variable(DDLong id) { return CDDNamedVariant(CStrPP("operand"), CDDCommonVariant(static_cast<int>(id))); }

class GenericSync : public HostItemsTest {
protected:
    // Appends the parameters to a copy of the item's definition in the given order, so the first
    // two become the operands.
    CDDMethod methodWith(Id id, const std::vector<CDDNamedVariant>& parameters) const {
        CDDDefinition d = def(id);
        for (const CDDNamedVariant& p : parameters) d.namedParameters().Add(p);
        return CDDMethod(d);
    }
};

// Constant operands need no host read and write nothing, so each of the three generic procedures
// shows only the bare frame.
TEST_F(GenericSync, ConstantOperandsAskTheHostNothing) {
    for (Id id : {Id::method_integer_sync, Id::method_integer_sync_fx, Id::method_float_sync}) {
        host().transcript.clear();
        EXPECT_EQ(run(methodWith(id, {constant(7), constant(2.5f)}), 4, 6), 0);
        EXPECT_EQ(host().transcript, framed(id, {}, 4, 6)) << nameOf(id);
    }
}

TEST_F(GenericSync, NamedOperandsAreReadAndNothingChanges) {
    set(Id::trans1_zero_point, CDDCommonVariant(1.5f));
    const CDDMethod method = methodWith(
        Id::method_float_sync, {variable(dtm::num(Id::trans1_zero_point)), variable(dtm::num(Id::CommErrorSetting))});
    EXPECT_EQ(run(method, 4), 0);
    // Each named operand is fetched before the frame opens, a definition container lookup before
    // each value read, in parameter order.
    Calls expected = {{"getDefinitionContainer", ""},
                      {"getVariableValue", "trans1_zero_point context=4"},
                      {"getDefinitionContainer", ""},
                      {"getVariableValue", "CommErrorSetting context=4"}};
    const Calls frame = framed(Id::method_float_sync, {}, 4);
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(host().transcript, expected);
    // Only the value set above is stored: reading the operands writes nothing back.
    EXPECT_EQ(host().values().size(), 1u);
}

struct BadParameters {
    const char* title;
    std::vector<CDDNamedVariant> parameters;
};

void PrintTo(const BadParameters& c, std::ostream* os) { *os << c.title; }

// Each row breaks the operand rules differently: fewer than two parameters, an id of zero, one
// past kMaxItemId, a negative id, or an id naming a menu instead of a variable.
const BadParameters kBadParameters[] = {
    {"None", {}},
    {"OnlyOne", {constant(1)}},
    {"FirstIdZero", {variable(0), constant(1)}},
    {"SecondIdPastTheTable", {constant(1), variable(dtm::kMaxItemId + 1)}},
    {"NegativeId", {variable(-3), variable(dtm::num(Id::CommErrorSetting))}},
    {"SecondNamesAMenu", {constant(1), variable(dtm::num(Id::Menu_File))}},
};

class GenericSyncBadParameters : public GenericSync, public ::testing::WithParamInterface<BadParameters> {};

// Bad operands are reported to the host log before the frame opens; the run then skips its
// statements and abortMethod, stores -2 and ends with -2.
TEST_P(GenericSyncBadParameters, RunEndsThroughTheAbortHandlerWithAReport) {
    for (Id id : {Id::method_integer_sync, Id::method_integer_sync_fx, Id::method_float_sync}) {
        host().transcript.clear();
        EXPECT_EQ(run(methodWith(id, GetParam().parameters), 4, 6), -2);
        // The exact log line, prefix included, is part of the expected transcript.
        const std::string report = ":   0,  0 : illegal named parameters (execute) for object " + nameOf(id);
        const Calls expected = {{"getHostLog", ""},
                                {"logMessage", report},
                                {"createMethodServices", "4"},
                                {"beginMethod", nameOf(id) + " context=4 argument=6"},
                                {"putMethodResult", "-2"},
                                {"endMethod", "-2"}};
        EXPECT_EQ(host().transcript, expected) << nameOf(id);
    }
}

INSTANTIATE_TEST_SUITE_P(Mend, GenericSyncBadParameters, ::testing::ValuesIn(kBadParameters),
                         [](const auto& info) { return std::string(info.param.title); });

// A host that records each read but answers it with no value object.
struct NoValueHost : refhost::ReferenceHost {
    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override {
        delete ReferenceHost::getVariableValue(context, variable);
        return nullptr;
    }
};

// Uses NoValueHost as the module's host instead of the default one.
class GenericSyncWithoutValues : public testsupport::SharedModuleTest<NoValueHost> {};

TEST_F(GenericSyncWithoutValues, NamedOperandsWithoutAValueStillRunTheProcedure) {
    for (Id id : {Id::method_integer_sync, Id::method_integer_sync_fx, Id::method_float_sync}) {
        CDDDefinition d = def(id);
        d.namedParameters().Add(variable(dtm::num(Id::CommErrorSetting)));
        d.namedParameters().Add(variable(dtm::num(Id::trans1_zero_point)));
        CDDMethod method(d);
        host().transcript.clear();
        EXPECT_EQ(ac().executeMethod(0, &method, 0, false), 0) << nameOf(id);
        // A missing value neither aborts the run nor adds calls: the two reads in parameter order,
        // then the bare frame, and result 0.
        Calls expected = testsupport::readsOf({Id::CommErrorSetting, Id::trans1_zero_point});
        expected.push_back({"createMethodServices", "0"});
        expected.push_back({"beginMethod", nameOf(id) + " context=0 argument=0"});
        expected.push_back({"endMethod", "0"});
        EXPECT_EQ(host().transcript, expected) << nameOf(id);
    }
}

// Only the first two parameters are checked: the third names id 0, which the bad-parameter rows
// show is rejected as an operand, yet the run returns 0 and logs nothing.
TEST_F(GenericSync, ExtraParametersAfterTheFirstTwoAreIgnored) {
    const CDDMethod method = methodWith(Id::method_integer_sync, {constant(1), constant(2), variable(0)});
    EXPECT_EQ(run(method), 0);
    EXPECT_TRUE(host().log.empty());
}

}  // namespace
}  // namespace hostitems
