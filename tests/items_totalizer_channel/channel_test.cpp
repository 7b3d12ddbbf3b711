// A totalizer's channel selection, its diagnostic copy, the commands that carry them and the
// module-local unit stores, calculated through the frame for every instance row.
#include "built_module.h"
#include "command_shape.h"
#include "items/totalizer/totalizer.h"

namespace totalizer_channel_test {
namespace {

using dtm::Id;
using dtm::items::totalizer::Totalizer;
using dtm::items::totalizer::TotalizerIds;
using testsupport::Calls;
using testsupport::enumValues;
using testsupport::names;
using testsupport::nameOf;
using testsupport::readsOf;

const Totalizer* const kInstances[] = {&dtm::items::totalizer::kTotalizer2, &dtm::items::totalizer::kTotalizer3,
                                       &dtm::items::totalizer::kTotalizer4};

class ChannelTest : public testsupport::SharedModuleTest<>, public ::testing::WithParamInterface<const Totalizer*> {
protected:
    const TotalizerIds& id() const { return GetParam()->id; }
    bool first() const { return GetParam()->number == 2; }
    static std::vector<std::string> listed(const CDDVariable& v, CDDVariable::ActionKind kind) {
        const CDDDefinitionList* list = v.actions(kind);
        return list ? names(list->items()) : std::vector<std::string>{};
    }
    static bool can(const CDDVariable& v, enumDDVariableHandlingType h) { return v.handling(h).value_or(false); }
};

class ChannelCommands : public testsupport::SharedModuleTest<> {};

struct VariantCase {
    CDDCommonVariant measid;
    bool veredo83;
};

TEST_P(ChannelTest, CorrectedVolumeFlowIsOfferedOnTheFirstTotalizerAndOtherwiseOnlyOnTheVeredo83) {
    const VariantCase cases[] = {{8, true}, {4, false}, {0, false}, {9, false}, {CDDCommonVariant(8.0), true}};
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.measid.getString().str());
        set(Id::phys_measid, c.measid);
        auto v = calc<CDDVariable>(id().channel_new, 3);
        // Only the later totalizers ask for the variant, once each.
        EXPECT_EQ(host().transcript, first() ? Calls{} : readsOf({Id::phys_measid}, 3));
        const bool corrected = first() || c.veredo83;
        EXPECT_EQ(enumValues(*v), (corrected ? std::vector<DDLong>{0, 277, 273, 398} : std::vector<DDLong>{0, 277, 273}));
        EXPECT_EQ(v->getTypeInfo()->defaultValue()->getInt(), 273);
        EXPECT_EQ(v->getTypeInfo()->size(), 2);
        EXPECT_EQ(v->getTypeInfo()->maxEnumIndex(), 0);
        EXPECT_TRUE(can(*v, ddVariableHandlingTypeRead));
        EXPECT_TRUE(can(*v, ddVariableHandlingTypeWrite));
    }
}

TEST_P(ChannelTest, EditsKeepTheUnitWithTheQuantityAndAReadTakesTheBlocksChannel) {
    auto v = calc<CDDVariable>(id().channel_new);
    EXPECT_EQ(listed(*v, CDDVariable::PreEdit), std::vector<std::string>{nameOf(id().save_units)});
    EXPECT_EQ(listed(*v, CDDVariable::PostEdit), std::vector<std::string>{nameOf(id().unit_for_channel)});
    EXPECT_EQ(listed(*v, CDDVariable::PostRead),
              std::vector<std::string>{"method_integer_sync_fx__func" + std::to_string(GetParam()->number) +
                                       "_TOT_channel_WITH_func" + std::to_string(GetParam()->number) + "_TOT_channel_new"});
    // Only the first totalizer's write runs anything (a procedure without statements).
    EXPECT_EQ(listed(*v, CDDVariable::PostWrite),
              first() ? std::vector<std::string>{"Meth_CR_1940_Tot2_WRITE"} : std::vector<std::string>{});
    EXPECT_EQ(v->actions(CDDVariable::PreWrite), nullptr);
}

TEST_P(ChannelTest, TheDiagnosticCopyListsEveryReportedChannelAndIsNeverWritten) {
    for (int measid : {4, 8}) {
        set(Id::phys_measid, measid);
        auto v = calc<CDDVariable>(id().channel_new_DIAGNOSTIC);
        EXPECT_TRUE(host().transcript.empty());
        EXPECT_EQ(enumValues(*v), (std::vector<DDLong>{0, 277, 273, 398, 1164, 1167, 1169, 1170, 1172, 1174}));
        EXPECT_EQ(v->getTypeInfo()->defaultValue()->getInt(), 273);
        EXPECT_TRUE(can(*v, ddVariableHandlingTypeRead));
        EXPECT_FALSE(can(*v, ddVariableHandlingTypeWrite));
        EXPECT_EQ(v->label(), CStrPP(""));
        EXPECT_TRUE(v->getClass()->getBit(ddVariableClassTypeContained));
        EXPECT_FALSE(v->getClass()->getBit(ddVariableClassTypeDiagnostic));
        for (auto kind : {CDDVariable::PreEdit, CDDVariable::PostEdit, CDDVariable::PostRead, CDDVariable::PostWrite})
            EXPECT_EQ(v->actions(kind), nullptr);
    }
}

struct CommandCase {
    Id command;
    Id block;
    enumDDCommandOperationType operation;
    Id variable;
};

TEST_F(ChannelCommands, EachAddressesTheChannelParameterOfItsBlock) {
    constexpr auto kRead = ddCommandOperationTypeRead;
    constexpr auto kWrite = ddCommandOperationTypeWrite;
    const CommandCase cases[] = {
        {Id::read_func2_TOT_channel_new, Id::function_block_2, kRead, Id::func2_TOT_channel_new},
        {Id::write_func2_TOT_channel_new, Id::function_block_2, kWrite, Id::func2_TOT_channel_new},
        {Id::read_func2_TOT_channel_new_DIAGNOSTIC, Id::function_block_2, kRead, Id::func2_TOT_channel_new_DIAGNOSTIC},
        {Id::read_func3_TOT_channel_new, Id::function_block_3, kRead, Id::func3_TOT_channel_new},
        {Id::write_func3_TOT_channel_new, Id::function_block_3, kWrite, Id::func3_TOT_channel_new},
        {Id::read_func3_TOT_channel_new_DIAGNOSTIC, Id::function_block_3, kRead, Id::func3_TOT_channel_new_DIAGNOSTIC},
        {Id::read_func4_TOT_channel_new, Id::function_block_4, kRead, Id::func4_TOT_channel_new},
        {Id::write_func4_TOT_channel_new, Id::function_block_4, kWrite, Id::func4_TOT_channel_new},
        {Id::read_func4_TOT_channel_new_DIAGNOSTIC, Id::function_block_4, kRead, Id::func4_TOT_channel_new_DIAGNOSTIC},
        // The only read of the low-flow cut-off assignment, beside its write at the same place.
        {Id::read_trans1_assign_low_flow_cutoff, Id::transducer_block_1, kRead, Id::trans1_assign_low_flow_cutoff},
        {Id::write_trans1_assign_low_flow_cutoff, Id::transducer_block_1, kWrite, Id::trans1_assign_low_flow_cutoff},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(nameOf(c.command));
        auto cmd = calc<CDDCommand>(c.command, 5);
        EXPECT_EQ(host().transcript, (Calls{{"getDefinitionContainer", ""},
                                            {"getBlockObject", nameOf(c.block)}}));
        ASSERT_TRUE(cmd->block().has_value());
        EXPECT_EQ(cmd->block()->getID(), num(c.block));
        EXPECT_EQ(cmd->slot(), nullptr);
        ASSERT_NE(cmd->index(), nullptr);
        EXPECT_EQ(cmd->index()->getValue(), c.block == Id::transducer_block_1 ? 71 : 12);
        EXPECT_EQ(cmd->operation(), c.operation);
        const CDDDataItemList* filled = testsupport::filledList(*cmd);
        ASSERT_NE(filled, nullptr);
        ASSERT_EQ(filled->items().size(), 1u);
        EXPECT_EQ(filled->items()[0].reference().definition()->getID(), num(c.variable));
        EXPECT_EQ(filled->items()[0].mask().value_or(-1), 0);
    }
}

struct StoreCase {
    Id TotalizerIds::*field;
    int size;
    int start;
};

TEST_P(ChannelTest, TheUnitStoresStartOnTheFirstUnitOfTheirQuantity) {
    const StoreCase cases[] = {
        {&TotalizerIds::local_volflow_flag, 1, 0},     {&TotalizerIds::local_ref_volflow_flag, 1, 0},
        {&TotalizerIds::local_massflow_flag, 1, 0},    {&TotalizerIds::local_channel_new, 2, 1},
        {&TotalizerIds::local_unit_massflow, 2, 1092}, {&TotalizerIds::local_unit_volflow, 2, 1034},
        {&TotalizerIds::local_unit_ref_volflow, 2, 1521},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(nameOf(id().*c.field));
        auto v = calc<CDDVariable>(id().*c.field);
        EXPECT_TRUE(host().transcript.empty());
        const CDDType* t = v->getTypeInfo();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getCode(), ddVariableTypeUnsigned);
        EXPECT_EQ(t->size(), c.size);
        EXPECT_EQ(t->defaultValue()->getInt(), c.start);
        EXPECT_EQ(t->maxRangeNo(), -1);
        EXPECT_TRUE(v->getClass()->getBit(ddVariableClassTypeLocal));
        EXPECT_EQ(v->label(), CStrPP(""));
        // Not device values: the host neither reads nor writes them for the user.
        EXPECT_FALSE(v->handling(ddVariableHandlingTypeRead).has_value());
    }
}

TEST_P(ChannelTest, TheResetDialogHoldsTheTotalizersResetPageUnderItsTitle) {
    auto m = calc<CDDMenu>(id().OnlineDialog_reset);
    EXPECT_TRUE(host().transcript.empty());
    EXPECT_EQ(m->label(), CStrPP(std::string(GetParam()->title).c_str()));
    EXPECT_EQ(testsupport::entryNames(*m), std::vector<std::string>{nameOf(id().Page_reset)});
    EXPECT_EQ(m->access(), ddAccessTypeOnline);
}

INSTANTIATE_TEST_SUITE_P(EachTotalizer, ChannelTest, ::testing::ValuesIn(kInstances));

TEST(TotalizerChannelRows, OrdinalNamesFollowTheBlockNumber) {
    using dtm::items::totalizer::idsFit;
    Totalizer row = dtm::items::totalizer::kTotalizer3;
    EXPECT_TRUE(idsFit(row));
    row.id.save_units = Id::method_save_tot3_units;  // the ordinal of block 4, not 3
    EXPECT_FALSE(idsFit(row));
    row = dtm::items::totalizer::kTotalizer3;
    row.id.local_unit_volflow = Id::local_tot2_unit_massflow;  // right ordinal, wrong store
    EXPECT_FALSE(idsFit(row));
}

}  // namespace
}  // namespace totalizer_channel_test
