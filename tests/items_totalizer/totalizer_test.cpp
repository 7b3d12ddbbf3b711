// The totalizer blocks, calculated through the frame against the reference host: every instance
// row of the family is run through the same cases.
#include <algorithm>
#include <bit>

#include <map>

#include "built_module.h"
#include "instance_names.h"
#include "command_shape.h"
#include "items/totalizer/totalizer.h"
#include "pa_device.h"

namespace totalizer_test {
namespace {

using dtm::Id;
using dtm::items::totalizer::Totalizer;
using dtm::items::totalizer::TotalizerIds;
using refhost::Call;
using testsupport::Calls;
using testsupport::names;
using testsupport::nameOf;
using testsupport::readsOf;
using testsupport::enumValues;
using Kind = CDDCommonVariant::Kind;

// The three instance rows that every parameterised suite below runs over. Each row holds the
// block's ids and its own constants: title, number, block number and US ton unit code.
const Totalizer* const kInstances[] = {&dtm::items::totalizer::kTotalizer2, &dtm::items::totalizer::kTotalizer3,
                                       &dtm::items::totalizer::kTotalizer4};

// Fixture for one totalizer row. GetParam() selects the row and id() its ids, so one test body
// checks every block of the family.
class TotalizerTest : public testsupport::SharedModuleTest<>, public ::testing::WithParamInterface<const Totalizer*> {
protected:
    // The context is passed on to the host reads; calculating total_value with 4, for example,
    // reads the target mode with context 4.
    static std::unique_ptr<CDDVariable> variable(Id id, DDLong context = 0) { return calc<CDDVariable>(id, context); }
    const TotalizerIds& id() const { return GetParam()->id; }

    // A missing list yields the single name "(no list)", so an absent list and an empty one
    // compare differently.
    static std::vector<std::string> postEdit(const CDDVariable& v) {
        const CDDDefinitionList* list = v.actions(CDDVariable::PostEdit);
        return list ? names(list->items()) : std::vector<std::string>{"(no list)"};
    }
    // A handling that is not given counts as false, here and in readable().
    static bool writable(const CDDVariable& v) { return v.handling(ddVariableHandlingTypeWrite).value_or(false); }
    static bool readable(const CDDVariable& v) { return v.handling(ddVariableHandlingTypeRead).value_or(false); }

    // Reinterprets the id record as an array of kIdCount ids. std::bit_cast compiles only if
    // TotalizerIds has exactly that size, and the result holds every member: variables, menus,
    // commands and methods.
    static std::vector<Id> allIds(const TotalizerIds& ids) {
        const auto all = std::bit_cast<std::array<Id, dtm::items::totalizer::kIdCount>>(ids);
        return {all.begin(), all.end()};
    }
    // The block's own variables: those whose id lies in the block's group.
    std::vector<Id> ownVariables() const {
        std::vector<Id> out;
        // Keeps the ids of kind Variable whose number lies between the collection's and the last
        // alarm read command's, both ends included.
        for (Id i : allIds(id()))
            if (dtm::itemKind(num(i)) == dtm::ItemKind::Variable && num(i) >= num(id().collection) &&
                num(i) <= num(id().read_lo_lo_alm))
                out.push_back(i);
        return out;
    }
};

// ---- The total and its status follow the target mode and the quality ----

struct ModeCase {
    // Written to the target mode before each case; 16 is the only manual code in the table.
    CDDCommonVariant targetMode;
    // Whether the total, its quality and its limit must be writable, and whether the quality list
    // is the shorter one.
    bool manual;
};

TEST_P(TotalizerTest, TotalAndStatusAreWrittenOnlyInManual) {
    // The double 16.0 behaves like the integer 16, so the mode is compared by value and not by the
    // variant's kind.
    const ModeCase cases[] = {{16, true}, {8, false}, {128, false}, {0, false}, {CDDCommonVariant(16.0), true}};
    const std::vector<std::string> statusLimitProcedure = {"method_set_status_limit_1"};
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.targetMode.getString().str());
        set(id().target_mode, c.targetMode);
        set(id().total_status_quality, 33);

        // With context 4 the total reads nothing but the target mode, once.
        auto value = variable(id().total_value, 4);
        EXPECT_EQ(host().transcript, readsOf({id().target_mode}, 4));
        EXPECT_EQ(writable(*value), c.manual);
        EXPECT_TRUE(readable(*value));
        EXPECT_EQ(value->actions(CDDVariable::PostEdit), nullptr);

        auto quality = variable(id().total_status_quality, 4);
        // At this point the transcript holds three reads of the target mode, each with context 4.
        EXPECT_EQ(host().transcript, readsOf({id().target_mode, id().target_mode, id().target_mode}, 4));
        EXPECT_EQ(writable(*quality), c.manual);
        // Manual mode offers two quality codes fewer: 25 go down to 23.
        EXPECT_EQ(enumValues(*quality).size(), c.manual ? 23u : 25u);
        // In manual mode the quality and the limit both get the one status-limit method as their
        // post-edit action. Otherwise the list exists but is empty, whereas total_value has no
        // list at all.
        EXPECT_EQ(postEdit(*quality), c.manual ? statusLimitProcedure : std::vector<std::string>{});
        // The default stays 19 in every mode.
        EXPECT_EQ(quality->getTypeInfo()->defaultValue()->getInt(), 19);

        auto limit = variable(id().total_status_limit, 4);
        EXPECT_EQ(writable(*limit), c.manual);
        EXPECT_EQ(postEdit(*limit), c.manual ? statusLimitProcedure : std::vector<std::string>{});
    }
}

// Builds the quality list in manual mode (16) and in automatic mode (8). The manual list must be
// the automatic one with exactly codes 2 and 5 removed, and the order kept.
TEST_P(TotalizerTest, ManualQualityListLacksOnlyTheCodesTheDeviceReports) {
    set(id().target_mode, 16);
    const std::vector<DDLong> manual = enumValues(*variable(id().total_status_quality));
    set(id().target_mode, 8);
    std::vector<DDLong> automatic = enumValues(*variable(id().total_status_quality));
    // 25 codes: 32 to 41 without 39, then 16 to 23, then 0 to 7.
    EXPECT_EQ(automatic, (std::vector<DDLong>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1,
                                              2, 3, 4, 5, 6, 7}));
    // std::erase removes every occurrence. Because the list holds each code once, the equality
    // shows that nothing else is missing.
    std::erase(automatic, 2);
    std::erase(automatic, 5);
    EXPECT_EQ(manual, automatic);
}

struct QualityCase {
    // Quality code written before the limit is calculated.
    int quality;
    // The limit codes expected, in order.
    std::vector<DDLong> limits;
    // How many reads of the quality precede the two target mode reads.
    int qualityReads;
};

TEST_P(TotalizerTest, LimitCodesFollowTheQuality) {
    // 32 and 48 narrow the limit list to 0 and 3; 32 needs one quality read and all the others
    // need two. Quality 33, 0 and 19 leave all four limit codes.
    const QualityCase cases[] = {
        {32, {0, 3}, 1}, {48, {0, 3}, 2}, {33, {0, 1, 2, 3}, 2}, {0, {0, 1, 2, 3}, 2}, {19, {0, 1, 2, 3}, 2}};
    set(id().target_mode, 8);
    for (const QualityCase& c : cases) {
        SCOPED_TRACE(c.quality);
        set(id().total_status_quality, c.quality);
        auto limit = variable(id().total_status_limit);
        EXPECT_EQ(enumValues(*limit), c.limits);
        // The default limit is 3 for every quality.
        EXPECT_EQ(limit->getTypeInfo()->defaultValue()->getInt(), 3);
        // For 32, for example, the expected transcript is quality, target_mode, target_mode.
        std::vector<Id> reads(c.qualityReads, id().total_status_quality);
        reads.insert(reads.end(), {id().target_mode, id().target_mode});
        EXPECT_EQ(host().transcript, readsOf(reads));
    }
}

// ---- The unit list follows the channel ----

struct ChannelCase {
    // Value written to channel_new.
    int channel;
    // Number of unit codes expected.
    std::size_t units;
    // How many times calculating the unit reads channel_new.
    int reads;
    // First and last code, checked only when the list is not empty.
    DDLong first, last;
};

TEST_P(TotalizerTest, UnitListFollowsTheChannel) {
    // The US ton code differs between rows, so it is taken from the row.
    const DDLong usTon = GetParam()->usTonCode;
    // 0 (channel off) gives 31 units after six reads. 277, 273 and 398 give 6, 21 and 4 units
    // after five reads. 281 gives an empty list, still after six reads.
    const ChannelCase cases[] = {
        {0, 31, 6, 1089, 1053}, {277, 6, 5, 1089, usTon}, {273, 21, 5, 1036, 33546}, {398, 4, 5, 1531, 1053},
        {281, 0, 6, 0, 0},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.channel);
        set(id().channel_new, c.channel);
        auto unit = variable(id().unit_tot, 9);
        const std::vector<DDLong> units = enumValues(*unit);
        ASSERT_EQ(units.size(), c.units);
        if (!units.empty()) {
            EXPECT_EQ(units.front(), c.first);
            EXPECT_EQ(units.back(), c.last);
        }
        // Every read of channel_new carries the context 9 that the unit was calculated with.
        EXPECT_EQ(host().transcript, readsOf(std::vector<Id>(c.reads, id().channel_new), 9));
        // The default stays 1034 and the unit stays writable, even when the list is empty.
        EXPECT_EQ(unit->getTypeInfo()->defaultValue()->getInt(), 1034);
        EXPECT_TRUE(writable(*unit));
    }
    // With the channel off, the mass units come first, then volume, then corrected volume.
    set(id().channel_new, 0);
    const std::vector<DDLong> all = enumValues(*variable(id().unit_tot));
    // Elements 4 to 7, taken from begin()+4 up to but not including begin()+8, are four codes; one
    // of them is the row's US ton code.
    EXPECT_EQ(std::vector<DDLong>(all.begin() + 4, all.begin() + 8), (std::vector<DDLong>{1094, usTon, 1036, 1035}));
    EXPECT_EQ(std::vector<DDLong>(all.end() - 5, all.end()), (std::vector<DDLong>{33546, 1531, 1521, 1526, 1053}));
}

// The relation's unit is unit_tot. Its reread list holds the total, the preset, the four limits
// and the hysteresis. It is built without calling the host.
TEST_P(TotalizerTest, UnitRelationNamesTheValuesInTheTotalizerUnit) {
    auto relation = calc<CDDUnit>(id().unit_relation);
    ASSERT_TRUE(relation->unit().has_value());
    EXPECT_EQ(relation->unit()->getID(), num(id().unit_tot));
    ASSERT_NE(relation->getReread(), nullptr);
    EXPECT_EQ(names(relation->getReread()->items()),
              (std::vector<std::string>{nameOf(id().total_value), nameOf(id().preset_tot), nameOf(id().lo_lo_lim),
                                        nameOf(id().lo_lim), nameOf(id().hi_lim), nameOf(id().hi_hi_lim),
                                        nameOf(id().alarm_hys)}));
    EXPECT_TRUE(host().transcript.empty());
}

// ---- Every variable of the block ----

TEST_P(TotalizerTest, TypesClassesAndHandlingOfEveryVariable) {
    set(id().target_mode, 8);
    const std::vector<Id> ids = ownVariables();
    // The block's group holds 56 variables.
    ASSERT_EQ(ids.size(), 56u);
    // Built with another type than registered: the header's profiles and tag, and of the alarm
    // records the state, the time stamp and (where registered as unsigned) the value.
    const std::pair<Id, enumDDVariableType> rebuilt[] = {
        {id().blk_profile, ddVariableTypeEnumerated}, {id().blk_profile_rev, ddVariableTypeEnumerated},
        {id().tag_desc, ddVariableTypeString},
        {id().hi_hi_alm_state, ddVariableTypeEnumerated}, {id().hi_alm_state, ddVariableTypeEnumerated},
        {id().lo_alm_state, ddVariableTypeEnumerated}, {id().lo_lo_alm_state, ddVariableTypeEnumerated},
        {id().hi_hi_alm_time_stamp, ddVariableTypeTimeStamp}, {id().hi_alm_time_stamp, ddVariableTypeTimeStamp},
        {id().lo_alm_time_stamp, ddVariableTypeTimeStamp}, {id().lo_lo_alm_time_stamp, ddVariableTypeTimeStamp},
        {id().hi_hi_alm_value, ddVariableTypeFloat}, {id().hi_alm_value, ddVariableTypeFloat},
        {id().lo_alm_value, ddVariableTypeFloat}, {id().lo_lo_alm_value, ddVariableTypeFloat},
    };
    // The thirteen variables writable with target mode 8. The total, its quality and its limit
    // stay read-only here because the mode is not manual.
    const Id writableIds[] = {id().tag_desc, id().strategy, id().alert_key, id().target_mode, id().batch_id,
                              id().batch_unit, id().batch_operation, id().batch_phase, id().unit_tot, id().set_tot,
                              id().mode_tot, id().fail_tot, id().preset_tot};
    for (Id i : ids) {
        SCOPED_TRACE(nameOf(i));
        auto var = variable(i);
        ASSERT_TRUE(var->getAttributesAvailable());
        const dtm::ItemRow& row = dtm::itemRow(i);
        // An id found in rebuilt expects the rebuilt type; any other id expects the type its row
        // registers.
        auto built = std::find_if(std::begin(rebuilt), std::end(rebuilt), [&](const auto& r) { return r.first == i; });
        EXPECT_EQ(var->getTypeInfo()->getCode(), built == std::end(rebuilt) ? row.registeredType : built->second);
        // The class bits must be exactly the registered mask.
        EXPECT_EQ(var->classBits().mask(), row.classMask);
        EXPECT_TRUE(var->label().has_value());
        EXPECT_TRUE(readable(*var));
        // Each id appears at most once in writableIds, so a count of 1 means writable and 0 means
        // read-only.
        EXPECT_EQ(writable(*var), std::ranges::count(writableIds, i) == 1);
    }
}

struct DefaultCase {
    // Member pointer into TotalizerIds, so one table serves every row through id().*field.
    Id TotalizerIds::*field;
    Kind kind;  // Empty: no default
    // Compared through getDouble for both Int and Double kinds.
    double value = 0;
};

// For example, blk_profile_rev must default to the integer 768 and total_value to the double 0.0.
// The kind is checked on its own because getDouble alone cannot tell the two apart.
TEST_P(TotalizerTest, DefaultsKeepTheKindOfTheirLiteral) {
    const DefaultCase cases[] = {
        {&TotalizerIds::blk_object, Kind::Empty},          {&TotalizerIds::blk_profile, Kind::Empty},
        {&TotalizerIds::blk_profile_rev, Kind::Int, 768},  {&TotalizerIds::st_rev, Kind::Int, 0},
        {&TotalizerIds::tag_desc, Kind::Empty},            {&TotalizerIds::alert_key, Kind::Int, 0},
        {&TotalizerIds::target_mode, Kind::Int, 8},        {&TotalizerIds::permitted_mode, Kind::Int, 8},
        {&TotalizerIds::normal_mode, Kind::Int, 8},        {&TotalizerIds::current_state_alarm_sum, Kind::Empty},
        {&TotalizerIds::batch_id, Kind::Int, 0},           {&TotalizerIds::total_value, Kind::Double, 0.0},
        {&TotalizerIds::set_tot, Kind::Int, 0},            {&TotalizerIds::mode_tot, Kind::Empty},
        {&TotalizerIds::fail_tot, Kind::Int, 0},           {&TotalizerIds::preset_tot, Kind::Double, 0.0},
        {&TotalizerIds::hi_alm_state, Kind::Int, 0},       {&TotalizerIds::hi_alm_value, Kind::Empty},
    };
    for (const DefaultCase& c : cases) {
        const Id i = id().*c.field;
        SCOPED_TRACE(nameOf(i));
        auto var = variable(i);
        const std::optional<CDDCommonVariant>& value = var->getTypeInfo()->defaultValue();
        if (c.kind == Kind::Empty) {
            EXPECT_FALSE(value.has_value());
            continue;
        }
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->kind(), c.kind);
        // getDouble lets an Int default such as 768 compare equal to 768.0.
        EXPECT_EQ(value->getDouble(), c.value);
    }
}

// Plain and bit enumeration maxima per variable. A maximum of 0 is expected for blk_profile_rev,
// target_mode and permitted_mode.
TEST_P(TotalizerTest, EnumerationIndexesAreThoseTheDeviceDescriptionGives) {
    EXPECT_EQ(variable(id().blk_profile)->getTypeInfo()->maxEnumIndex(), 16514);
    EXPECT_EQ(variable(id().blk_profile_rev)->getTypeInfo()->maxEnumIndex(), 0);
    EXPECT_EQ(variable(id().target_mode)->getTypeInfo()->maxEnumIndex(), 0);
    EXPECT_EQ(variable(id().mode_tot)->getTypeInfo()->maxEnumIndex(), 3);
    EXPECT_EQ(variable(id().permitted_mode)->getTypeInfo()->maxBitEnumIndex(), 0);
    auto sum = variable(id().unreported_state_alarm_sum);
    EXPECT_EQ(sum->getTypeInfo()->maxBitEnumIndex(), 32768);
    std::vector<DDLong> bits;
    // Collects the bit values in the order the type lists them; five single bits are expected.
    for (const CDDBitEnumerator& b : sum->getTypeInfo()->bitEnumerators().items()) bits.push_back(b.getValue());
    EXPECT_EQ(bits, (std::vector<DDLong>{512, 1024, 2048, 4096, 32768}));
    EXPECT_EQ(enumValues(*variable(id().lo_lo_alm_state)), (std::vector<DDLong>{0, 1}));
}

TEST_P(TotalizerTest, TheSecondAndThirdTotalizersBuildTheirBlockItems) {
    // Rows whose blockNumber is 0 are skipped.
    if (GetParam()->blockNumber == 0) GTEST_SKIP() << "the block item of the first totalizer is built elsewhere";
    // The block is built directly from its definition with kind 0, not through calc().
    auto block = std::make_unique<CDDBlock>(def(id().block), ddBlockKind0);
    // Cleared after construction, so the check below covers only the calls made by
    // calculateAttributes, and it must make none.
    host().transcript.clear();
    ac().calculateAttributes(0, block.get());
    ASSERT_TRUE(block->getAttributesAvailable());
    EXPECT_EQ(block->blockType(), 2);
    // The block number is the row's number plus 5, so a row with number 2 would give 7.
    EXPECT_EQ(block->number(), GetParam()->number + 5);
    EXPECT_EQ(block->blockKind(), ddBlockKind0);
    EXPECT_TRUE(host().transcript.empty());
}

// ---- Views ----

struct EntryView {
    std::string item;
    // The menu item's read-only qualification bit.
    bool readOnly;
    bool operator==(const EntryView&) const = default;
};

class TotalizerViews : public TotalizerTest {
protected:
    // Each entry becomes the name of its definition, or "(none)" when it has none, together with
    // its read-only bit.
    static std::vector<EntryView> entries(const CDDMenu& menu) {
        std::vector<EntryView> out;
        for (const CDDMenuItem& e : menu.getMenuItems()->items())
            out.push_back({e.definition() ? e.definition()->getName().str() : "(none)",
                           e.qualification().getBit(ddMenuItemQualificationTypeReadOnly)});
        return out;
    }
};

TEST_P(TotalizerViews, ResetPageListsTheProceduresBesideWhatTheyChange) {
    auto page = calc<CDDMenu>(id().Page_reset);
    EXPECT_EQ(page->access(), ddAccessTypeOnline);
    // The page label is the row's title.
    EXPECT_EQ(page->label()->str(), GetParam()->title);
    // Only the preset and the two procedures are editable; the other values on the page are
    // read-only.
    EXPECT_EQ(entries(*page), (std::vector<EntryView>{{nameOf(id().total_value), true},
                                                      {nameOf(id().preset_tot), false},
                                                      {nameOf(id().total_status_quality), true},
                                                      {nameOf(id().total_status_limit), true},
                                                      {nameOf(id().mode_tot), true},
                                                      {nameOf(id().channel), true},
                                                      {nameOf(id().reset_totalizer), false},
                                                      {nameOf(id().preset_totalizer), false}}));
    EXPECT_TRUE(host().transcript.empty());
}

TEST_P(TotalizerViews, OnlinePagesAndDialogsAreOnlineAndTheRestOffline) {
    // The ten menus expected to be online; every other menu of the group must come out offline.
    const Id online[] = {id().Page_diagnosis, id().OnlineWindow_S_alarm, id().Page_alarm_hi_hi_alm,
                         id().Page_alarm_hi_alm, id().Page_alarm_lo_alm, id().Page_alarm_lo_lo_alm,
                         id().Page_alarm_sum, id().Page_reset, id().OnlineDialog_simulation, id().OnlineDialog_reset};
    for (Id i : allIds(id())) {
        // Only menus are calculated, and Page_alarm_overview is left out of the check.
        if (dtm::itemKind(num(i)) != dtm::ItemKind::Menu || i == id().Page_alarm_overview) continue;
        SCOPED_TRACE(nameOf(i));
        auto menu = calc<CDDMenu>(i);
        EXPECT_EQ(menu->access(), std::ranges::count(online, i) ? ddAccessTypeOnline : ddAccessTypeOffline);
        // Each checked menu has at least one entry and no help text.
        EXPECT_FALSE(menu->getMenuItems()->items().empty());
        EXPECT_FALSE(menu->help().has_value());
    }
}

TEST_P(TotalizerViews, TheOutputGroupShowsTheAlarmSumAsTheShortCollectionDescribesIt) {
    // The host's copy of the short collection, as it holds it.
    CDDCollection collection(def(id().collection_short));
    // The member is named alarm_sum, points at the current alarm sum, carries an English and
    // German description only, and has an empty help.
    CDDMember member(CStrPP("alarm_sum"));
    member.putDefinition(def(id().current_state_alarm_sum));
    member.putDescription(CStrPP("Alarm Summary  |de|Summenalarm"));
    member.putHelp(CStrPP(""));
    collection.getMemberSet()->Add(member);
    // Stored in the host so that the module fetches the member from there.
    host().putCollectionObject(collection);

    // Calculated with context 5; the alarm sum is the fourth entry, at index 3.
    auto group = calc<CDDMenu>(id().Group_display_out, 5);
    const auto& items = group->getMenuItems()->items();
    ASSERT_EQ(items.size(), 4u);
    const CDDMenuItem& entry = items[3];
    ASSERT_TRUE(entry.definition().has_value());
    EXPECT_EQ(entry.definition()->getID(), num(id().current_state_alarm_sum));
    // The description is the host's two-language text, not the five-language text the module's own
    // collection gives in the next test.
    EXPECT_EQ(entry.description()->str(), "Alarm Summary  |de|Summenalarm");
    EXPECT_EQ(entry.help()->str(), "");
    EXPECT_FALSE(entry.qualification().getBit(ddMenuItemQualificationTypeReadOnly));
    const std::string collectionName = nameOf(id().collection_short);
    // Container and collection object, then container and the member looked up as
    // "collection.alarm_sum", then container and the collection object again.
    EXPECT_EQ(host().transcript, (Calls{{"getDefinitionContainer", ""},
                                        {"getCollectionObject", collectionName},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionMember", collectionName + ".alarm_sum"},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionObject", collectionName}}));
}

struct MemberView {
    // Member name, name of its item, description and help.
    std::string name, item, description, help;
    bool operator==(const MemberView&) const = default;
};

TEST_P(TotalizerViews, CollectionsNameTheirMembersWithoutHelp) {
    // Calculates a collection, checks that it has an empty label and made no host calls, and
    // returns its members in order.
    const auto members = [](Id collection) {
        auto c = calc<CDDCollection>(collection);
        EXPECT_EQ(c->label()->str(), "");
        std::vector<MemberView> out;
        for (const CDDMember& m : c->memberSet()->items())
            out.push_back({m.getName().str(), m.getDefinition().getName().str(), m.getDescription().str(),
                           m.getHelp().str()});
        EXPECT_TRUE(host().transcript.empty());
        return out;
    };
    const std::string title(GetParam()->title);
    // Both members of the main collection take the row's title as their description.
    EXPECT_EQ(members(id().collection), (std::vector<MemberView>{{"actual_mode", nameOf(id().actual_mode), title, ""},
                                                                 {"out", nameOf(id().total_value), title, ""}}));
    const std::vector<MemberView> blank = members(id().collection_blank);
    ASSERT_EQ(blank.size(), 10u);
    // The second blank member is "out", with the five-language output value description.
    EXPECT_EQ(blank[1], (MemberView{"out", nameOf(id().total_value),
                                    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida", ""}));
    EXPECT_EQ(blank[8].name, "hi_alm_value");
    EXPECT_EQ(blank[8].item, nameOf(id().hi_alm_value));
    // Two blanks inside the Italian part.
    EXPECT_NE(blank[8].description.find("|it|Valore di uscita superiore  avviso  |es|"), std::string::npos);
    // Order: mode, out, the four alarm states from lo_lo to hi_hi, then the four alarm values in
    // the same order.
    std::vector<std::string> names;
    for (const MemberView& m : blank) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"actual_mode", "out", "lo_lo_alm_state", "lo_alm_state", "hi_alm_state",
                                               "hi_hi_alm_state", "lo_lo_alm_value", "lo_alm_value", "hi_alm_value",
                                               "hi_hi_alm_value"}));
}

TEST_P(TotalizerViews, TheOutputGroupTakesTheAlarmSumFromTheBlocksOwnShortCollection) {
    // The host holds the short collection as the module calculates it.
    host().putCollectionObject(*calc<CDDCollection>(id().collection_short));
    auto group = calc<CDDMenu>(id().Group_display_out);
    const CDDMenuItem& entry = group->getMenuItems()->items().at(3);
    EXPECT_EQ(entry.definition()->getID(), num(id().current_state_alarm_sum));
    EXPECT_EQ(entry.description()->str(),
              "Alarm Summary  |de|Summenalarm  |fr|Alarme group\xE9" "e  |it|Allarme cumulativo  |es|Alarma agrupada");
    EXPECT_EQ(entry.help()->str(), "");
}

TEST_P(TotalizerViews, OnlyTheFirstTotalizerHasTheRefreshRelation) {
    // A row without the relation holds the empty Id, and then CR_1940_Tot2 must not appear
    // anywhere among its ids.
    if (id().refresh == Id{}) {
        EXPECT_EQ(std::ranges::count(allIds(id()), Id::CR_1940_Tot2), 0);
        return;
    }
    auto refresh = calc<CDDRefresh>(id().refresh);
    ASSERT_TRUE(refresh->getAttributesAvailable());
    // The relation rereads unit_tot when channel_new changes, which matches the unit list
    // following the channel above.
    EXPECT_EQ(names(refresh->getReread()->items()), std::vector<std::string>{nameOf(id().unit_tot)});
    EXPECT_EQ(names(refresh->getChanged()->items()), std::vector<std::string>{nameOf(id().channel_new)});
    EXPECT_TRUE(host().transcript.empty());
}

TEST_P(TotalizerViews, AlarmPagesShowTheLimitReadOnlyAndNoTimeStamp) {
    auto page = calc<CDDMenu>(id().Page_alarm_lo_alm);
    // The alarm page lists no time stamp, and only the limit is read-only.
    EXPECT_EQ(entries(*page), (std::vector<EntryView>{{nameOf(id().lo_alm_unacknowledged), false},
                                                      {nameOf(id().lo_alm_state), false},
                                                      {nameOf(id().lo_alm_subcode), false},
                                                      {nameOf(id().lo_lim), true},
                                                      {nameOf(id().lo_alm_value), false}}));
}

// ---- Reset and preset ----

class TotalizerProcedures : public TotalizerTest {
protected:
    // Each test builds a module of its own: what one run stores must not reach the next test.
    static void SetUpTestSuite() {}
    // Runs the suite-level setup before every test, so each test gets a fresh module. The empty
    // SetUpTestSuite above hides the shared one, so it does not also run once for the suite.
    void SetUp() override { SharedModuleTest::SetUpTestSuite(); }

    // Runs the method with context 3 and argument 7, the values framed() expects in beginMethod;
    // suppressAbort is passed through.
    DDLong run(Id method, bool suppressAbort = false) {
        CDDMethod m(def(method));
        return ac().executeMethod(3, &m, 7, suppressAbort);
    }

    // The statements of one run, up to the tail.
    Calls statements(std::string_view message, int command) const {
        // The method's locals as the host receives them: the message and iLen=250. They are set
        // twice in each run.
        const std::string locals = "sz=\"" + std::string(message) + "\" iLen=250";
        const std::string control = nameOf(id().set_tot);
        const std::string write = nameOf(id().write_set_tot);
        // Four abort checks fall after the message, after the command write, after the delay and
        // after the zero write. The command goes to set_tot and is sent, then 0 is written and
        // sent, then the values are saved.
        return {{"setMethodLocals", locals},
                {"displayMessage", std::string(message) + " flags=0"},
                {"isAbortPending", "false"},
                {"putIntValue", control + "=" + std::to_string(command)},
                {"sendWriteCommand", write},
                {"isAbortPending", "false"},
                {"setMethodLocals", locals},
                {"delayWithMessage", "1 " + std::string(message) + " flags=0"},
                {"isAbortPending", "false"},
                {"putIntValue", control + "=0"},
                {"sendWriteCommand", write},
                {"isAbortPending", "false"},
                {"saveValues", ""}};
    }
    // Wraps the inner calls in service creation with context 3, beginMethod and endMethod.
    // endMethod reports -2 for an aborted run and 0 otherwise.
    Calls framed(Id method, Calls inner, bool aborted = false) const {
        Calls all = {{"createMethodServices", "3"}, {"beginMethod", nameOf(method) + " context=3 argument=7"}};
        all.insert(all.end(), inner.begin(), inner.end());
        all.push_back({"endMethod", aborted ? "-2" : "0"});
        return all;
    }
};

struct ProcedureCase {
    // Member pointer to the method id, resolved against each row.
    Id TotalizerIds::*method;
    // Value written to set_tot before it is written back to 0.
    int command;
    std::string message;  // as the host receives it, in ISO 8859-1
};

// Reset writes command 1 and preset writes 2. The literals are split after \xFC so that the
// following c is not read as a hex digit.
const ProcedureCase kProcedureCases[] = {
    {&TotalizerIds::reset_totalizer, 1, "Reset|de|R\xFC" "cksetzen|fr|Remise \xE0 z\xE9ro|it|Reset|sp|Reset"},
    {&TotalizerIds::preset_totalizer, 2, "Preset|de|Vorladen|fr|Initialiser|it|Preimposta|sp|Predeterminar"},
};

TEST_P(TotalizerProcedures, SendTheCommandThenTotalizeAgain) {
    for (const ProcedureCase& c : kProcedureCases) {
        const Id method = id().*c.method;
        SCOPED_TRACE(nameOf(method));
        // Cleared so that the second case's transcript does not hold the first case's calls.
        host().transcript.clear();
        EXPECT_EQ(run(method), 0);
        EXPECT_EQ(host().transcript, framed(method, statements(c.message, c.command)));
        // What stays stored in set_tot afterwards is 0, from the second write.
        EXPECT_EQ(host().storedValue(nameOf(id().set_tot))->getInt(), 0);
    }
}

TEST_P(TotalizerProcedures, AnAbortEndsTheRunAtItsCheck) {
    for (const ProcedureCase& c : kProcedureCases) {
        const Id method = id().*c.method;
        // Checks 1 to 4 are the four isAbortPending calls in statements().
        for (int check = 1; check <= 4; ++check) {
            SCOPED_TRACE(nameOf(method) + " check " + std::to_string(check));
            host().transcript.clear();
            // The host answers true at the check with this ordinal.
            host().script.abortAtCheck = check;
            EXPECT_EQ(run(method), -2);
            Calls inner;
            int checks = 0;
            for (const Call& s : statements(c.message, c.command)) {
                // Copies the statements up to that check and ends with it answering true. For
                // check 2: locals, message, check false, command write, send, check true.
                if (s.op == "isAbortPending" && ++checks == check) {
                    inner.push_back({"isAbortPending", "true"});
                    break;
                }
                inner.push_back(s);
            }
            // After the abort come abortMethod 0 and putMethodResult -2; saveValues is never
            // reached.
            inner.insert(inner.end(), {{"abortMethod", "0"}, {"putMethodResult", "-2"}});
            EXPECT_EQ(host().transcript, framed(method, inner, true));
        }
    }
}

TEST_P(TotalizerProcedures, ASuppressedAbortLetsEveryStepRun) {
    // An abort is requested at the first check, but with suppressAbort the run returns 0, performs
    // both writes and the save, and makes no abort calls.
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(id().preset_totalizer, true), 0);
    EXPECT_EQ(callsOf("putIntValue").size(), 2u);
    EXPECT_TRUE(callsOf("abortMethod").empty());
    EXPECT_TRUE(callsOf("putMethodResult").empty());
    EXPECT_EQ(callsOf("saveValues").size(), 1u);
}

TEST_P(TotalizerProcedures, LabelsAndAccess) {
    auto reset = calc<CDDMethod>(id().reset_totalizer);
    // The label's text differs from the method's message: it puts two blanks before each language
    // tag and uses |es| where the message uses |sp|.
    EXPECT_EQ(reset->label()->str(), "Reset  |de|R\xFC" "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset");
    EXPECT_EQ(reset->access(), ddAccessTypeOnline);
    EXPECT_TRUE(reset->classBits().getBit(ddMethodClass14));
    EXPECT_TRUE(reset->validity().value_or(false));
}

// Each suite runs once per row of kInstances, named by instanceName.
INSTANTIATE_TEST_SUITE_P(EachTotalizer, TotalizerTest, ::testing::ValuesIn(kInstances), testsupport::instanceName);
INSTANTIATE_TEST_SUITE_P(EachTotalizer, TotalizerViews, ::testing::ValuesIn(kInstances), testsupport::instanceName);
INSTANTIATE_TEST_SUITE_P(EachTotalizer, TotalizerProcedures, ::testing::ValuesIn(kInstances), testsupport::instanceName);

// ---- Commands ----

using Field = Id TotalizerIds::*;
using Items = std::vector<std::pair<std::string, DDLong>>;

// One parameter of the block: its index, its commands and the variables it carries.
struct Parameter {
    // Parameter index that both commands must address on the block.
    DDLong index;
    // Read command id, which every parameter has.
    Field read;
    Field write;  // nullptr: read only
    // Each carried variable with its mask. Quality 0xFC and limit 0x03 are complementary bit masks
    // that split one status byte between them.
    std::vector<std::pair<Field, DDLong>> items;
};

// clang-format off
const std::vector<Parameter> kParameters = {
    {0, &TotalizerIds::read_blk, nullptr,
     {{&TotalizerIds::blk_reserve, 0}, {&TotalizerIds::blk_object, 0}, {&TotalizerIds::blk_parent_class, 0},
      {&TotalizerIds::blk_class, 0}, {&TotalizerIds::blk_dd_reference, 0}, {&TotalizerIds::blk_dd_rev, 0},
      {&TotalizerIds::blk_profile, 0}, {&TotalizerIds::blk_profile_rev, 0}, {&TotalizerIds::blk_execution_time, 0},
      {&TotalizerIds::blk_num_parameters, 0}, {&TotalizerIds::blk_index_view_1, 0},
      {&TotalizerIds::blk_num_view_lists, 0}}},
    {1, &TotalizerIds::read_st_rev, nullptr, {{&TotalizerIds::st_rev, 0}}},
    {2, &TotalizerIds::read_tag_desc, &TotalizerIds::write_tag_desc, {{&TotalizerIds::tag_desc, 0}}},
    {3, &TotalizerIds::read_strategy, &TotalizerIds::write_strategy, {{&TotalizerIds::strategy, 0}}},
    {4, &TotalizerIds::read_alert_key, &TotalizerIds::write_alert_key, {{&TotalizerIds::alert_key, 0}}},
    {5, &TotalizerIds::read_target_mode, &TotalizerIds::write_target_mode, {{&TotalizerIds::target_mode, 0}}},
    {6, &TotalizerIds::read_mode, nullptr,
     {{&TotalizerIds::actual_mode, 0}, {&TotalizerIds::permitted_mode, 0}, {&TotalizerIds::normal_mode, 0}}},
    {7, &TotalizerIds::read_alarm, nullptr,
     {{&TotalizerIds::current_state_alarm_sum, 0}, {&TotalizerIds::unacknowledged_state_alarm_sum, 0},
      {&TotalizerIds::unreported_state_alarm_sum, 0}, {&TotalizerIds::disabled_state_alarm_sum, 0}}},
    {8, &TotalizerIds::read_batch_information, &TotalizerIds::write_batch_information,
     {{&TotalizerIds::batch_id, 0}, {&TotalizerIds::batch_unit, 0}, {&TotalizerIds::batch_operation, 0},
      {&TotalizerIds::batch_phase, 0}}},
    {10, &TotalizerIds::read_total, &TotalizerIds::write_total,
     {{&TotalizerIds::total_value, 0}, {&TotalizerIds::total_status_quality, 0xFC},
      {&TotalizerIds::total_status_limit, 0x03}}},
    {11, &TotalizerIds::read_unit_tot, &TotalizerIds::write_unit_tot, {{&TotalizerIds::unit_tot, 0}}},
    {12, &TotalizerIds::read_channel, &TotalizerIds::write_channel, {{&TotalizerIds::channel, 0}}},
    {13, &TotalizerIds::read_set_tot, &TotalizerIds::write_set_tot, {{&TotalizerIds::set_tot, 0}}},
    {14, &TotalizerIds::read_mode_tot, &TotalizerIds::write_mode_tot, {{&TotalizerIds::mode_tot, 0}}},
    {15, &TotalizerIds::read_fail_tot, &TotalizerIds::write_fail_tot, {{&TotalizerIds::fail_tot, 0}}},
    {16, &TotalizerIds::read_preset_tot, &TotalizerIds::write_preset_tot, {{&TotalizerIds::preset_tot, 0}}},
    {17, &TotalizerIds::read_alarm_hys, &TotalizerIds::write_alarm_hys, {{&TotalizerIds::alarm_hys, 0}}},
    {18, &TotalizerIds::read_hi_hi_lim, &TotalizerIds::write_hi_hi_lim, {{&TotalizerIds::hi_hi_lim, 0}}},
    {19, &TotalizerIds::read_hi_lim, &TotalizerIds::write_hi_lim, {{&TotalizerIds::hi_lim, 0}}},
    {20, &TotalizerIds::read_lo_lim, &TotalizerIds::write_lo_lim, {{&TotalizerIds::lo_lim, 0}}},
    {21, &TotalizerIds::read_lo_lo_lim, &TotalizerIds::write_lo_lo_lim, {{&TotalizerIds::lo_lo_lim, 0}}},
    {22, &TotalizerIds::read_hi_hi_alm, nullptr,
     {{&TotalizerIds::hi_hi_alm_unacknowledged, 0}, {&TotalizerIds::hi_hi_alm_state, 0},
      {&TotalizerIds::hi_hi_alm_time_stamp, 0}, {&TotalizerIds::hi_hi_alm_subcode, 0},
      {&TotalizerIds::hi_hi_alm_value, 0}}},
    {23, &TotalizerIds::read_hi_alm, nullptr,
     {{&TotalizerIds::hi_alm_unacknowledged, 0}, {&TotalizerIds::hi_alm_state, 0},
      {&TotalizerIds::hi_alm_time_stamp, 0}, {&TotalizerIds::hi_alm_subcode, 0}, {&TotalizerIds::hi_alm_value, 0}}},
    {24, &TotalizerIds::read_lo_alm, nullptr,
     {{&TotalizerIds::lo_alm_unacknowledged, 0}, {&TotalizerIds::lo_alm_state, 0},
      {&TotalizerIds::lo_alm_time_stamp, 0}, {&TotalizerIds::lo_alm_subcode, 0}, {&TotalizerIds::lo_alm_value, 0}}},
    {25, &TotalizerIds::read_lo_lo_alm, nullptr,
     {{&TotalizerIds::lo_lo_alm_unacknowledged, 0}, {&TotalizerIds::lo_lo_alm_state, 0},
      {&TotalizerIds::lo_lo_alm_time_stamp, 0}, {&TotalizerIds::lo_lo_alm_subcode, 0},
      {&TotalizerIds::lo_lo_alm_value, 0}}},
};
// clang-format on

class TotalizerCommands : public TotalizerTest {
protected:
    // Lists each data item of the command's filled list as its name and mask, with -1 for an item
    // without a mask. A command without a filled list yields an empty list.
    static Items carried(const CDDCommand& c) {
        Items out;
        if (const CDDDataItemList* filled = testsupport::filledList(c))
            for (const CDDDataItem& d : filled->items())
                out.emplace_back(d.reference().definition()->getName().str(), d.mask().value_or(-1));
        return out;
    }
    // Resolves the parameter's field pointers against this row, so the names match what the module
    // gives for this block.
    Items expected(const Parameter& p) const {
        Items out;
        for (const auto& [field, mask] : p.items) out.emplace_back(nameOf(id().*field), mask);
        return out;
    }
};

TEST_P(TotalizerCommands, EveryCommandAddressesItsParameterOnTheBlock) {
    std::size_t commands = 0;
    for (const Parameter& p : kParameters) {
        // Both the read and the write command are checked; a null write is skipped.
        for (Field f : {p.read, p.write}) {
            if (!f) continue;
            const Id command = id().*f;
            SCOPED_TRACE(nameOf(command));
            ++commands;
            auto c = calc<CDDCommand>(command, 6);
            ASSERT_TRUE(c->getAttributesAvailable());
            // Calculated with context 6, each command only looks up the definition container and
            // the block object by the block's name.
            EXPECT_EQ(host().transcript, (Calls{{"getDefinitionContainer", ""},
                                                {"getBlockObject", nameOf(id().block)}}));
            ASSERT_TRUE(c->block().has_value());
            EXPECT_EQ(c->block()->getID(), num(id().block));
            // Addressed by block and index, with no slot.
            EXPECT_EQ(c->slot(), nullptr);
            ASSERT_NE(c->index(), nullptr);
            EXPECT_EQ(c->index()->getValue(), p.index);
            const bool read = f == p.read;
            EXPECT_EQ(c->operation(), read ? ddCommandOperationTypeRead : ddCommandOperationTypeWrite);
            EXPECT_EQ(carried(*c), expected(p));
        }
    }
    // Every command of the block's group is one of these.
    std::size_t inGroup = 0;
    for (Id i : allIds(id())) inGroup += dtm::itemKind(num(i)) == dtm::ItemKind::Command;
    // 42 is 25 reads plus 17 writes. Together with the group count, this shows that kParameters
    // covers every command of the group, given that no command is listed twice.
    EXPECT_EQ(commands, 42u);
    EXPECT_EQ(inGroup, 42u);
}

// Runs the commands through a reference PA device over the module, using the values held by the
// host.
class TotalizerRoundTrip : public TotalizerCommands {
protected:
    void SetUp() override {
        TotalizerCommands::SetUp();
        // The module view must exist before the device that is built on it; both are rebuilt for
        // every test.
        view_ = refhost::moduleView(ac(), host());
        device_ = std::make_unique<refhost::PaDevice>(*view_);
    }
    // Variables that another part of the module builds round-trip once it has built them.
    static bool built(Id var) { return variable(var)->getTypeInfo() != nullptr; }
    static CDDCommonVariant sample(Id var, int ordinal) {
        if (var == GetParam()->id.total_status_quality) return CDDCommonVariant(16 + ordinal);  // an Uncertain code
        // Every other variable gets a value from distinctValue, chosen by its type code and
        // ordinal, so the items of one parameter differ from each other.
        return testsupport::distinctValue(variable(var)->getTypeInfo()->getCode(), ordinal, 1);
    }
    std::unique_ptr<refhost::ModuleView> view_;
    std::unique_ptr<refhost::PaDevice> device_;
};

TEST_P(TotalizerRoundTrip, EveryWriteIsReadBackByItsTwin) {
    int pairs = 0, ownPairs = 0;
    for (const Parameter& p : kParameters) {
        // Read-only parameters have no pair to test.
        if (!p.write) continue;
        const std::string write = nameOf(id().*p.write);
        SCOPED_TRACE(write);
        ++pairs;
        // A pair still counts toward the 17 when skipped; it is round-tripped only if all of its
        // variables are built.
        if (!std::ranges::all_of(p.items, [&](const auto& item) { return built(id().*item.first); })) continue;
        ++ownPairs;
        std::map<Id, CDDCommonVariant> sent;
        int ordinal = 0;
        for (const auto& [field, mask] : p.items) {
            // The sample is remembered and also stored in the host, where the write command takes
            // its values.
            sent[id().*field] = sample(id().*field, ordinal++);
            set(id().*field, sent[id().*field]);
        }
        const auto written = device_->perform(write, ddCommandOperationTypeWrite, host());
        ASSERT_TRUE(written.ok) << written.error;
        // Cleared to empty variants, so any value found after the read came from the device.
        for (const auto& [var, value] : sent) set(var, CDDCommonVariant());
        const auto read = device_->perform(nameOf(id().*p.read), ddCommandOperationTypeRead, host());
        ASSERT_TRUE(read.ok) << read.error;
        // Both commands must address the same place, named as "<block> index <n>".
        EXPECT_EQ(read.where, nameOf(id().block) + " index " + std::to_string(p.index));
        EXPECT_EQ(read.where, written.where);
        for (const auto& [var, value] : sent) {
            const CDDCommonVariant back = host().storedValue(nameOf(var)).value_or(CDDCommonVariant());
            // Strings come back padded with spaces to 32 characters; a 5-character sample returns
            // with 27 trailing spaces.
            if (value.kind() == Kind::String)
                EXPECT_EQ(back.getString().str(), value.getString().str() + std::string(32 - value.getString().Length(), ' '));
            else
                EXPECT_DOUBLE_EQ(back.getDouble(), value.getDouble()) << nameOf(var);
        }
    }
    // One pair for each of the 17 write commands.
    EXPECT_EQ(pairs, 17);
    // All but the channel, the limits and the hysteresis are the block's own.
    EXPECT_GE(ownPairs, 11);
}

INSTANTIATE_TEST_SUITE_P(EachTotalizer, TotalizerCommands, ::testing::ValuesIn(kInstances), testsupport::instanceName);
INSTANTIATE_TEST_SUITE_P(EachTotalizer, TotalizerRoundTrip, ::testing::ValuesIn(kInstances), testsupport::instanceName);

// ---- The instance rows ----

TEST(TotalizerFamily, AWrongIdInARowIsFound) {
    using dtm::items::totalizer::idsFit;
    // idsFit must reject an id from another block, an id of the wrong kind and an id of the right
    // kind in the wrong field. It must also reject an empty unit relation, while the refresh
    // relation alone may be empty.
    Totalizer row = dtm::items::totalizer::kTotalizer2;
    EXPECT_TRUE(idsFit(row));
    row.id.hi_lim = Id::func3_TOT_hi_lim;  // another block's
    EXPECT_FALSE(idsFit(row));
    // Each check starts again from an unchanged copy of the row.
    row = dtm::items::totalizer::kTotalizer2;
    row.id.Page_reset = Id::func2_TOT_total_value;  // not a menu
    EXPECT_FALSE(idsFit(row));
    row = dtm::items::totalizer::kTotalizer2;
    row.id.lo_lim = Id::func2_TOT_hi_lim;  // right block and kind, wrong field
    EXPECT_FALSE(idsFit(row));
    row = dtm::items::totalizer::kTotalizer2;
    row.id.refresh = Id{};  // a block may lack the refresh relation
    EXPECT_TRUE(idsFit(row));
    row.id.unit_relation = Id{};  // but nothing else
    EXPECT_FALSE(idsFit(row));
}

}  // namespace
}  // namespace totalizer_test
