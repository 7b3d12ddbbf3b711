// The simulated PA device over a small stand-in catalogue: field layout and encoding, the
// parameter image and its start values, and commands that cannot be performed.
#include "pa_device.h"

#include <gtest/gtest.h>

#include <map>

#include "reference_host.h"
#include "test_names.h"

namespace {

using refhost::PaDevice;
using refhost::ParameterAddress;
using Bytes = std::vector<std::uint8_t>;

// The ID of the block that the block-form commands name; bytes() and the tests use it as the block
// of every slot-0 parameter address.
constexpr DDLong kBlock = 900;

// Without a size the type gets none, so a read through such a variable cannot be performed.
// Without a default value the variable's bytes start at zero.
struct Var {
    std::string name;
    enumDDVariableType type;
    std::optional<int> size;
    std::optional<CDDCommonVariant> def;
};

// A mask of 0 takes the whole field, and 0xFC or 0x03 take a bit group of one byte. A missing
// index, or calculated = false, leaves the command without addressing, and each case fails with
// its own error.
struct Cmd {
    std::string name;
    enumDDCommandOperationType op = ddCommandOperationTypeRead;
    DDLong slot = 0;  // 0: the block form
    std::optional<DDLong> index;
    std::vector<std::pair<std::string, DDLong>> items;  // variable, mask
    bool calculated = true;
};

// clang-format off
const std::vector<Var> kVars = {
    {"value", ddVariableTypeFloat, {}, CDDCommonVariant(1.5f)},
    {"quality", ddVariableTypeEnumerated, 1, CDDCommonVariant(0x20)},
    {"limit", ddVariableTypeEnumerated, 1, CDDCommonVariant(2)},
    {"spare", ddVariableTypeFloat, {}, {}},
    {"text", ddVariableTypeString, 8, CDDCommonVariant("ab")},
    {"signed", ddVariableTypeInteger, 2, CDDCommonVariant(-2)},
    {"first", ddVariableTypeEnumerated, 1, {}},
    {"wide", ddVariableTypeUnsigned, 4, {}},
    {"sizeless", ddVariableTypeUnsigned, {}, {}},
    {"stamp", ddVariableTypeTimeStamp, {}, {}},
    {"setpoint", ddVariableTypeUnsigned, 1, {}},
};

// Several commands name one parameter. read_record, write_record and read_value share block index
// 1, and the first and signed commands share index 2, so the image holds each index once, at its
// longest transfer.
const std::vector<Cmd> kCmds = {
    {"read_record", ddCommandOperationTypeRead, 0, 1, {{"value", 0}, {"quality", 0xFC}, {"limit", 0x03}}},
    {"write_record", ddCommandOperationTypeWrite, 0, 1, {{"value", -1}, {"quality", 0xFC}, {"limit", 0x03}}},
    {"read_value", ddCommandOperationTypeRead, 0, 1, {{"value", 0}, {"spare", 0xFC}, {"spare", 0x03}}},
    {"read_text", ddCommandOperationTypeRead, 4, 51, {{"text", 0}}},
    {"write_text", ddCommandOperationTypeWrite, 4, 51, {{"text", 0}}},
    {"read_first", ddCommandOperationTypeRead, 0, 2, {{"first", 0xFF}}},
    {"read_signed", ddCommandOperationTypeRead, 0, 2, {{"signed", 0}}},
    {"write_signed", ddCommandOperationTypeWrite, 0, 2, {{"signed", 0}}},
    {"write_first", ddCommandOperationTypeWrite, 0, 2, {{"first", 0}}},
    {"read_wide", ddCommandOperationTypeRead, 0, 3, {{"wide", 0}}},
    {"write_wide", ddCommandOperationTypeWrite, 0, 3, {{"wide", 0}}},
    {"read_stamp", ddCommandOperationTypeRead, 0, 4, {{"stamp", 0}}},
    {"write_stamp", ddCommandOperationTypeWrite, 0, 4, {{"stamp", 0}}},
    {"read_sizeless", ddCommandOperationTypeRead, 0, 5, {{"sizeless", 0}}},
    {"read_unbuilt", ddCommandOperationTypeRead, 0, 6, {{"first", 0}}, false},
    {"read_nowhere", ddCommandOperationTypeRead, 0, {}, {{"first", 0}}},
    {"write_setpoint", ddCommandOperationTypeWrite, 0, 7, {{"setpoint", 0}}},
};
// clang-format on

// The catalogue: the block, the variables, then the commands, ids from 1.
class StandInModule final : public refhost::ModuleView {
public:
    // The variables take IDs 1 to 11 and the commands 12 to 28, in table order. Every name is
    // distinct, so no emplace is lost.
    StandInModule() {
        DDLong id = 1;
        for (const Var& v : kVars) defs_.emplace(v.name, CDDDefinition(id++, CStrPP(v.name), ddObjectKindVariable));
        for (const Cmd& c : kCmds) defs_.emplace(c.name, CDDDefinition(id++, CStrPP(c.name), ddObjectKindCommand));
    }
    // The commands come back in table order, with the definitions that were made in the
    // constructor.
    std::vector<CDDDefinition> commands() override {
        std::vector<CDDDefinition> out;
        for (const Cmd& c : kCmds) out.push_back(defs_.at(c.name));
        return out;
    }
    // An unknown name gives nullopt; the "nothing" preset and the "read_missing" command rely on
    // this.
    std::optional<CDDDefinition> item(const std::string& name) override {
        const auto it = defs_.find(name);
        return it == defs_.end() ? std::nullopt : std::optional(it->second);
    }
    // The definition always comes from defs_, so find_if finds its entry. A command that is not
    // calculated is returned bare. Any other gets a slot or the block, an optional index, its
    // operation, and a single transaction number 0.
    std::unique_ptr<CDDCommand> command(const CDDDefinition& d) override {
        auto command = std::make_unique<CDDCommand>(d);
        const Cmd& c = *std::find_if(kCmds.begin(), kCmds.end(), [&](const Cmd& x) { return x.name == d.getName().str(); });
        if (!c.calculated) return command;
        if (c.slot)
            command->setSlot(new CDDSlot(c.slot));
        else
            command->putBlock(CDDBlock(CDDDefinition(kBlock, CStrPP("block"), ddObjectKindBlock), ddBlockKind0));
        if (c.index) command->setIndex(new CDDIndex(*c.index));
        command->putOperation(c.op);
        command->setTransactionSet(new CDDTransactionSet);
        CDDTransaction transaction(0);
        transaction.setRequest(new CDDDataItemList);
        transaction.setReply(new CDDDataItemList);
        for (const auto& [name, mask] : c.items) {
            CDDDataItem item;
            item.putKind(ddDataItemTypeReference);
            item.getReference()->putDefinition(defs_.at(name));
            item.putMask(mask);
            (c.op == ddCommandOperationTypeRead ? transaction.getReply() : transaction.getRequest())->Add(item, -1, -1);
        }
        command->getTransactionSet()->Insert(transaction);
        command->putAttributesAvailable(true);
        return command;
    }
    std::unique_ptr<CDDVariable> variable(const CDDDefinition& d) override {
        auto variable = std::make_unique<CDDVariable>(d);
        const Var& v = *std::find_if(kVars.begin(), kVars.end(), [&](const Var& x) { return x.name == d.getName().str(); });
        // The type carries only the code, the optional size and the optional default that the
        // table gives.
        auto* type = new CDDType(v.type);
        if (v.size) type->putSize(*v.size);
        if (v.def) type->putDefaultValue(*v.def);
        variable->setTypeInfo(type);
        variable->putAttributesAvailable(true);
        return variable;
    }
    const CDDDefinition& def(const std::string& name) const { return defs_.at(name); }

private:
    std::map<std::string, CDDDefinition> defs_;
};

// PaDevice takes the module at construction, so module must be declared before device; members are
// built in declaration order.
class Device : public testing::Test {
protected:
    // A nonzero slot addresses block 0 at that slot, and slot 0 addresses kBlock. A parameter that
    // does not exist reads as empty bytes.
    Bytes bytes(DDLong index, DDLong slot = 0) {
        const Bytes* p = device.parameter({.block = slot ? 0 : kBlock, .slot = slot, .index = index});
        return p ? *p : Bytes{};
    }
    refhost::TransferOutcome read(const std::string& c) { return device.perform(c, ddCommandOperationTypeRead, host); }
    refhost::TransferOutcome write(const std::string& c) { return device.perform(c, ddCommandOperationTypeWrite, host); }
    // A variable the host holds no value for reads as an empty value.
    CDDCommonVariant value(const std::string& name) { return host.storedValue(name).value_or(CDDCommonVariant()); }

    StandInModule module;
    refhost::ReferenceHost host;
    PaDevice device{module};
};

// 1.5 is 0x3FC00000. Quality 0x20 under mask 0xFC is shifted left two bits to 0x80, and limit 2
// under 0x03 adds 0x02, giving 0x82.
TEST_F(Device, ParametersStartAsTheLongestTransferAtItsDefaults) {
    // 1.5 as a big-endian single, then quality 0x20 in bits 7..2 and limit 2 in bits 1..0.
    EXPECT_EQ(bytes(1), (Bytes{0x3F, 0xC0, 0x00, 0x00, 0x82}));
    // The default "ab" is padded with blanks to the 8 bytes of the string's size.
    EXPECT_EQ(bytes(51, 4), (Bytes{'a', 'b', ' ', ' ', ' ', ' ', ' ', ' '}));
    // The 2-byte integer is longer than the 1-byte enumeration at the same index.
    EXPECT_EQ(bytes(2), (Bytes{0xFF, 0xFE}));
    // The unsigned value has no default, so its 4 bytes start at zero, as do the time stamp's 8
    // bytes.
    EXPECT_EQ(bytes(3), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(bytes(4), Bytes(8, 0));
    // Nothing names index 5 with a transfer that can be performed, nor index 6.
    EXPECT_EQ(device.parameter({.block = kBlock, .index = 5}), nullptr);
    // Index 6 belongs only to read_unbuilt, which has no addressing, and index 5 only to
    // read_sizeless, which has no size, so neither gets a parameter.
    EXPECT_EQ(device.parameter({.block = kBlock, .index = 6}), nullptr);
}

TEST_F(Device, AReadDecodesValueAndTheTwoStatusBitGroups) {
    const auto done = read("read_record");
    ASSERT_TRUE(done.ok) << done.error;
    // where names the address the command used, and values lists the variables in the order of the
    // command's items.
    EXPECT_EQ(done.where, "block index 1");
    EXPECT_EQ(value("value").kind(), CDDCommonVariant::Kind::Float);
    EXPECT_EQ(value("value").getFloat(), 1.5f);
    EXPECT_EQ(value("quality").kind(), CDDCommonVariant::Kind::Int);
    EXPECT_EQ(value("quality").getLong(), 0x20);
    EXPECT_EQ(value("limit").getLong(), 2);
    ASSERT_EQ(done.values.size(), 3u);
    EXPECT_EQ(done.values[1].first, "quality");
}

// -2.0f is 0xC0000000. Quality 63 shifted into 0xFC gives 0xFC, and limit 1 adds 0x01, giving
// 0xFD. read_value then takes spare from 0xFC as 63 and from 0x03 as 1; the later group wins, and
// spare's float type gives 1.0.
TEST_F(Device, AWriteEncodesTheHostsValuesIntoTheImage) {
    host.setValue("value", CDDCommonVariant(-2.0f));
    host.setValue("quality", CDDCommonVariant(63));
    host.setValue("limit", CDDCommonVariant(1));
    ASSERT_TRUE(write("write_record").ok);
    EXPECT_EQ(bytes(1), (Bytes{0xC0, 0x00, 0x00, 0x00, 0xFD}));
    // A placeholder takes both bit groups in turn; the last one read stays.
    ASSERT_TRUE(read("read_value").ok);
    EXPECT_EQ(value("value").getFloat(), -2.0f);
    EXPECT_EQ(value("spare").kind(), CDDCommonVariant::Kind::Float);
    EXPECT_EQ(value("spare").getFloat(), 1.0f);
}

// é is the single byte 0xE9. The value is written as three bytes plus five blanks, and the read
// returns all eight without trimming. Clearing the host's value first shows that the text came
// from the device.
TEST_F(Device, StringsArePaddedWithBlanksAndReadWhole) {
    host.setValue("text", CDDCommonVariant("x\xE9y"));
    ASSERT_TRUE(write("write_text").ok);
    EXPECT_EQ(bytes(51, 4), (Bytes{'x', 0xE9, 'y', ' ', ' ', ' ', ' ', ' '}));
    host.setValue("text", CDDCommonVariant(""));
    ASSERT_TRUE(read("read_text").ok);
    EXPECT_EQ(value("text").getString().str(), "x\xE9y     ");
}

// read_first takes byte 0 of index 2, which starts as 0xFF from signed's default -2 (FF FE).
// Writing 0x12 changes only that byte, so signed then reads 0x12FE.
TEST_F(Device, AShorterTransferTakesTheParametersFirstBytes) {
    ASSERT_TRUE(read("read_first").ok);
    EXPECT_EQ(value("first").getLong(), 0xFF);
    host.setValue("first", CDDCommonVariant(0x12));
    ASSERT_TRUE(write("write_first").ok);
    EXPECT_EQ(bytes(2), (Bytes{0x12, 0xFE}));
    ASSERT_TRUE(read("read_signed").ok);
    EXPECT_EQ(value("signed").getLong(), 0x12FE);
}

// Two bytes at offset 1 of the 4-byte parameter fit. Offset 3 would end at byte 5, and offset 5
// starts past the end even with no bytes, so both fail, as does index 6, which has no parameter.
TEST_F(Device, PresetBytesStandInTheParameter) {
    ASSERT_TRUE(device.preset({.block = kBlock, .index = 3}, 1, Bytes{0xAB, 0xCD}));
    EXPECT_EQ(bytes(3), (Bytes{0, 0xAB, 0xCD, 0}));
    // Past the end or where no command names a parameter, nothing changes.
    EXPECT_FALSE(device.preset({.block = kBlock, .index = 3}, 3, Bytes{1, 2}));
    EXPECT_FALSE(device.preset({.block = kBlock, .index = 3}, 5, Bytes{}));
    EXPECT_FALSE(device.preset({.block = kBlock, .index = 6}, 0, Bytes{1}));
    EXPECT_EQ(bytes(3), (Bytes{0, 0xAB, 0xCD, 0}));
    EXPECT_EQ(device.parameter({.block = kBlock, .index = 6}), nullptr);
}

struct IntegerCase {
    const char* name;
    std::string variable, write, read;
    int written;
    int readBack;
    Bytes image;
};

// The signed integer is sign-extended; unsigned 4 bytes keep the 32-bit pattern; a time
// stamp keeps the host's 32 bits in the last four of its eight bytes.
const IntegerCase kIntegerCases[] = {
    {"SignedNegative", "signed", "write_signed", "read_signed", -300, -300, {0xFE, 0xD4}},
    {"SignedAllBitsSet", "signed", "write_signed", "read_signed", 0xFFFF, -1, {0xFF, 0xFF}},
    {"WideAllBitsSet", "wide", "write_wide", "read_wide", -1, -1, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"WideBytesInOrder", "wide", "write_wide", "read_wide", 0x01020304, 0x01020304, {1, 2, 3, 4}},
    {"StampInTheLastFourBytes", "stamp", "write_stamp", "read_stamp", 0x7F000001, 0x7F000001, {0, 0, 0, 0, 0x7F, 0, 0, 1}},
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.name; }

class IntegerFields : public Device, public testing::WithParamInterface<IntegerCase> {};

// Setting the host's value to 0 between the write and the read means the value read back can only
// come from the device. Writing 0xFFFF into 2 bytes reads back as -1 by sign extension, and -300
// is 0xFED4.
TEST_P(IntegerFields, RoundTrip) {
    const IntegerCase& c = GetParam();
    host.setValue(c.variable, CDDCommonVariant(c.written));
    ASSERT_TRUE(write(c.write).ok);
    host.setValue(c.variable, CDDCommonVariant(0));
    ASSERT_TRUE(read(c.read).ok);
    EXPECT_EQ(value(c.variable).getLong(), c.readBack);
    // The plan of the read command gives the address of its transfer, so the image is checked at
    // the index the device itself uses.
    const auto& t = device.plan(c.read).transfer;
    ASSERT_TRUE(t);
    EXPECT_EQ(bytes(t->address.index), c.image);
}

INSTANTIATE_TEST_SUITE_P(Device, IntegerFields, testing::ValuesIn(kIntegerCases), testsupport::caseName);

struct FailureCase {
    const char* name;
    std::string command;
    enumDDCommandOperationType op;
    std::vector<std::pair<std::string, CDDCommonVariant>> values;  // the host's, before the command
    std::string error;
};

// Limit 4 needs three bits but the mask 0x03 holds 0 to 3, and 256 is one above the 255 that one
// byte holds.
const FailureCase kFailures[] = {
    {"NotCalculated", "read_unbuilt", ddCommandOperationTypeRead, {}, "no addressing: the module calculated nothing"},
    {"NoIndex", "read_nowhere", ddCommandOperationTypeRead, {}, "no addressing: no index"},
    {"NoSize", "read_sizeless", ddCommandOperationTypeRead, {}, "sizeless has no size"},
    {"NoSuchCommand", "read_missing", ddCommandOperationTypeRead, {}, "no command of that name"},
    {"ReadSentAsWrite", "read_text", ddCommandOperationTypeWrite, {}, "a read command, sent as a write"},
    {"WriteSentAsRead", "write_text", ddCommandOperationTypeRead, {}, "a write command, sent as a read"},
    {"StringTooLong", "write_text", ddCommandOperationTypeWrite, {{"text", CDDCommonVariant("123456789")}},
     "text: \"123456789\" is longer than 8 characters"},
    {"IntegerBeyondTheField", "write_first", ddCommandOperationTypeWrite, {{"first", CDDCommonVariant(256)}},
     "first: 256 does not fit 1 byte"},
    {"BitGroupBeyondItsBits", "write_record", ddCommandOperationTypeWrite,
     {{"value", CDDCommonVariant(3.0f)}, {"quality", CDDCommonVariant(1)}, {"limit", CDDCommonVariant(4)}},
     "limit: 4 does not fit the bits 0x3 (0 to 3)"},
    {"TextForAFloat", "write_record", ddCommandOperationTypeWrite,
     {{"value", CDDCommonVariant("x")}, {"quality", CDDCommonVariant(1)}, {"limit", CDDCommonVariant(1)}},
     "value: x is no number"},
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class Failures : public Device, public testing::WithParamInterface<FailureCase> {};

// Nothing changes: neither the image nor the host's values.
TEST_P(Failures, ChangeNothing) {
    // The host's values are set before the snapshot, so only the command under test can change
    // what is compared.
    const FailureCase& c = GetParam();
    for (const auto& [name, v] : c.values) host.setValue(name, v);
    std::map<DDLong, Bytes> before;
    for (DDLong index : {1, 2, 3, 4}) before[index] = bytes(index);
    const Bytes text = bytes(51, 4);
    // The host's values are compared by count only, so a failure must neither add nor drop a
    // stored variable.
    const auto values = host.values();
    const auto done = device.perform(c.command, c.op, host);
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.error, c.error);
    EXPECT_TRUE(done.values.empty());
    for (DDLong index : {1, 2, 3, 4}) EXPECT_EQ(bytes(index), before[index]);
    EXPECT_EQ(bytes(51, 4), text);
    EXPECT_EQ(host.values().size(), values.size());
}

INSTANTIATE_TEST_SUITE_P(Device, Failures, testing::ValuesIn(kFailures), testsupport::caseName);

// ---- Preset values ----

using Presets = std::vector<std::pair<std::string, CDDCommonVariant>>;

// Each preset value lands in its fields as a write would put it there; the rest of each
// parameter keeps its start, and the host's store stays as it was.
TEST_F(Device, PresetValuesFillTheFieldsThatReadsMapTheVariableTo) {
    // An empty result means every preset applied. Quality 63 gives 0xFC, and limit keeps its
    // default 2, giving 0xFE. first replaces only byte 0 of index 2 and leaves signed's default
    // 0xFE.
    const auto failure = device.presetValues({{"value", CDDCommonVariant(-2.0f)},
                                              {"quality", CDDCommonVariant(63)},
                                              {"text", CDDCommonVariant("x\xE9")},
                                              {"first", CDDCommonVariant(0x12)},
                                              {"stamp", CDDCommonVariant(0x7F000001)}});
    ASSERT_FALSE(failure) << failure->error;
    EXPECT_EQ(bytes(1), (Bytes{0xC0, 0x00, 0x00, 0x00, 0xFE}));
    EXPECT_EQ(bytes(51, 4), (Bytes{'x', 0xE9, ' ', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(bytes(2), (Bytes{0x12, 0xFE}));
    EXPECT_EQ(bytes(4), (Bytes{0, 0, 0, 0, 0x7F, 0, 0, 1}));
    // Presets write only the device's image and never the host's store.
    EXPECT_TRUE(host.values().empty());
    ASSERT_TRUE(read("read_record").ok);
    EXPECT_EQ(value("quality").getLong(), 63);
    EXPECT_EQ(value("limit").getLong(), 2);
}

// A variable that two reads lay out differently takes its value in each of their fields; a
// later value of a variable sharing the bytes wins.
TEST_F(Device, PresetValuesFollowEveryReadOfTheVariable) {
    // spare reaches both bit groups of read_value: 1 under 0xFC gives 0x04 and 1 under 0x03 gives
    // 0x01, so the byte is 0x05, while the value field keeps the 1.5 default.
    ASSERT_FALSE(device.presetValues({{"spare", CDDCommonVariant(1.0f)}}));
    EXPECT_EQ(bytes(1), (Bytes{0x3F, 0xC0, 0x00, 0x00, 0x05}));
    // -300 is FE D4, and first, given later, overwrites byte 0 with 0x01.
    ASSERT_FALSE(device.presetValues({{"signed", CDDCommonVariant(-300)}, {"first", CDDCommonVariant(1)}}));
    EXPECT_EQ(bytes(2), (Bytes{0x01, 0xD4}));
    // No values still makes the image.
    PaDevice fresh(module);
    ASSERT_FALSE(fresh.presetValues({}));
    EXPECT_NE(fresh.parameter({.block = kBlock, .index = 1}), nullptr);
}

// which is the position of the failing preset. transferred is false when no read that can be
// performed maps the variable, and those cases carry an empty error. Otherwise the error names the
// read and its address.
struct PresetFailureCase {
    const char* name;
    Presets values;
    std::size_t which;
    bool transferred;
    std::string error;
};

void PrintTo(const PresetFailureCase& c, std::ostream* os) { *os << c.name; }

// setpoint appears only in write_setpoint, so no read gives it a field.
const PresetFailureCase kPresetFailures[] = {
    {"NoVariable", {{"nothing", CDDCommonVariant(1)}}, 0, false, ""},
    {"OnlyWritten", {{"setpoint", CDDCommonVariant(1)}}, 0, false, ""},
    // Its read has no size, so the device cannot perform it.
    {"ReadNotPerformed", {{"sizeless", CDDCommonVariant(1)}}, 0, false, ""},
    {"StringTooLong", {{"text", CDDCommonVariant("123456789")}}, 0, true,
     "\"123456789\" is longer than 8 characters (read_text, slot 4 index 51)"},
    {"IntegerBeyondTheField", {{"first", CDDCommonVariant(256)}}, 0, true, "256 does not fit 1 byte (read_first, block index 2)"},
    {"BitGroupBeyondItsBits", {{"spare", CDDCommonVariant(4.0f)}}, 0, true,
     "4 does not fit the bits 0x3 (0 to 3) (read_value, block index 1)"},
    {"TextForAFloat", {{"value", CDDCommonVariant("x")}}, 0, true, "x is no number (read_record, block index 1)"},
    {"LaterValueFails", {{"first", CDDCommonVariant(1)}, {"limit", CDDCommonVariant(9)}}, 1, true,
     "9 does not fit the bits 0x3 (0 to 3) (read_record, block index 1)"},
};

class PresetFailures : public Device, public testing::WithParamInterface<PresetFailureCase> {};

// All or nothing: the image stays at its start.
TEST_P(PresetFailures, ChangeNothing) {
    // Index 7 exists only through write_setpoint; it must still be one byte long after the failed
    // presets.
    const PresetFailureCase& c = GetParam();
    std::map<DDLong, Bytes> before;
    for (DDLong index : {1, 2, 3, 4}) before[index] = bytes(index);
    const Bytes text = bytes(51, 4);
    const auto failure = device.presetValues(c.values);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->which, c.which);
    EXPECT_EQ(failure->transferred, c.transferred);
    EXPECT_EQ(failure->error, c.error);
    for (DDLong index : {1, 2, 3, 4}) EXPECT_EQ(bytes(index), before[index]);
    EXPECT_EQ(bytes(51, 4), text);
    EXPECT_EQ(device.parameter({.block = kBlock, .index = 7})->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Device, PresetFailures, testing::ValuesIn(kPresetFailures),
                         testsupport::caseName);

// A method run's sends go to the device; one it cannot perform leaves a line.
TEST_F(Device, MethodServicesPerformTheirSends) {
    // With the device attached, the services send each command to the device, and a send that
    // fails adds a commandFailed line naming the command and its error.
    host.device = &device;
    std::unique_ptr<MethodServices> services(host.createMethodServices(0));
    services->sendReadCommand(CStrPP("read_record"));
    services->sendWriteCommand(CStrPP("read_text"));
    services->sendReadCommand(CStrPP("read_unbuilt"));
    const std::vector<refhost::Call> expected = {
        {"createMethodServices", "0"},
        {"sendReadCommand", "read_record"},
        {"sendWriteCommand", "read_text"},
        {"commandFailed", "read_text: a read command, sent as a write"},
        {"sendReadCommand", "read_unbuilt"},
        {"commandFailed", "read_unbuilt: no addressing: the module calculated nothing"},
    };
    EXPECT_EQ(host.transcript, expected);
    // Limit 2 shows that the one send that succeeded, read_record, stored its values in the host.
    EXPECT_EQ(value("limit").getLong(), 2);
}

}  // namespace
