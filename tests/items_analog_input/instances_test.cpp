// Blocks 13, 14, 15, 5 and 6 through the frame: what each shows of its own (unit table, channel) and
// its commands, which address its own block at block 12's indices with block 12's layout.
#include "analog_input_fixture.h"
#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block1.h"
#include "items/analog_input/block6.h"

namespace analog_input_test {
namespace {

using dtm::items::analog_input::AnalogInput;
using dtm::items::analog_input::idsOf;
using dtm::items::analog_input::kBlock12;

// The expected unit enumeration of one block: its total rows, default and bound, the codes at
// positions 521 onward, its last codes, and its channel value and text.
struct UnitCase {
    const AnalogInput* block;
    std::size_t rows;
    DDLong defaultUnit;
    DDLong maxEnumIndex;
    std::vector<DDLong> after1520;  // the codes that follow 1520
    std::vector<DDLong> tail;       // the last codes
    DDLong channel;
    std::string channelText;
};

// Block 13 has 546 rows because codes 1522 through 1525 follow 1520. Block 15 has 543 because
// 34405 comes last.
const UnitCase kUnitCases[] = {
    {&dtm::items::analog_input::kBlock13, 546, 1524, 0, {1522, 1523, 1524, 1525, 1551}, {1566, 1996, 1998, 1999, 1997, 1995},
     398, "cor. volume flow  |de|Normvolumenfluss"},
    {&dtm::items::analog_input::kBlock14, 542, 1103, 1999, {1551, 1552}, {1566, 1996, 1998, 1999, 1997, 1995},
     281, "Density  |de|Dichte"},
    {&dtm::items::analog_input::kBlock15, 543, 34405, 0, {1551, 1552}, {1566, 1996, 1998, 1999, 1997, 1995, 34405},
     402, "Ref Density  |de|Normdichte"},
    {&dtm::items::analog_input::kBlock6, 542, 1001, 1999, {1551, 1552}, {1566, 1996, 1998, 1999, 1997, 1995},
     285, "Temperature  |de|Temperatur"},
};

class InstancesTest : public ModuleTest {};

// For each block, its own unit text is set. Calculating out_unit then reads only that text from
// the host, and the enumerator 1995 shows it as its description.
TEST_F(InstancesTest, EachBlockListsItsOwnUnitsAroundItsUnitText) {
    for (const UnitCase& c : kUnitCases) {
        SCOPED_TRACE(c.block->number);
        set(c.block->id.out_unit_text, CStrPP("own unit"));
        auto unit = variable(c.block->id.out_unit);
        EXPECT_EQ(host().transcript, readsOf({c.block->id.out_unit_text}));
        const std::vector<DDLong> codes = enumValues(*unit);
        ASSERT_EQ(codes.size(), c.rows);
        // In every block, 1000 comes first and 1520 sits at position 520.
        EXPECT_EQ(codes.front(), 1000);
        EXPECT_EQ(codes[520], 1520);
        EXPECT_EQ(std::vector<DDLong>(codes.begin() + 521, codes.begin() + 521 + c.after1520.size()), c.after1520);
        EXPECT_EQ(std::vector<DDLong>(codes.end() - c.tail.size(), codes.end()), c.tail);
        EXPECT_EQ(unit->getTypeInfo()->defaultValue()->getInt(), c.defaultUnit);
        EXPECT_EQ(unit->getTypeInfo()->maxEnumIndex(), c.maxEnumIndex);
        for (const CDDEnumerator& e : unit->getTypeInfo()->enumerators().items()) {
            // These checks apply only to blocks whose table contains the code: 1524 must have its
            // help text and 34405 must read "kg/Nl".
            if (e.getValue() == 1995) { EXPECT_EQ(e.getDescription().str(), "own unit"); }
            if (e.getValue() == 1524) { EXPECT_EQ(e.getHelp().str(), " unit_1524_help"); }
            if (e.getValue() == 34405) { EXPECT_EQ(e.getDescription().str(), "kg/Nl"); }
        }

        auto channel = variable(c.block->id.channel);
        EXPECT_EQ(enumValues(*channel), std::vector<DDLong>{c.channel});
        // The channel's bound equals its one value, for example 281 for block 14.
        EXPECT_EQ(channel->getTypeInfo()->maxEnumIndex(), c.channel);
        EXPECT_EQ(channel->getTypeInfo()->enumerators().items().front().getDescription().str(), c.channelText);
    }
}

// A command as the host sees it, every item of the block named by block 12's counterpart.
std::string shape(const CDDCommand& command, const AnalogInput& row) {
    // Ids are matched by position, so both lists from idsOf must list corresponding items in the
    // same order.
    const auto ours = idsOf(kBlock12.id);
    const auto theirs = idsOf(row.id);
    // An id outside the block is not an error. It renders as "not of the block: N", so the
    // mismatch appears in the compared string.
    const auto asBlock12 = [&](DDLong id) {
        for (std::size_t i = 0; i < theirs.size(); ++i)
            if (dtm::num(theirs[i].id) == id) return nameOf(ours[i].id);
        return std::string("not of the block: ") + std::to_string(id);
    };
    // The shape begins with the block's name, followed by each request item and then each reply
    // item as "name/mask".
    std::string names = asBlock12(command.block()->getID());
    const CDDTransaction& t = command.getTransactionSet()->items().at(0);
    for (const CDDDataItemList* list : {t.getRequest(), t.getReply()})
        for (const CDDDataItem& d : list->items())
            names += " " + asBlock12(d.reference().definition()->getID()) + "/" + std::to_string(*d.mask());
    // The index and the operation number are prefixed. A missing operation becomes a
    // value-initialized enum value rather than failing.
    return std::to_string(command.index()->getValue()) + " " +
           std::to_string(command.operation().value_or(enumDDCommandOperationType{})) + " " + names;
}

// Each instance, block 1 included, must have 49 commands. Each command must address its own block
// and match, in its block-12 form, the block-12 command at the same position.
TEST_F(InstancesTest, CommandsAreBlock12sOnTheirOwnBlock) {
    const auto ours = idsOf(kBlock12.id);
    for (const AnalogInput* block : {&dtm::items::analog_input::kBlock13, &dtm::items::analog_input::kBlock14,
                                     &dtm::items::analog_input::kBlock15, &dtm::items::analog_input::kBlock5,
                                     &dtm::items::analog_input::kBlock6, &dtm::items::analog_input::kBlock1}) {
        const auto theirs = idsOf(block->id);
        int commands = 0;
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            if (theirs[i].kind != dtm::ItemKind::Command) continue;
            ++commands;
            SCOPED_TRACE(name(theirs[i].id));
            auto command = calc<CDDCommand>(theirs[i].id);
            ASSERT_TRUE(command->getAttributesAvailable());
            // The expected block name is built from the row's number field; for example, block 13
            // gives "function_block_13".
            EXPECT_EQ(command->block()->getName().str(), "function_block_" + std::to_string(block->number));
            EXPECT_EQ(command->slot(), nullptr);
            // ours[i] is the block-12 counterpart of theirs[i] because both lists come from idsOf
            // in the same order.
            EXPECT_EQ(shape(*command, *block), shape(*calc<CDDCommand>(ours[i].id), kBlock12));
        }
        EXPECT_EQ(commands, 49);
    }
}

}  // namespace
}  // namespace analog_input_test
