// The one command table: its row forms, and the older per-subsystem rows held to it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "built_module.h"
#include "items/forms/forms.h"

namespace {

using dtm::Id;
using namespace dtm::commands;

constexpr DataItem kRecord[] = {Id::trans1_actual_mode, {Id::trans1_permitted_mode, 0x0F}, constant(3)};
constexpr Command kMasked{Id::read_trans1_mode, block(Id::transducer_block_1, 12), kRecord};
static_assert(kMasked.built() && kMasked.read() && kMasked.dataItems().size() == 3);
static_assert(kMasked.dataItems()[1].mask == 0x0F && kMasked.dataItems()[2].constant);
constexpr Command kOne{Id::write_trans1_tag_desc, slot(1, 40), {Id::trans1_tag_desc, 0x80}};
static_assert(!kOne.read() && kOne.operation() == ddCommandOperationTypeWrite && kOne.dataItems()[0].mask == 0x80);
static_assert(!Command{Id::read_trans1_st_rev, Id::trans1_st_rev}.built());

const Command& rowOf(Id id) {
    for (const Command& c : table())
        if (c.id == id) return c;
    throw std::logic_error("no row");
}

TEST(CommandTable, TheOnlyConstantSendsOne) {
    const auto items = rowOf(Id::write_phys_pa_set_unit_to_bus).dataItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].constant);
    EXPECT_EQ(items[0].value, 1);
}

// A read that the table does not build yet, carrying one variable; none once all are built.
const Command* unbuiltSingleRead() {
    for (const Command& c : table())
        if (!c.built() && c.read() && c.dataItems().size() == 1 && !c.dataItems()[0].constant) return &c;
    return nullptr;
}

TEST(CommandTable, OlderRowsMayOnlyRepeatTheTable) {
    using dtm::forms::CommandRow;
    const Command* row = unbuiltSingleRead();
    if (!row) GTEST_SKIP() << "every command is built by the table";
    const Id command = row->id, variable = row->dataItems()[0].variable;
    const Id other = variable == Id::trans1_tag_desc ? Id::trans1_st_rev : Id::trans1_tag_desc;
    // clang-format off
    const CommandRow same[] = {{.id = command, .block = Id::transducer_block_1, .index = 1, .items = {{variable}}}};
    const CommandRow otherVariable[] = {{.id = command, .block = Id::transducer_block_1, .items = {{other}}}};
    const CommandRow ownMask[] = {{.id = command, .block = Id::transducer_block_1, .items = {{variable, 1}}}};
    const CommandRow constantAdded[] = {{.id = command, .block = Id::transducer_block_1,
                                         .items = {{variable}, dtm::commands::constant()}}};
    const CommandRow wrongOperation[] = {{.id = command, .block = Id::transducer_block_1,
                                          .operation = ddCommandOperationTypeWrite, .items = {{variable}}}};
    const CommandRow addressedInTable[] = {{.id = Id::read__TRV__software_rev, .block = Id::physical_block,
                                            .index = 8, .items = {{Id::__TRV__phys_software_rev}}}};
    // clang-format on
    EXPECT_EQ(dtm::forms::bindCommands(same).size(), 1u);
    EXPECT_THROW(dtm::forms::bindCommands(otherVariable), std::logic_error);
    EXPECT_EQ(dtm::forms::bindCommands(ownMask).size(), 1u);  // until the table gives masks
    EXPECT_THROW(dtm::forms::bindCommands(constantAdded), std::logic_error);
    EXPECT_THROW(dtm::forms::bindCommands(wrongOperation), std::logic_error);
    EXPECT_THROW(dtm::forms::bindCommands(addressedInTable), std::logic_error);
}

class CommandEngine : public testsupport::SharedModuleTest<> {};

// Masks and constants reach the library's data items in field order.
TEST_F(CommandEngine, RecordWithMaskAndConstant) {
    const auto bindings = dtm::forms::bindCommandTable();
    const auto* binding = &bindings.front();
    CDDCommand cmd(def(Id::read_trans1_mode));
    binding->calc(ac(), 0, &cmd, &kMasked);
    ASSERT_TRUE(cmd.getAttributesAvailable());
    EXPECT_EQ(cmd.block()->getName().str(), "transducer_block_1");
    EXPECT_EQ(cmd.index()->getValue(), 12);
    const CDDTransaction& t = cmd.getTransactionSet()->items().front();
    EXPECT_TRUE(t.getRequest()->items().empty());
    const auto& reply = t.getReply()->items();
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[0].mask(), 0);
    EXPECT_EQ(reply[1].mask(), 0x0F);
    EXPECT_EQ(reply[1].reference().definition()->getName().str(), "trans1_permitted_mode");
    EXPECT_EQ(reply[2].kind(), ddDataItemTypeConstant);
    EXPECT_EQ(reply[2].constantValue()->getInt(), 3);
    EXPECT_FALSE(reply[2].mask().has_value());
}

}  // namespace
