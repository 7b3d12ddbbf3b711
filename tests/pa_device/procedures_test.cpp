// Procedures that talk to the device, run by the reference tool's session: what they read
// comes from the device, what they write reaches it.
#include <gtest/gtest.h>

#include "frame/attribute_calculation.h"
#include "session.h"

namespace {

using dtm::Id;
using refhost::Call;

class DeviceProcedures : public testing::Test {
protected:
    refhost::ReferenceHost& host() { return session.host(); }
    void set(Id variable, const CDDCommonVariant& value) { host().setValue(std::string(dtm::itemName(variable)), value); }
    DDLong value(Id variable) { return host().storedValue(std::string(dtm::itemName(variable))).value_or(CDDCommonVariant()).getLong(); }
    // Runs the method; the device must perform every command it sends.
    void run(Id method) {
        const auto m = session.methodObject(dtm::num(method));
        host().transcript.clear();
        EXPECT_EQ(session.module().executeMethod(0, m.get(), 0, false), 0);
        int sends = 0;
        for (const Call& c : host().transcript) {
            EXPECT_NE(c.op, "commandFailed") << c.detail;
            sends += c.op == "sendReadCommand" || c.op == "sendWriteCommand";
        }
        EXPECT_EQ(sends, 1);
    }
    void deviceWrite(Id command) {
        const auto done = session.device().perform(std::string(dtm::itemName(command)), ddCommandOperationTypeWrite, host());
        ASSERT_TRUE(done.ok) << done.error;
    }

    dtmhost::Session session{std::make_unique<dtm::AttributeCalculation>()};
};

struct AccessCase {
    const char* name;
    std::optional<int> variant;      // phys_measid; the default else
    std::optional<int> hostPrivate;  // what the host believed the private code to be
    int entered;
    int level;        // trans1_status_access after the entry
    int devicePrivate;  // the private code the device gave
};

const AccessCase kAccessCases[] = {
    {"FactoryCode83", {}, {}, 83, 1, 83},
    {"ServiceCode", {}, {}, 8017, 2, 83},
    {"FactoryCode80", 4, {}, 80, 1, 80},
    {"OtherVariantsCode", 4, {}, 83, 0, 80},
    // The host's stale value does not count: the device's code is read first.
    {"HostValueReplaced", {}, 1234, 1234, 0, 83},
};

class AccessCode : public DeviceProcedures, public testing::WithParamInterface<AccessCase> {};

TEST_P(AccessCode, ComparesWithThePrivateCodeReadFromTheDevice) {
    const AccessCase& c = GetParam();
    if (c.variant) set(Id::phys_measid, CDDCommonVariant(*c.variant));
    if (c.hostPrivate) set(Id::trans1_define_private_code, CDDCommonVariant(*c.hostPrivate));
    set(Id::local_access_code, CDDCommonVariant(c.entered));
    run(Id::enter_access_code);
    EXPECT_EQ(value(Id::trans1_define_private_code), c.devicePrivate);
    EXPECT_EQ(value(Id::trans1_status_access), c.level);
}

INSTANTIATE_TEST_SUITE_P(Device, AccessCode, testing::ValuesIn(kAccessCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new private code goes to the device; a later entry is compared with it.
TEST_F(DeviceProcedures, ANewPrivateCodeReachesTheDevice) {
    set(Id::local_define_private_code, CDDCommonVariant(4321));
    run(Id::enter_private_code);
    const auto* code = session.device().parameter({.block = dtm::num(Id::transducer_block_1), .index = 58});
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(*code, (std::vector<std::uint8_t>{0x10, 0xE1}));
    set(Id::trans1_define_private_code, CDDCommonVariant(0));
    set(Id::local_access_code, CDDCommonVariant(4321));
    run(Id::enter_access_code);
    EXPECT_EQ(value(Id::trans1_status_access), 1);
}

TEST_F(DeviceProcedures, TheAccessLevelIsReadFromTheDevice) {
    set(Id::trans1_status_access, CDDCommonVariant(2));
    run(Id::meth_pre_read_status_access);
    EXPECT_EQ(value(Id::trans1_status_access), 0);
}

TEST_F(DeviceProcedures, TheChosenResetReachesTheDevice) {
    set(Id::trans1_system_reset, CDDCommonVariant(1));
    run(Id::trans1_system_reset_post_edit);
    const auto* reset = session.device().parameter({.block = dtm::num(Id::transducer_block_1), .index = 61});
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(*reset, std::vector<std::uint8_t>{1});
}

struct ReadBackCase {
    Id method, write, variable;
};

// clang-format off
const ReadBackCase kReadBacks[] = {
    {Id::method_read_trans1_service_testpoint_assign, Id::write_trans1_service_testpoint_assign,
     Id::trans1_service_testpoint_assign},
    {Id::method_read_trans1_density_adjust_assign, Id::write_trans1_density_adjust_assign,
     Id::trans1_density_adjust_assign},
    {Id::method_read_trans1_restore_origin, Id::write_trans1_restore_origin, Id::trans1_restore_origin},
};
// clang-format on

class ReadBack : public DeviceProcedures, public testing::WithParamInterface<ReadBackCase> {};

// What the device holds replaces the host's value.
TEST_P(ReadBack, TheHostTakesTheDevicesValue) {
    const ReadBackCase& c = GetParam();
    set(c.variable, CDDCommonVariant(1));
    deviceWrite(c.write);
    set(c.variable, CDDCommonVariant(0));
    run(c.method);
    EXPECT_EQ(value(c.variable), 1);
}

INSTANTIATE_TEST_SUITE_P(Device, ReadBack, testing::ValuesIn(kReadBacks),
                         [](const auto& info) { return std::string(dtm::itemName(info.param.method)); });

}  // namespace
