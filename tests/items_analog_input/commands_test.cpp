// Block 12's commands: addressing, operation and data items, as registered with the host.
#include <map>

#include "analog_input_fixture.h"

namespace analog_input_test {
namespace {

// Adds two helpers to the shared module fixture: one collects block 12's command ids, the other
// flattens a data item list into (variable name, mask) pairs that compare with plain equality.
class CommandsTest : public ModuleTest {
protected:
    // Scans every id from 1239 through 1392 inclusive and keeps those whose item kind is Command,
    // in ascending id order; the first test expects 49 of them, so a shifted range or a changed
    // kind shows up there.
    static std::vector<Id> block12Commands() {
        std::vector<Id> out;
        for (DDLong id = 1239; id <= 1392; ++id)
            if (dtm::itemKind(id) == dtm::ItemKind::Command) out.push_back(static_cast<Id>(id));
        return out;
    }
    // Pairs are kept in list order, so a reordered record counts as a difference; each item must
    // carry a mask, since it is dereferenced without a check.
    static std::vector<std::pair<std::string, DDLong>> dataItems(const CDDDataItemList& list) {
        std::vector<std::pair<std::string, DDLong>> out;
        for (const CDDDataItem& d : list.items()) out.emplace_back(d.reference().definition()->getName().str(), *d.mask());
        return out;
    }
};

// Each command is calculated with context 6 and must name function_block_12. A read carries its
// variables only in the reply and a write only in the request, matching what the host registered
// for that command number.
TEST_F(CommandsTest, EveryCommandCarriesItsRegisteredVariablesInOneTransaction) {
    const std::vector<Id> commands = block12Commands();
    ASSERT_EQ(commands.size(), 49u);
    for (Id id : commands) {
        SCOPED_TRACE(name(id));
        auto command = calc<CDDCommand>(id, 6);
        ASSERT_TRUE(command->getAttributesAvailable());
        EXPECT_EQ(command->block()->getName().str(), "function_block_12");
        // Calculating a command asks the host for exactly two things, the definition container and
        // the block object, and reads no variable values.
        EXPECT_EQ(host().transcript,
                  (Calls{{"getDefinitionContainer", ""}, {"getBlockObject", "function_block_12"}}));
        // The operation is derived from the name alone: a name starting with "read_" is a read and
        // anything else a write.
        const bool read = name(id).starts_with("read_");
        EXPECT_EQ(command->operation(), read ? ddCommandOperationTypeRead : ddCommandOperationTypeWrite);
        ASSERT_EQ(command->getTransactionSet()->items().size(), 1u);
        const CDDTransaction& t = command->getTransactionSet()->items()[0];
        EXPECT_EQ(t.getNumber(), 0);
        ASSERT_NE(t.getRequest(), nullptr);
        ASSERT_NE(t.getReply(), nullptr);
        // The side that carries data is the reply for a read and the request for a write; the
        // opposite side must be empty.
        const CDDDataItemList& carried = read ? *t.getReply() : *t.getRequest();
        EXPECT_TRUE((read ? *t.getRequest() : *t.getReply()).items().empty());
        // at() throws if the host registered no transaction set for this command number, which
        // fails the test.
        const refhost::TransactionSets& registered = host().transactionSets().at(dtm::num(id));
        std::vector<std::string> carriedNames;
        for (const auto& [variable, mask] : dataItems(carried)) carriedNames.push_back(variable);
        EXPECT_EQ(carriedNames, names(read ? registered.reply : registered.request));
    }
}

// The command, its expected index and its ordered (variable, mask) pairs; read_func12_AI_blk is
// checked by count only, so its list stays empty.
struct AddressCase {
    Id command;
    DDLong index;
    std::vector<std::pair<std::string, DDLong>> items;
};

// Records become one item per field. A status byte appears twice, with mask 0xFC for the quality
// and 0x03 for the limit, and dummy variables fill the fields a command does not use.
TEST_F(CommandsTest, RecordsSplitTheirFieldsAndStatusBytes) {
    const AddressCase cases[] = {
        {Id::read_func12_AI_blk, 0, {}},
        {Id::write_func12_AI_out, 10,
         {{"func12_AI_out_value", 0}, {"func12_AI_out_status_quality", 0xFC}, {"func12_AI_out_status_limit", 0x03}}},
        {Id::read_func12_AI_out_scale, 12,
         {{"func12_AI_out_upper_range_value", 0}, {"func12_AI_out_lower_range_value", 0}, {"dummy_2bytes_value12", 0},
          {"dummy_1byte_value12", 0}}},
        {Id::read_func12_AI_out_scale_2, 12,
         {{"dummy_float_value12", 0}, {"dummy_float_value12", 0}, {"func12_AI_out_unit", 0},
          {"func12_AI_out_decimal_point", 0}}},
        {Id::write_func12_AI_out_scale, 12,
         {{"func12_AI_out_upper_range_value", 0}, {"func12_AI_out_lower_range_value", 0}, {"func12_AI_out_unit", 0},
          {"func12_AI_out_decimal_point", 0}}},
        {Id::read_func12_AI_channel, 14, {{"func12_AI_channel", 0}}},
        {Id::write_func12_AI_pv_ftime, 16, {{"func12_AI_pv_ftime", 0}}},
        {Id::read_func12_AI_hi_hi_lim, 21, {{"func12_AI_hi_hi_lim", 0}}},
        {Id::write_func12_AI_lo_lo_lim, 27, {{"func12_AI_lo_lo_lim", 0}}},
        {Id::read_func12_AI_lo_alm, 32,
         {{"func12_AI_lo_alm_unacknowledged", 0}, {"func12_AI_lo_alm_state", 0}, {"func12_AI_lo_alm_time_stamp", 0},
          {"func12_AI_lo_alm_subcode", 0}, {"func12_AI_lo_alm_value", 0}}},
        {Id::write_func12_AI_simulate, 34,
         {{"func12_AI_simulate_status_quality", 0xFC}, {"func12_AI_simulate_status_limit", 0x03},
          {"func12_AI_simulate_value", 0}, {"func12_AI_simulation_enabled", 0}}},
        {Id::read_func12_AI_out_unit_text, 35, {{"func12_AI_out_unit_text", 0}}},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(name(c.command));
        auto command = calc<CDDCommand>(c.command);
        // Commands address their parameter by index alone; none of them has a slot.
        EXPECT_EQ(command->index()->getValue(), c.index);
        EXPECT_EQ(command->slot(), nullptr);
        const CDDTransaction& t = command->getTransactionSet()->items()[0];
        const auto items = dataItems(*(command->operation() == ddCommandOperationTypeRead ? t.getReply() : t.getRequest()));
        // The block header record is checked only by its item count, 12.
        if (c.command == Id::read_func12_AI_blk) {
            EXPECT_EQ(items.size(), 12u);
            continue;
        }
        EXPECT_EQ(items, c.items);
    }
}

// Groups every command's items by index into separate read and write maps, then requires each
// index that has both to carry identical "name/mask" lists.
TEST_F(CommandsTest, ReadAndWriteOfOneParameterShareIndexAndItems) {
    std::map<DDLong, std::vector<std::string>> reads, writes;
    for (Id id : block12Commands()) {
        auto command = calc<CDDCommand>(id);
        const CDDTransaction& t = command->getTransactionSet()->items()[0];
        const bool read = command->operation() == ddCommandOperationTypeRead;
        std::vector<std::string> items;
        // Writing each item as "name/mask" makes a mask difference count. Each command overwrites
        // its index's entry, so at index 12 only the later of the two scale reads survives.
        for (const CDDDataItem& d : (read ? t.getReply() : t.getRequest())->items())
            items.push_back(d.reference().definition()->getName().str() + "/" + std::to_string(*d.mask()));
        (read ? reads : writes)[command->index()->getValue()] = items;
    }
    // Indices without a write: header, static revision, modes, alarm sums and alarm records.
    std::vector<DDLong> readOnly;
    // std::map iterates in ascending index order, so readOnly is built sorted.
    for (const auto& [index, items] : reads) {
        if (!writes.contains(index)) {
            readOnly.push_back(index);
            continue;
        }
        // The output scale record is read through placeholders, in two halves.
        if (index != 12) {
            // The index is streamed into the failure message to identify the parameter.
            EXPECT_EQ(items, writes[index]) << index;
        }
    }
    EXPECT_EQ(readOnly, (std::vector<DDLong>{0, 1, 6, 7, 30, 31, 32, 33}));
    // This counts distinct write indices, not write commands, because commands that share an index
    // collapse into one map entry.
    EXPECT_EQ(writes.size(), 20u);
}

}  // namespace
}  // namespace analog_input_test
