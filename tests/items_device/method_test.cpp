// The set-unit-to-bus procedure: its attributes and its runs, completed and aborted.
#include "device_fixture.h"

namespace device_test {
namespace {

using refhost::Call;

class SetUnitToBus : public DeviceTest {
protected:
    // Each test builds a module of its own: what one run stores must not reach the next test.
    static void SetUpTestSuite() {}
    void SetUp() override { DeviceTest::SetUpTestSuite(); }

    DDLong run(DDLong context, DDLong argument, bool suppressAbort) {
        CDDMethod method(def(Id::meth_set_unit_to_bus));
        host().transcript.clear();
        return ac().executeMethod(context, &method, argument, suppressAbort);
    }
    std::optional<CDDCommonVariant> stored() const { return host().storedValue("phys_pa_set_unit_to_bus"); }

    // Every run opens the same way, up to the one abort check after the message.
    static Calls opening(DDLong context, DDLong argument) {
        return {{"createMethodServices", std::to_string(context)},
                {"beginMethod", "meth_set_unit_to_bus context=" + std::to_string(context) + " argument=" +
                                    std::to_string(argument)},
                // Registered before the message, so every run has it.
                {"registerAbortMethod", "meth_abort"},
                // The local no statement assigns goes over as 0.
                {"setMethodLocals", "ret=0"},
                {"displayMessage", "Apply the unit!  |de|\xDC" "bernehmen Sie die Einheit, \nindem Sie 'OK' dr\xFC" "cken! flags=0"}};
    }
};

TEST_F(SetUnitToBus, AttributesOfAnOnlineProcedure) {
    const auto method = calc<CDDMethod>(Id::meth_set_unit_to_bus);
    ASSERT_TRUE(method->getAttributesAvailable());
    EXPECT_EQ(method->label()->str(), "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus");
    EXPECT_FALSE(method->help().has_value());
    EXPECT_EQ(method->access(), ddAccessTypeOnline);
    EXPECT_EQ(method->classBits().mask(), 1u << 14);
    EXPECT_EQ(method->validity(), true);
    EXPECT_TRUE(host().transcript.empty());
}

TEST_F(SetUnitToBus, ConfirmedRunSetsTheRequestAndSavesIt) {
    EXPECT_EQ(run(3, 7, false), 0);
    Calls expected = opening(3, 7);
    expected.insert(expected.end(), {{"isAbortPending", "false"},
                                     {"putIntValue", "phys_pa_set_unit_to_bus=1"},
                                     {"saveValues", ""},
                                     {"endMethod", "0"}});
    EXPECT_EQ(host().transcript, expected);
    ASSERT_TRUE(stored().has_value());
    EXPECT_EQ(stored()->getLong(), 1);
    // No command is sent: the host writes the parameter through the variable's own command.
    EXPECT_TRUE(callsOf("sendWriteCommand").empty());
}

TEST_F(SetUnitToBus, AnAbortAfterTheMessageChangesNothing) {
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(0, 0, false), -2);
    Calls expected = opening(0, 0);
    expected.insert(expected.end(), {{"isAbortPending", "true"},
                                     {"abortMethod", "0"},
                                     {"putMethodResult", "-2"},
                                     {"endMethod", "-2"}});
    EXPECT_EQ(host().transcript, expected);
    EXPECT_FALSE(stored().has_value());
}

TEST_F(SetUnitToBus, ASuppressedAbortStillSetsTheRequest) {
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(0, 0, true), 0);
    EXPECT_TRUE(callsOf("abortMethod").empty());
    EXPECT_TRUE(callsOf("putMethodResult").empty());
    EXPECT_EQ(callsOf("saveValues").size(), 1u);
    ASSERT_TRUE(stored().has_value());
    EXPECT_EQ(stored()->getLong(), 1);
}

}  // namespace
}  // namespace device_test
