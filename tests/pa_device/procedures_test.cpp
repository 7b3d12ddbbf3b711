// Procedures that talk to the device, run by the reference tool's session: what they read
// comes from the device, what they write reaches it.
#include <gtest/gtest.h>

#include "frame/attribute_calculation.h"
#include "session.h"
#include "test_names.h"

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
                         testsupport::caseName);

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

// ---- A device preset beforehand, as the tool's --device sets it up ----

// The host's store and the device's image are set apart: `settings` for the first, `device`
// for the second.
class PresetDevice : public DeviceProcedures {
protected:
    DDLong runPreset(Id method, const std::vector<std::string>& settings, const std::vector<std::string>& device) {
        session.applySettings(settings);
        session.presetDevice(device);
        const auto m = session.methodObject(dtm::num(method));
        host().transcript.clear();
        host().deviceReplies.clear();
        const DDLong result = session.module().executeMethod(0, m.get(), 0, false);
        for (const Call& c : host().transcript) EXPECT_NE(c.op, "commandFailed") << c.detail;
        return result;
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const Call& c : host().transcript)
            if (c.op == "displayMessage") out.push_back(c.detail.substr(0, c.detail.find("  |de|")));
        return out;
    }
};

struct PresetCase {
    const char* name;
    std::vector<std::string> settings, device;
    int expected;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const PresetCase kPresetAccess[] = {
    {"DevicesPrivateCodeGivesCustomerLevel", {"local_access_code=4711"}, {"trans1_define_private_code=4711"}, 1},
    // The private code read from the device counts, not the host's stale one.
    {"HostsStaleCodeLocks", {"local_access_code=83", "trans1_define_private_code=83"},
     {"trans1_define_private_code=4711"}, 0},
    {"PrivateCodeBeforeServiceCode", {"local_access_code=8017"}, {"trans1_define_private_code=8017"}, 1},
    {"ServiceCodeWithAnotherPrivateCode", {"local_access_code=8017"}, {"trans1_define_private_code=4711"}, 2},
};
// clang-format on

class PresetAccessCode : public PresetDevice, public testing::WithParamInterface<PresetCase> {};

TEST_P(PresetAccessCode, LevelFromTheDevicesPrivateCode) {
    const PresetCase& c = GetParam();
    EXPECT_EQ(runPreset(Id::enter_access_code, c.settings, c.device), 0);
    EXPECT_EQ(value(Id::trans1_status_access), c.expected);
    EXPECT_EQ(value(Id::trans1_define_private_code), std::stoi(c.device[0].substr(c.device[0].find('=') + 1)));
    const std::vector<refhost::DeviceReply> replies = {
        {3, "read_trans1_define_private_code", "trans1_define_private_code=" + c.device[0].substr(c.device[0].find('=') + 1)}};
    EXPECT_EQ(host().deviceReplies, replies);
}

INSTANTIATE_TEST_SUITE_P(Device, PresetAccessCode, testing::ValuesIn(kPresetAccess),
                         testsupport::caseName);

// clang-format off
const PresetCase kPresetRevisions[] = {
    {"RevisionText", {}, {"phys_software_rev=V1.01.00"}, 101},
    {"RevisionBytes", {}, {"phys_software_rev_001=49", "phys_software_rev_002=46", "phys_software_rev_003=48",
                           "phys_software_rev_004=49", "phys_software_rev_005=46"}, 101},
    {"FiveDigits", {}, {"phys_software_rev=V2.003"}, 2003},
    // The host's own bytes are replaced by the device's.
    {"HostsBytesReplaced", {"phys_software_rev_001=57", "phys_software_rev_002=57"}, {"phys_software_rev=V1.01.00"}, 101},
    {"NoDigits", {}, {"phys_software_rev=Veredo"}, 0},
};
// clang-format on

class PresetRevision : public PresetDevice, public testing::WithParamInterface<PresetCase> {};

TEST_P(PresetRevision, NumberFromTheDevicesRevisionBytes) {
    const PresetCase& c = GetParam();
    EXPECT_EQ(runPreset(Id::GetNumericSoftwareRevision, c.settings, c.device), 0);
    EXPECT_EQ(value(Id::phys_software_rev_numeric), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Device, PresetRevision, testing::ValuesIn(kPresetRevisions),
                         testsupport::caseName);

const std::string kMismatch =
    "Device from selected DD and detected Profibus-Device are not equal. Please check Type and GSD Sel.(manuf./profil.)";

struct UploadCheckCase {
    const char* name;
    std::vector<std::string> device;
    int abortAt;  // the abort check that finds an abort pending; 0 none
    bool mismatch;
    int result, abortFlag;
};

void PrintTo(const UploadCheckCase& c, std::ostream* os) { *os << c.name; }

// The data set is variant 8 with the manufacturer-specific ident number, access and locking open.
// clang-format off
const UploadCheckCase kUploadChecks[] = {
    {"SameDevicePasses", {"phys_measid=8", "phys_ident_number=1"}, 0, false, 0, 0},
    {"OtherVariantShowsTheMessage", {"phys_measid=4"}, 0, true, 0, 0},
    {"OtherIdentNumberShowsTheMessage", {"phys_ident_number=0"}, 0, true, 0, 0},
    // Three reads with their checks, then the message's: the user aborts there.
    {"AbortAfterTheMessage", {"phys_measid=4"}, 4, true, -2, 1},
};
// clang-format on

class PresetUploadCheck : public PresetDevice, public testing::WithParamInterface<UploadCheckCase> {};

TEST_P(PresetUploadCheck, ComparesTheDataSetWithTheDevicesIdentification) {
    const UploadCheckCase& c = GetParam();
    host().script.abortAtCheck = c.abortAt;
    EXPECT_EQ(runPreset(Id::pre_write_upload_variables,
                        {"phys_measid=8", "phys_ident_number=1", "trans1_status_access=1", "phys_write_locking=2457"},
                        c.device),
              c.result);
    EXPECT_EQ(messages(), c.mismatch ? std::vector<std::string>{kMismatch} : std::vector<std::string>{});
    EXPECT_EQ(value(Id::local_abort), c.abortFlag);
    // The data set keeps its own identity.
    EXPECT_EQ(value(Id::phys_measid), 8);
    EXPECT_EQ(value(Id::phys_ident_number), 1);
}

INSTANTIATE_TEST_SUITE_P(Device, PresetUploadCheck, testing::ValuesIn(kUploadChecks),
                         testsupport::caseName);

// The first totalizer's unit procedure reads the unit back from the device between the channel
// and the unit write: the device's unit replaces the one just chosen, and goes back to it.
TEST_F(PresetDevice, TheTotalizerUnitIsReadBackFromTheDevice) {
    host().script.actionValue = 277;
    EXPECT_EQ(runPreset(Id::Meth_CR_1940_Tot2, {"func2_TOT_unit_tot=1092"}, {"func2_TOT_unit_tot=1034"}), 0);
    EXPECT_EQ(value(Id::func2_TOT_unit_tot), 1034);
    const auto* unit = session.device().parameter({.block = dtm::num(Id::function_block_2), .index = 11});
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(*unit, (std::vector<std::uint8_t>{0x04, 0x0A}));
    ASSERT_EQ(host().deviceReplies.size(), 1u);
    EXPECT_EQ(host().deviceReplies[0].values, "func2_TOT_unit_tot=1034");
    EXPECT_EQ(host().transcript[host().deviceReplies[0].position - 1], (Call{"sendReadCommand", "read_func2_TOT_unit_tot"}));
}

struct PresetRefusal {
    const char* name;
    std::vector<std::string> device;
    std::string says;
};

void PrintTo(const PresetRefusal& c, std::ostream* os) { *os << c.name; }

// clang-format off
const PresetRefusal kPresetRefusals[] = {
    {"NoVariable", {"nope=1"}, "--device nope: no variable of that name"},
    {"ACommand", {"read_phys_measid=1"}, "--device read_phys_measid: no variable of that name"},
    {"NoReadTransfersIt", {"local_access_code=1"}, "--device local_access_code: no read command transfers it"},
    {"Malformed", {"phys_measid"}, "malformed --device phys_measid: expected NAME=VALUE"},
    {"NotAnInteger", {"phys_measid=four"}, "--device phys_measid=four: an integer variable needs a 32-bit integer"},
    {"BeyondTheField", {"trans1_define_private_code=65536"},
     "--device trans1_define_private_code=65536: a 2-byte signed variable takes -32768 to 32767"},
    // The variable's range, not either reading of the field's bits.
    {"BeyondASignedField", {"trans1_access_code=40000"},
     "--device trans1_access_code=40000: a 2-byte signed variable takes -32768 to 32767"},
    {"NegativeForAnUnsigned", {"dummy_1byte_value=-1"}, "--device dummy_1byte_value=-1: a 1-byte unsigned variable takes 0 to 255"},
    {"NegativeForA4ByteUnsigned", {"func12_AI_batch_id=-1"},
     "--device func12_AI_batch_id=-1: a 4-byte unsigned variable takes 0 to 4294967295"},
    {"BeyondA4ByteUnsigned", {"func12_AI_batch_id=4294967296"},
     "--device func12_AI_batch_id=4294967296: a 4-byte unsigned variable takes 0 to 4294967295"},
    // A time stamp takes any 32-bit pattern.
    {"BeyondATimeStamp", {"func3_TOT_lo_alm_time_stamp=4294967296"},
     "--device func3_TOT_lo_alm_time_stamp=4294967296: an integer variable needs a 32-bit integer"},
    // Registered as an integer, calculated as an unsigned.
    {"NegativeForACalculatedUnsigned", {"func1_AI_blk_reserve=-1"},
     "--device func1_AI_blk_reserve=-1: a 1-byte unsigned variable takes 0 to 255"},
    {"TooLong", {"phys_software_rev=V1.01.00-01234567"},
     "--device phys_software_rev=V1.01.00-01234567: \"V1.01.00-01234567\" is longer than 16 characters (read_phys_software_rev, physical_block index 8)"},
    {"BeyondTheBits", {"func2_TOT_total_status_limit=4"},
     "--device func2_TOT_total_status_limit=4: 4 does not fit the bits 0x3 (0 to 3) (read_func2_TOT_total, function_block_2 index 10)"},
    {"LaterPresetFails", {"phys_measid=4", "phys_measid=-129"},
     "--device phys_measid=-129: a 1-byte unsigned variable takes 0 to 255"},
    // Each value of a name given twice is checked, not only the last.
    {"EarlierPresetFails", {"phys_measid=-1", "phys_measid=4"},
     "--device phys_measid=-1: a 1-byte unsigned variable takes 0 to 255"},
};
// clang-format on

class PresetRefused : public PresetDevice, public testing::WithParamInterface<PresetRefusal> {};

// Nothing of the presets reaches the device.
TEST_P(PresetRefused, BadInputAndTheDeviceAtItsStart) {
    const PresetRefusal& c = GetParam();
    try {
        session.presetDevice(c.device);
        ADD_FAILURE() << "accepted";
    } catch (const dtmhost::BadInput& e) {
        EXPECT_EQ(e.what(), c.says);
    }
    const auto* measid = session.device().parameter({.block = dtm::num(Id::physical_block), .index = 43});
    ASSERT_NE(measid, nullptr);
    EXPECT_EQ(*measid, std::vector<std::uint8_t>{8});
    EXPECT_TRUE(host().values().empty());
}

INSTANTIATE_TEST_SUITE_P(Device, PresetRefused, testing::ValuesIn(kPresetRefusals),
                         testsupport::caseName);

struct PresetEdge {
    const char* name;
    std::string preset;
    Id read;
    Id variable;
    int expected;
};

void PrintTo(const PresetEdge& c, std::ostream* os) { *os << c.name; }

// clang-format off
const PresetEdge kPresetEdges[] = {
    {"UnsignedHighest", "dummy_1byte_value=255", Id::read_func1_AI_out_scale, Id::dummy_1byte_value, 255},
    {"SignedLowest", "trans1_access_code=-32768", Id::read_trans1_access_code, Id::trans1_access_code, -32768},
    {"SignedHighest", "trans1_access_code=32767", Id::read_trans1_access_code, Id::trans1_access_code, 32767},
    // The host holds a 32-bit value as its pattern.
    {"FourByteUnsignedHighest", "func12_AI_batch_id=4294967295", Id::read_func12_AI_batch_information,
     Id::func12_AI_batch_id, -1},
};
// clang-format on

class PresetInRange : public PresetDevice, public testing::WithParamInterface<PresetEdge> {};

TEST_P(PresetInRange, IsReadBack) {
    const PresetEdge& c = GetParam();
    session.presetDevice({c.preset});
    ASSERT_TRUE(session.device().perform(std::string(dtm::itemName(c.read)), ddCommandOperationTypeRead, host()).ok);
    EXPECT_EQ(value(c.variable), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Device, PresetInRange, testing::ValuesIn(kPresetEdges),
                         testsupport::caseName);

// Of a name given twice, the last value counts: in the host's store and on the device alike.
TEST_F(PresetDevice, TheLastValueOfANameWins) {
    session.applySettings({"trans1_access_code=1", "trans1_access_code=2"});
    EXPECT_EQ(value(Id::trans1_access_code), 2);
    session.presetDevice({"trans1_access_code=3", "trans1_access_code=4"});
    ASSERT_TRUE(session.device().perform("read_trans1_access_code", ddCommandOperationTypeRead, host()).ok);
    EXPECT_EQ(value(Id::trans1_access_code), 4);
}

}  // namespace
