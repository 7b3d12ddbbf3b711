// The commands of the condition, identification and display parameters: addressing, data
// items, and write-then-read round trips against the simulated device.
#include <map>

#include "device_fixture.h"
#include "pa_device.h"

namespace device_test {
namespace {

using Items = std::vector<std::pair<std::string, DDLong>>;

class Commands : public DeviceTest {
protected:
    // Ids 2173 to 2273 inclusive, which gives 101 commands.
    static std::vector<Id> commands() {
        std::vector<Id> out;
        for (DDLong id = 2173; id <= 2273; ++id) out.push_back(static_cast<Id>(id));
        return out;
    }
    // Only the first transaction is used; the first test checks that each command has exactly one.
    static const CDDTransaction& transaction(const CDDCommand& c) { return c.getTransactionSet()->items()[0]; }
    static bool isRead(const CDDCommand& c) { return c.operation() == ddCommandOperationTypeRead; }
    // A read command carries its data in the reply and a write command in the request. Each pair
    // holds the variable's name and the value of its mask, so every data item is expected to have
    // a mask.
    static Items carried(const CDDCommand& c) {
        Items out;
        const CDDTransaction& t = transaction(c);
        for (const CDDDataItem& d : (isRead(c) ? t.getReply() : t.getRequest())->items())
            out.emplace_back(d.reference().definition()->getName().str(), *d.mask());
        return out;
    }
    // The twin that transfers the same parameter the other way.
    static std::string readTwin(const std::string& write) {
        // "write_" is 6 characters long, so "write_phys_serial_num" becomes
        // "read_phys_serial_num". Troubleshooting is the one read command whose name repeats
        // "phys_", so it is mapped by hand.
        return write == "write_phys_troubleshooting" ? "read_phys_phys_troubleshooting" : "read_" + write.substr(6);
    }
};

TEST_F(Commands, EveryCommandIsOneTransactionOnItsBlock) {
    for (Id id : commands()) {
        SCOPED_TRACE(name(id));
        ASSERT_EQ(dtm::itemKind(dtm::num(id)), dtm::ItemKind::Command);
        auto command = calc<CDDCommand>(id, 4);
        ASSERT_TRUE(command->getAttributesAvailable());
        const std::string block = command->block()->getName().str();
        // The block object is asked for once; no variable is read.
        EXPECT_EQ(host().transcript, (Calls{{"getDefinitionContainer", ""}, {"getBlockObject", block}}));
        EXPECT_EQ(command->slot(), nullptr);
        const bool read = name(id).starts_with("read_");
        EXPECT_EQ(command->operation(), read ? ddCommandOperationTypeRead : ddCommandOperationTypeWrite);
        ASSERT_EQ(command->getTransactionSet()->items().size(), 1u);
        const CDDTransaction& t = transaction(*command);
        EXPECT_EQ(t.getNumber(), 0);
        ASSERT_NE(t.getRequest(), nullptr);
        ASSERT_NE(t.getReply(), nullptr);
        // The side that carries no data must be present but empty: the request of a read and the
        // reply of a write.
        EXPECT_TRUE((read ? t.getRequest() : t.getReply())->items().empty());
        // The data items are the registered set, in order.
        const refhost::TransactionSets& registered = host().transactionSets().at(dtm::num(id));
        std::vector<std::string> carriedNames;
        for (const auto& [variable, mask] : carried(*command)) carriedNames.push_back(variable);
        // The carried variables are compared by name with the host's registered set, in the same
        // order.
        EXPECT_EQ(carriedNames, names(read ? registered.reply : registered.request));
    }
}

struct AddressCase {
    Id command;
    std::string block;
    DDLong index;
    Items items;
};

TEST_F(Commands, AddressesAndDataItems) {
    const AddressCase cases[] = {
        {Id::read_phys_actual_error_code, "physical_block", 33, {{"phys_actual_error_code", 0}}},
        {Id::read_phys_prev_sys_cond, "physical_block", 68, {{"phys_prev_sys_cond", 0}}},
        // The value, then its status byte as quality and limit.
        {Id::read_phys_pa_input_value, "physical_block", 41,
         {{"phys_pa_input_value", 0}, {"phys_pa_input_value_quality", 0xFC}, {"phys_pa_input_value_limit", 0x03}}},
        {Id::read_phys_measid, "physical_block", 43, {{"phys_measid", 0}}},
        // The counters count the totalizers from 1, the blocks from 2.
        {Id::write_TOT1_overflow, "function_block_2", 37, {{"TOT1_overflow", 0}}},
        {Id::read_TOT2_overflow, "function_block_3", 37, {{"TOT2_overflow", 0}}},
        {Id::write_TOT3_overflow, "function_block_4", 37, {{"TOT3_overflow", 0}}},
        {Id::read_phys_operating_hours, "physical_block", 73, {{"phys_operating_hours", 0}}},
        {Id::read_phys_phys_troubleshooting, "physical_block", 72, {{"phys_troubleshooting", 0}}},
        {Id::write_phys_serial_num, "physical_block", 44, {{"phys_serial_num", 0}}},
        {Id::read_phys_io_type, "physical_block", 55, {{"phys_io_type", 0}}},
        {Id::write_phys_display_contrast, "physical_block", 64, {{"phys_display_contrast", 0}}},
        {Id::read_phys_hmi_assign_line, "transducer_block_1", 85, {{"phys_hmi_assign_line", 0}}},
        {Id::write_phys_hmi_assign_line_2, "transducer_block_1", 88, {{"phys_hmi_assign_line_2", 0}}},
        {Id::read_phys_hmi_mult_format, "transducer_block_1", 152, {{"phys_hmi_mult_format", 0}}},
        // Indices 165 and 166 also carry the calculated mass flow and the actual diameter.
        {Id::write_phys_hmi_mult_assign_line_info, "transducer_block_1", 165, {{"phys_hmi_mult_assign_line_info", 0}}},
        {Id::read_phys_hmi_mult_100pc_value_info, "transducer_block_1", 166, {{"phys_hmi_mult_100pc_value_info", 0}}},
        // The transmitter memory's revision lies between the I/O module and the language.
        {Id::read_phys_sw_rev_vontra, "physical_block", 61, {{"phys_sw_rev_vontra", 0}}},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(name(c.command));
        auto command = calc<CDDCommand>(c.command);
        EXPECT_EQ(command->block()->getName().str(), c.block);
        EXPECT_EQ(command->index()->getValue(), c.index);
        EXPECT_EQ(carried(*command), c.items);
    }
}

TEST_F(Commands, TheLinesTakeConsecutiveTransducerIndices) {
    // Additional and information lines, plain and multiplex: variable k at index 153 + k.
    for (DDLong k = 0; k < 16; ++k) {
        const Id variable = static_cast<Id>(2306 + k);
        // Each line variable has two commands with consecutive ids, 2240 + 2k and 2241 + 2k.
        for (const Id id : {static_cast<Id>(2240 + 2 * k), static_cast<Id>(2241 + 2 * k)}) {
            SCOPED_TRACE(name(id));
            auto command = calc<CDDCommand>(id);
            EXPECT_EQ(command->block()->getName().str(), "transducer_block_1");
            EXPECT_EQ(command->index()->getValue(), 153 + k);
            EXPECT_EQ(carried(*command), (Items{{name(variable), 0}}));
        }
    }
}

TEST_F(Commands, ReadAndWriteTwinsShareTheirParameter) {
    // Commands are keyed by block name and index; when two commands share an address, the one
    // calculated last replaces the earlier one in the map.
    std::map<std::pair<std::string, DDLong>, Items> reads, writes;
    for (Id id : commands()) {
        auto command = calc<CDDCommand>(id);
        (isRead(*command) ? reads : writes)[{command->block()->getName().str(), command->index()->getValue()}] =
            carried(*command);
    }
    // 54 read addresses against 47 write addresses; the 7 addresses that only have a read make up
    // the difference, and the last loop checks that every write address has a read.
    EXPECT_EQ(reads.size(), 21u + 16u + 17u);
    EXPECT_EQ(writes.size(), 14u + 16u + 17u);
    std::vector<DDLong> readOnly;
    for (const auto& [address, items] : reads) {
        if (!writes.contains(address)) {
            readOnly.push_back(address.second);
            continue;
        }
        EXPECT_EQ(items, writes[address]) << address.first << " " << address.second;
    }
    // The values come out in the map's order, which sorts by block name first and then by index.
    EXPECT_EQ(readOnly, (std::vector<DDLong>{33, 38, 41, 43, 45, 68, 73}));
    for (const auto& [address, items] : writes) EXPECT_TRUE(reads.contains(address)) << address.second;
}

TEST_F(Commands, SharedTransducerIndicesDifferOnlyInTheirVariable) {
    const std::pair<Id, Id> pairs[] = {{Id::read_phys_hmi_mult_assign_line_info, Id::read_trans1_calc_mass_flow},
                                       {Id::read_phys_hmi_mult_100pc_value_info, Id::read_trans1_actual_diameter}};
    for (const auto& [mine, theirs] : pairs) {
        SCOPED_TRACE(name(mine));
        auto a = calc<CDDCommand>(mine);
        auto b = calc<CDDCommand>(theirs);
        EXPECT_EQ(a->block()->getName().str(), b->block()->getName().str());
        EXPECT_EQ(a->index()->getValue(), b->index()->getValue());
        EXPECT_NE(carried(*a), carried(*b));
    }
}

TEST_F(Commands, CalculatedAlikeWhateverTheVariant) {
    // The carried items and the index must not depend on the value of phys_measid.
    for (Id id : {Id::read_phys_measid, Id::write_phys_hmi_assign_line_2, Id::read_phys_hmi_mult_assign_line}) {
        SCOPED_TRACE(name(id));
        set(Id::phys_measid, 4);
        auto a = calc<CDDCommand>(id);
        set(Id::phys_measid, 8);
        auto b = calc<CDDCommand>(id);
        EXPECT_EQ(a->index()->getValue(), b->index()->getValue());
        EXPECT_EQ(carried(*a), carried(*b));
        // Only the two calls from the first test are recorded, so the variant value is never read
        // during calculation.
        EXPECT_EQ(host().transcript.size(), 2u);  // the block object only
    }
}

// ---- Round trips through the simulated device ----

class RoundTrip : public Commands {
protected:
    void SetUp() override {
        // The base SetUp has to run first so that ac() and host() are ready before the view is
        // built over them.
        Commands::SetUp();
        view_ = refhost::moduleView(ac(), host());
        // The device is built over the view, and device_ is declared after view_, so the device is
        // destroyed before the view.
        device_ = std::make_unique<refhost::PaDevice>(*view_);
    }
    refhost::TransferOutcome perform(const std::string& command, enumDDCommandOperationType op) {
        return device_->perform(command, op, host());
    }
    CDDCommonVariant sample(const std::string& name, int ordinal) {
        // The ordinal is passed on so that each carried variable of one command can be given a
        // different sample.
        return testsupport::distinctValue(variable(static_cast<Id>(dtm::findItem(name)))->getTypeInfo()->getCode(), ordinal);
    }
    std::unique_ptr<refhost::ModuleView> view_;
    std::unique_ptr<refhost::PaDevice> device_;
};

TEST_F(RoundTrip, EveryWriteIsReadBackByItsTwin) {
    int pairs = 0;
    for (Id id : commands()) {
        const std::string write = name(id);
        if (!write.starts_with("write_")) continue;
        SCOPED_TRACE(write);
        ++pairs;
        auto command = calc<CDDCommand>(id);
        std::map<std::string, CDDCommonVariant> sent;
        int ordinal = 0;
        for (const auto& [variable, mask] : carried(*command)) {
            sent[variable] = sample(variable, ordinal++);
            // Each sample is stored on the host so that the write command takes its data from
            // there.
            host().setValue(variable, sent[variable]);
        }
        const auto written = perform(write, ddCommandOperationTypeWrite);
        ASSERT_TRUE(written.ok) << written.error;
        // Clearing the host values means the twin read has to restore every value from the device
        // and cannot leave earlier values standing.
        for (const auto& [variable, value] : sent) host().setValue(variable, CDDCommonVariant());
        const auto read = perform(readTwin(write), ddCommandOperationTypeRead);
        ASSERT_TRUE(read.ok) << read.error;
        // The read has to address the same place on the device as the write.
        EXPECT_EQ(read.where, written.where);
        for (const auto& [variable, value] : sent) {
            const CDDCommonVariant back = host().storedValue(variable).value_or(CDDCommonVariant());
            // Strings come back padded with blanks to 16 characters, so "abc" is expected as "abc"
            // followed by 13 blanks.
            if (value.kind() == CDDCommonVariant::Kind::String)
                EXPECT_EQ(back.getString().str(), value.getString().str() + std::string(16 - value.getString().Length(), ' '));
            else
                EXPECT_DOUBLE_EQ(back.getDouble(), value.getDouble()) << variable;
        }
    }
    // This matches the 47 write addresses counted above, so every write command went through the
    // loop.
    EXPECT_EQ(pairs, 14 + 16 + 17);
}

TEST_F(RoundTrip, TheInputValueRecordSplitsItsStatusByte) {
    const auto read = perform("read_phys_pa_input_value", ddCommandOperationTypeRead);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.where, "physical_block index 41");
    // The device's raw bytes for that parameter are looked up directly by block and index.
    const auto* bytes = device_->parameter({.block = dtm::num(Id::physical_block), .index = 41});
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->size(), 5u);  // a float and one status byte
}

}  // namespace
}  // namespace device_test
