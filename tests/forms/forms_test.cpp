// The item forms, run through the frame against the reference host.
#include <gtest/gtest.h>

#include "built_module.h"

namespace {

using dtm::Id;

class FormsTest : public testsupport::SharedModuleTest<> {};

// The handling value is set to true before calculation. The form makes no handling call, so the
// value must stay true.
TEST_F(FormsTest, VariableWithEnumeratorKeepsTrailingBlanksAndNoHandlingCall) {
    CDDVariable var(def(Id::__TRV__software_rev));
    var.putHandling(ddVariableHandlingTypeWrite, true);
    ac().calculateAttributes(0, &var);
    ASSERT_TRUE(var.getAttributesAvailable());
    EXPECT_EQ(var.label()->str(), "");
    EXPECT_FALSE(var.help().has_value());
    // Only bit 12 of the class bits is expected to be set.
    EXPECT_EQ(var.classBits().mask(), 1u << 12);
    const CDDType* t = var.getTypeInfo();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getCode(), ddVariableTypeEnumerated);
    EXPECT_EQ(t->size(), 1);
    // The one enumerator has index 0, and its description keeps the trailing blanks exactly as
    // written.
    EXPECT_EQ(t->maxEnumIndex(), 0);
    ASSERT_EQ(t->enumerators().items().size(), 1u);
    EXPECT_EQ(t->enumerators().items()[0].getDescription().str(), "10100 PBUS      ");
    // No handling group: the host's object keeps what it had.
    EXPECT_EQ(var.handling(ddVariableHandlingTypeWrite), true);
}

// After calculating twice there is still exactly one enumerator, so the second calculation
// replaces the type rather than adding to it.
TEST_F(FormsTest, CalculatingTwiceGivesAFreshType) {
    CDDVariable var(def(Id::__TRV__ident_number));
    ac().calculateAttributes(0, &var);
    ac().calculateAttributes(0, &var);
    EXPECT_EQ(var.getTypeInfo()->enumerators().items().size(), 1u);
    EXPECT_EQ(var.label()->str(), "Profibus Ident Number");
}

// Defaults for an integer type: "%d" for both display and edit, maxRangeNo -1, and scaling 1.0.
// Handling is read but not write.
TEST_F(FormsTest, NumberTypeGetsItsDefaults) {
    CDDVariable var(def(Id::__TRV__phys_ident_number));
    ac().calculateAttributes(0, &var);
    const CDDType* t = var.getTypeInfo();
    EXPECT_EQ(t->getCode(), ddVariableTypeInteger);
    EXPECT_EQ(t->displayFormat()->str(), "%d");
    EXPECT_EQ(t->editFormat()->str(), "%d");
    EXPECT_EQ(t->maxRangeNo(), -1);
    EXPECT_EQ(t->scalingFactor(), 1.0);
    EXPECT_EQ(var.handling(ddVariableHandlingTypeRead), true);
    EXPECT_EQ(var.handling(ddVariableHandlingTypeWrite), false);
}

TEST_F(FormsTest, ReadCommandAsksForItsBlockAndFillsTheReply) {
    CDDCommand cmd(def(Id::read__TRV__software_rev));
    // Context 7 is passed to the calculation. The expected transcript has only two calls, the
    // definition container and then the block lookup by name; the index, 8, comes with no host
    // call.
    ac().calculateAttributes(7, &cmd);
    ASSERT_TRUE(cmd.getAttributesAvailable());
    EXPECT_EQ(cmd.block()->getName().str(), "physical_block");
    EXPECT_EQ(cmd.index()->getValue(), 8);
    EXPECT_EQ(cmd.operation(), ddCommandOperationTypeRead);
    const auto& transactions = cmd.getTransactionSet()->items();
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_TRUE(transactions[0].getRequest()->items().empty());
    ASSERT_EQ(transactions[0].getReply()->items().size(), 1u);
    const CDDDataItem& item = transactions[0].getReply()->items()[0];
    // The reply references __TRV__phys_software_rev, not a variable named after the command.
    EXPECT_EQ(item.reference().definition()->getName().str(), "__TRV__phys_software_rev");
    EXPECT_EQ(item.mask(), 0);
    const std::vector<refhost::Call> expected = {{"getDefinitionContainer", ""}, {"getBlockObject", "physical_block"}};
    EXPECT_EQ(host().transcript, expected);
}

}  // namespace
