// The one command table: its row forms and the engine that builds commands from them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "built_module.h"
#include "items/forms/forms.h"

namespace {

using dtm::Id;
using namespace dtm::commands;

// Three data items in field order: a plain variable, a variable with mask 0x0F, and the constant
// 3. The static_asserts below check at compile time that a Command keeps them in this order, with
// the mask on the second item and the constant flag on the third.
constexpr DataItem kRecord[] = {Id::trans1_actual_mode, {Id::trans1_permitted_mode, 0x0F}, constant(3)};
// A read command at index 12 of transducer_block_1. The engine test further down expects the
// library command to report exactly this block name and index.
constexpr Command kMasked{Id::read_trans1_mode, block(Id::transducer_block_1, 12), kRecord};
static_assert(kMasked.read() && kMasked.dataItems().size() == 3);
static_assert(kMasked.dataItems()[1].mask == 0x0F && kMasked.dataItems()[2].constant);
// A single data item given in braces rather than as an array. It still yields one data item with
// mask 0x80, and a write operation.
constexpr Command kOne{Id::write_trans1_tag_desc, slot(1, 40), {Id::trans1_tag_desc, 0x80}};
static_assert(!kOne.read() && kOne.operation() == ddCommandOperationTypeWrite && kOne.dataItems()[0].mask == 0x80);

// Searches table() from the start and returns the first row with this id. If no row matches, it
// throws, so a wrong id makes the test error out rather than read past the table.
const Command& rowOf(Id id) {
    for (const Command& c : table())
        if (c.id == id) return c;
    throw std::logic_error("no row");
}

// Checks the table's own row for write_phys_pa_set_unit_to_bus: it holds one data item, and that
// item is the constant 1.
TEST(CommandTable, TheOnlyConstantSendsOne) {
    const auto items = rowOf(Id::write_phys_pa_set_unit_to_bus).dataItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].constant);
    EXPECT_EQ(items[0].value, 1);
}

class CommandEngine : public testsupport::SharedModuleTest<> {};

// Masks and constants reach the library's data items in field order.
TEST_F(CommandEngine, RecordWithMaskAndConstant) {
    const auto bindings = dtm::forms::bindCommandTable();
    // The first binding's calc is handed kMasked as its row. What is checked is therefore how the
    // engine builds kMasked, not the table's first row.
    const auto* binding = &bindings.front();
    CDDCommand cmd(def(Id::read_trans1_mode));
    binding->calc(ac(), 0, &cmd, &kMasked);
    ASSERT_TRUE(cmd.getAttributesAvailable());
    EXPECT_EQ(cmd.block()->getName().str(), "transducer_block_1");
    EXPECT_EQ(cmd.index()->getValue(), 12);
    const CDDTransaction& t = cmd.getTransactionSet()->items().front();
    // A read command sends an empty request, and all three items go into the reply.
    EXPECT_TRUE(t.getRequest()->items().empty());
    const auto& reply = t.getReply()->items();
    ASSERT_EQ(reply.size(), 3u);
    // A plain variable item reports mask 0, while the constant item further down reports no mask
    // at all.
    EXPECT_EQ(reply[0].mask(), 0);
    EXPECT_EQ(reply[1].mask(), 0x0F);
    EXPECT_EQ(reply[1].reference().definition()->getName().str(), "trans1_permitted_mode");
    EXPECT_EQ(reply[2].kind(), ddDataItemTypeConstant);
    EXPECT_EQ(reply[2].constantValue()->getInt(), 3);
    EXPECT_FALSE(reply[2].mask().has_value());
}

}  // namespace
