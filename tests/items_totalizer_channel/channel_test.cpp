// A totalizer's channel selection, its diagnostic copy, the commands that carry them and the
// module-local unit stores, calculated through the frame for every instance row.
#include "built_module.h"
#include "instance_names.h"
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

// Runs checks over the three totalizer rows listed here, numbers 2, 3 and 4, so that every
// ChannelTest and UnitProcedures case repeats once per row through id() and GetParam(). Each test
// sets device values with set(), then builds a definition with calc<>() or runs a method with
// run(), and compares host().transcript with the calls it expects. An expected empty transcript
// therefore also proves that the item was computed without host reads. The channel checks cover
// the channel enumeration per measurement variant, the actions on edits, reads and writes, the
// diagnostic copy, the commands and their block index, and the local unit stores. The procedure
// checks seed every value a procedure reads with setStart() before run(), then compare the ordered
// reads and puts and the values the host stored.
const Totalizer* const kInstances[] = {&dtm::items::totalizer::kTotalizer2, &dtm::items::totalizer::kTotalizer3,
                                       &dtm::items::totalizer::kTotalizer4};

class ChannelTest : public testsupport::SharedModuleTest<>, public ::testing::WithParamInterface<const Totalizer*> {
protected:
    // Every id a test builds or sets comes from the current row, so one test body serves blocks 2,
    // 3 and 4.
    const TotalizerIds& id() const { return GetParam()->id; }
    // Only row number 2 counts as first. Its channel never reads phys_measid and always offers the
    // corrected volume flow value 398.
    bool first() const { return GetParam()->number == 2; }
    static std::vector<std::string> listed(const CDDVariable& v, CDDVariable::ActionKind kind) {
        const CDDDefinitionList* list = v.actions(kind);
        return list ? names(list->items()) : std::vector<std::string>{};
    }
    static bool can(const CDDVariable& v, enumDDVariableHandlingType h) { return v.handling(h).value_or(false); }
};

// This suite is not parameterized because its case table names each block's ids explicitly.
class ChannelCommands : public testsupport::SharedModuleTest<> {};

// A value to put in phys_measid, and whether the later totalizers should then add the corrected
// volume flow to their channel list.
struct VariantCase {
    CDDCommonVariant measid;
    bool veredo83;
};

TEST_P(ChannelTest, CorrectedVolumeFlowIsOfferedOnTheFirstTotalizerAndOtherwiseOnlyOnTheVeredo83) {
    // Both 8 and 8.0 count as the variant, while 4, 0 and 9 do not, so the match is on the value
    // and not on the variant's type.
    const VariantCase cases[] = {{8, true}, {4, false}, {0, false}, {9, false}, {CDDCommonVariant(8.0), true}};
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.measid.getString().str());
        set(Id::phys_measid, c.measid);
        auto v = calc<CDDVariable>(id().channel_new, 3);
        // Only the later totalizers ask for the variant, once each.
        EXPECT_EQ(host().transcript, first() ? Calls{} : readsOf({Id::phys_measid}, 3));
        // For example, row 3 with measid 4 gives corrected false and the three-value list, while
        // row 2 gives the four-value list for every case.
        const bool corrected = first() || c.veredo83;
        // The comparison is on whole vectors, so the order 0, 277, 273, 398 is part of the rule,
        // not only the membership.
        EXPECT_EQ(enumValues(*v), (corrected ? std::vector<DDLong>{0, 277, 273, 398} : std::vector<DDLong>{0, 277, 273}));
        // The default 273 (volume flow, as the procedure cases name it) appears in both lists, so
        // it stays valid whichever variant is set.
        EXPECT_EQ(v->getTypeInfo()->defaultValue()->getInt(), 273);
        EXPECT_EQ(v->getTypeInfo()->size(), 2);
        EXPECT_EQ(v->getTypeInfo()->maxEnumIndex(), 0);
        EXPECT_TRUE(can(*v, ddVariableHandlingTypeRead));
        EXPECT_TRUE(can(*v, ddVariableHandlingTypeWrite));
    }
}

// Editing first runs save_units and afterwards unit_for_channel, so the unit of the old quantity
// is stored before the channel changes.
TEST_P(ChannelTest, EditsKeepTheUnitWithTheQuantityAndAReadTakesTheBlocksChannel) {
    auto v = calc<CDDVariable>(id().channel_new);
    EXPECT_EQ(listed(*v, CDDVariable::PreEdit), std::vector<std::string>{nameOf(id().save_units)});
    EXPECT_EQ(listed(*v, CDDVariable::PostEdit), std::vector<std::string>{nameOf(id().unit_for_channel)});
    // The method name is built from the row number; row 3 expects
    // method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new.
    EXPECT_EQ(listed(*v, CDDVariable::PostRead),
              std::vector<std::string>{"method_integer_sync_fx__func" + std::to_string(GetParam()->number) +
                                       "_TOT_channel_WITH_func" + std::to_string(GetParam()->number) + "_TOT_channel_new"});
    // Only the first totalizer's write runs anything (a procedure without statements).
    EXPECT_EQ(listed(*v, CDDVariable::PostWrite),
              first() ? std::vector<std::string>{"Meth_CR_1940_Tot2_WRITE"} : std::vector<std::string>{});
    // Checked as null rather than through listed(), so an empty pre-write list would fail here.
    EXPECT_EQ(v->actions(CDDVariable::PreWrite), nullptr);
}

// Checking measid 4 and 8 shows that the diagnostic list, unlike the channel itself, does not
// depend on the variant and reads nothing from the host.
TEST_P(ChannelTest, TheDiagnosticCopyListsEveryReportedChannelAndIsNeverWritten) {
    for (int measid : {4, 8}) {
        set(Id::phys_measid, measid);
        auto v = calc<CDDVariable>(id().channel_new_DIAGNOSTIC);
        EXPECT_TRUE(host().transcript.empty());
        // Besides the four selectable values it lists the reported channels from 1164 to 1174.
        EXPECT_EQ(enumValues(*v), (std::vector<DDLong>{0, 277, 273, 398, 1164, 1167, 1169, 1170, 1172, 1174}));
        EXPECT_EQ(v->getTypeInfo()->defaultValue()->getInt(), 273);
        EXPECT_TRUE(can(*v, ddVariableHandlingTypeRead));
        EXPECT_FALSE(can(*v, ddVariableHandlingTypeWrite));
        EXPECT_EQ(v->label(), CStrPP(""));
        // The class carries the Contained bit but not the Diagnostic bit, despite the item's name.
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

// Each command costs exactly two host calls in this order: the definition container, then the
// block object named after the command's block.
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
        // The block found must be the case's own block, so a command pointing at a neighbouring
        // totalizer fails here.
        EXPECT_EQ(cmd->block()->getID(), num(c.block));
        EXPECT_EQ(cmd->slot(), nullptr);
        ASSERT_NE(cmd->index(), nullptr);
        // The index is 71 for the transducer block's low-flow cut-off assignment and 12 for the
        // channel on every function block.
        EXPECT_EQ(cmd->index()->getValue(), c.block == Id::transducer_block_1 ? 71 : 12);
        EXPECT_EQ(cmd->operation(), c.operation);
        const CDDDataItemList* filled = testsupport::filledList(*cmd);
        ASSERT_NE(filled, nullptr);
        // Exactly one data item, referring to the case's variable; value_or(-1) makes a missing
        // mask fail the next check instead of passing as 0.
        ASSERT_EQ(filled->items().size(), 1u);
        EXPECT_EQ(filled->items()[0].reference().definition()->getID(), num(c.variable));
        EXPECT_EQ(filled->items()[0].mask().value_or(-1), 0);
    }
}

struct StoreCase {
    // A member pointer into TotalizerIds, so one table selects the matching store of whichever row
    // is running.
    Id TotalizerIds::*field;
    int size;
    int start;
};

TEST_P(ChannelTest, TheUnitStoresStartOnTheFirstUnitOfTheirQuantity) {
    // The flags are one byte starting at 0. The remembered channel is two bytes starting at 1. The
    // unit stores are two bytes starting at 1092 for mass, 1034 for volume and 1521 for corrected
    // volume, which are the defaults Start uses.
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
    // The row's title is wrapped in a std::string before conversion, so a label match depends only
    // on its characters.
    EXPECT_EQ(m->label(), CStrPP(std::string(GetParam()->title).c_str()));
    EXPECT_EQ(testsupport::entryNames(*m), std::vector<std::string>{nameOf(id().Page_reset)});
    EXPECT_EQ(m->access(), ddAccessTypeOnline);
}

// ---- The unit stores' procedures ----

enum class Procedure { Save, Restore, SaveAndRestore };

using Field = Id TotalizerIds::*;
using Puts = std::vector<std::pair<Field, int>>;

// The device's and the stores' values before a run; every one the procedures read is given.
struct Start {
    int channel, unit, remembered = 1, mass = 1092, volume = 1034, corrected = 1521;
};

struct UnitCase {
    std::string what;
    Procedure procedure;
    Start start;
    Puts puts;  // in order
};

// Derives from ChannelTest to reuse id(), GetParam() and the per-row instantiation.
class UnitProcedures : public ChannelTest {
protected:
    // Save and Restore use the row's own ids, while the exchange method is taken from the row's
    // unitExchange field.
    Id method(Procedure p) const {
        return p == Procedure::Save ? id().save_units : p == Procedure::Restore ? id().restore_units : GetParam()->unitExchange;
    }
    // Every value any procedure reads is set, defaults included, so each case starts from the
    // values it names or the Start defaults.
    void setStart(const Start& s) const {
        set(id().channel_new, s.channel);
        set(id().unit_tot, s.unit);
        set(id().local_channel_new, s.remembered);
        set(id().local_unit_massflow, s.mass);
        set(id().local_unit_volflow, s.volume);
        set(id().local_unit_ref_volflow, s.corrected);
    }
    // Clearing the transcript first leaves only this run's calls to compare. Context 3 and
    // argument 7 are what expected() looks for in createMethodServices and beginMethod.
    DDLong run(Id m, bool suppressAbort = false) const {
        CDDMethod object(def(m));
        host().transcript.clear();
        return ac().executeMethod(3, &object, 7, suppressAbort);
    }
    // Every value is read first, in the procedure's order; the puts follow, then the save.
    Calls expected(Procedure p, const Puts& puts) const {
        // All reads happen even when nothing is put afterwards; a restore with channel 0 still
        // reads the channel and all three stores.
        const std::vector<Field> reads =
            p == Procedure::Save    ? std::vector<Field>{&TotalizerIds::channel_new, &TotalizerIds::unit_tot}
            : p == Procedure::Restore ? std::vector<Field>{&TotalizerIds::channel_new, &TotalizerIds::local_unit_volflow,
                                                           &TotalizerIds::local_unit_massflow,
                                                           &TotalizerIds::local_unit_ref_volflow}
                                      : std::vector<Field>{&TotalizerIds::local_channel_new, &TotalizerIds::channel_new,
                                                           &TotalizerIds::local_unit_massflow,
                                                           &TotalizerIds::local_unit_volflow, &TotalizerIds::unit_tot};
        Calls calls = {{"createMethodServices", "3"}, {"beginMethod", nameOf(method(p)) + " context=3 argument=7"}};
        for (Field f : reads) calls.push_back({"getLongValue", nameOf(id().*f)});
        for (const auto& [f, value] : puts) calls.push_back({"putLongValue", nameOf(id().*f) + "=" + std::to_string(value)});
        // saveValues and an endMethod of 0 close every run, including runs with no puts.
        calls.push_back({"saveValues", ""});
        calls.push_back({"endMethod", "0"});
        return calls;
    }
    // Gives -1 when the host holds no value for the item.
    int stored(Field f) const { return host().storedValue(nameOf(id().*f)).value_or(CDDCommonVariant(-1)).getInt(); }
};

TEST_P(UnitProcedures, EachProcedureMovesUnitsBetweenTheTotalizerAndItsStores) {
    constexpr Field kUnit = &TotalizerIds::unit_tot, kMass = &TotalizerIds::local_unit_massflow,
                    kVolume = &TotalizerIds::local_unit_volflow, kCorrected = &TotalizerIds::local_unit_ref_volflow,
                    kRemembered = &TotalizerIds::local_channel_new;
    constexpr auto kSave = Procedure::Save, kRestore = Procedure::Restore, kExchange = Procedure::SaveAndRestore;
    // Save puts the unit into the store of the current channel (273 volume, 277 mass, 398
    // corrected) and ignores 0 and reported channels. Restore loads the unit from that store. The
    // exchange handles only a changed channel: it remembers the new channel and, for 273 or 277,
    // saves the shown unit into the other quantity's store and loads the new quantity's unit.
    // Traced for mass to volume: remembered 277 becomes 273, unit 1088 goes to the mass store, and
    // 1038 is loaded.
    const UnitCase cases[] = {
        {"save under volume flow", kSave, {.channel = 273, .unit = 1036}, {{kVolume, 1036}}},
        {"save under mass flow", kSave, {.channel = 277, .unit = 1088}, {{kMass, 1088}}},
        {"save under corrected volume flow", kSave, {.channel = 398, .unit = 1522}, {{kCorrected, 1522}}},
        {"save with the channel off", kSave, {.channel = 0, .unit = 1036}, {}},
        {"save on a reported channel", kSave, {.channel = 1164, .unit = 1036}, {}},
        {"restore volume flow", kRestore, {.channel = 273, .unit = 1, .mass = 1089, .volume = 1038, .corrected = 1523},
         {{kUnit, 1038}}},
        {"restore mass flow", kRestore, {.channel = 277, .unit = 1, .mass = 1089, .volume = 1038, .corrected = 1523},
         {{kUnit, 1089}}},
        {"restore corrected volume flow", kRestore,
         {.channel = 398, .unit = 1, .mass = 1089, .volume = 1038, .corrected = 1523}, {{kUnit, 1523}}},
        {"restore with nothing stored", kRestore, {.channel = 273, .unit = 1}, {{kUnit, 1034}}},
        {"restore with the channel off", kRestore, {.channel = 0, .unit = 1}, {}},
        {"first exchange to volume flow", kExchange, {.channel = 273, .unit = 1088},
         {{kRemembered, 273}, {kMass, 1088}, {kUnit, 1034}}},
        {"first exchange to mass flow", kExchange, {.channel = 277, .unit = 1036},
         {{kRemembered, 277}, {kVolume, 1036}, {kUnit, 1092}}},
        {"exchange from mass to volume flow", kExchange,
         {.channel = 273, .unit = 1088, .remembered = 277, .mass = 1089, .volume = 1038},
         {{kRemembered, 273}, {kMass, 1088}, {kUnit, 1038}}},
        // The store taking the unit shown follows the new channel, whatever the old one was.
        {"exchange from corrected volume to volume flow", kExchange,
         {.channel = 273, .unit = 1522, .remembered = 398, .mass = 1089, .volume = 1038},
         {{kRemembered, 273}, {kMass, 1522}, {kUnit, 1038}}},
        {"exchange to corrected volume flow only remembers", kExchange,
         {.channel = 398, .unit = 1036, .remembered = 273}, {{kRemembered, 398}}},
        {"exchange to off only remembers", kExchange, {.channel = 0, .unit = 1036, .remembered = 277},
         {{kRemembered, 0}}},
        {"exchange without a change", kExchange, {.channel = 277, .unit = 1036, .remembered = 277}, {}},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.what);
        setStart(c.start);
        EXPECT_EQ(run(method(c.procedure)), 0);
        EXPECT_EQ(host().transcript, expected(c.procedure, c.puts));
        // The flags are catalogue items only.
        for (Field flag : {&TotalizerIds::local_volflow_flag, &TotalizerIds::local_ref_volflow_flag,
                           &TotalizerIds::local_massflow_flag})
            EXPECT_EQ(host().storedValue(nameOf(id().*flag)), std::nullopt);
    }
}

// Saving 1524 under 398 and then 1088 under 277 fills two different stores, so restoring under 398
// gets 1524 back while the mass store keeps 1088.
TEST_P(UnitProcedures, ACorrectedVolumeUnitSavedIsRestoredLater) {
    setStart({.channel = 398, .unit = 1524});
    run(id().save_units);
    set(id().channel_new, 277);
    set(id().unit_tot, 1088);
    run(id().save_units);
    set(id().channel_new, 398);
    run(id().restore_units);
    EXPECT_EQ(stored(&TotalizerIds::unit_tot), 1524);
    EXPECT_EQ(stored(&TotalizerIds::local_unit_massflow), 1088);
}

TEST_P(UnitProcedures, NoProcedureChecksForAnAbortOrShowsAnything) {
    for (Procedure p : {Procedure::Save, Procedure::Restore, Procedure::SaveAndRestore}) {
        SCOPED_TRACE(nameOf(method(p)));
        setStart({.channel = 273, .unit = 1036, .remembered = 277});
        host().script.abortAtCheck = 1;
        EXPECT_EQ(run(method(p)), 0);
        host().script.abortAtCheck = 0;
        for (const char* op : {"isAbortPending", "setMethodLocals", "displayMessage", "putMethodResult"})
            EXPECT_TRUE(callsOf(op).empty()) << op;
    }
}

TEST_P(UnitProcedures, SaveAndRestoreServeOfflineTheExchangeOnline) {
    for (Procedure p : {Procedure::Save, Procedure::Restore, Procedure::SaveAndRestore}) {
        SCOPED_TRACE(nameOf(method(p)));
        auto m = calc<CDDMethod>(method(p));
        // Only the exchange is online; save and restore are offline.
        EXPECT_EQ(m->access(), p == Procedure::SaveAndRestore ? ddAccessTypeOnline : ddAccessTypeOffline);
        EXPECT_EQ(m->label(), CStrPP(""));
        EXPECT_TRUE(m->getClass()->getBit(ddMethodClass14));
        EXPECT_EQ(m->validity(), true);
    }
}

// Both suites run once per row in kInstances, with test names made by instanceName.
INSTANTIATE_TEST_SUITE_P(EachTotalizer, ChannelTest, ::testing::ValuesIn(kInstances), testsupport::instanceName);
INSTANTIATE_TEST_SUITE_P(EachTotalizer, UnitProcedures, ::testing::ValuesIn(kInstances), testsupport::instanceName);

TEST(TotalizerChannelRows, OrdinalNamesFollowTheBlockNumber) {
    using dtm::items::totalizer::idsFit;
    // A copy, so the changes below never touch kTotalizer3 itself.
    Totalizer row = dtm::items::totalizer::kTotalizer3;
    EXPECT_TRUE(idsFit(row));
    row.id.save_units = Id::method_save_tot3_units;  // the ordinal of block 4, not 3
    EXPECT_FALSE(idsFit(row));
    // Restoring the copy first means the second check fails only because of the swapped store id.
    row = dtm::items::totalizer::kTotalizer3;
    row.id.local_unit_volflow = Id::local_tot2_unit_massflow;  // right ordinal, wrong store
    EXPECT_FALSE(idsFit(row));
}

}  // namespace
}  // namespace totalizer_channel_test
