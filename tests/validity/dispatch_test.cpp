// The three validity operations: routing by id, the failure report, what a request asks of
// the host and what it leaves behind.
#include <map>
#include <stdexcept>

#include "validity_fixture.h"

namespace {

using dtm::Id;
using dtm::ItemKind;
using testsupport::logged;
using testsupport::readsOf;
using validity_test::askValidity;

// Each test starts from phys_ident_number 1 and phys_measid 8, the values the rules asked below
// are expected to see.
class ValidityDispatchTest : public testsupport::SharedModuleTest<> {
protected:
    void SetUp() override {
        set(Id::phys_ident_number, 1);
        set(Id::phys_measid, 8);
        // The transcript and log are cleared after the two set calls, so that a test sees only
        // what its own requests cause, whatever setValue records.
        host().transcript.clear();
        host().log.clear();
    }
};

// An id whose item is not of the kind the operation serves, or that lies past the items; the name
// is handed in with the definition.
struct WrongIdCase {
    ItemKind operation;
    DDLong id;
    const char* name;  // the definition's name, which the report quotes
};

// The report text for each operation; every kind other than Menu and Method falls to the Variable
// text, which covers the three operations used here.
const char* messageOf(ItemKind operation) {
    switch (operation) {
    case ItemKind::Menu: return "illegal object ID (calculate Menu validity) for object ";
    case ItemKind::Method: return "illegal object ID (calculate Method validity) for object ";
    default: return "illegal object ID (calculate Variable validity) for object ";
    }
}

// For each case the answer is false and the host gets exactly one report, getHostLog then
// logMessage, e.g. ":   0,  0 : illegal object ID (calculate Menu validity) for object std_Save".
TEST_F(ValidityDispatchTest, IdOfAnotherKindIsReportedOnceAndAnswersFalse) {
    // A menu and a variable with reading rules: the report must not run them.
    const WrongIdCase cases[] = {
        {ItemKind::Variable, dtm::num(Id::OnlineDialog_simulation_func12), "OnlineDialog_simulation_func12"},
        {ItemKind::Variable, dtm::num(Id::enter_private_code), "enter_private_code"},
        {ItemKind::Variable, dtm::num(Id::transducer_block_1), "transducer_block_1"},
        {ItemKind::Menu, dtm::num(Id::func12_AI_target_mode), "func12_AI_target_mode"},
        {ItemKind::Menu, dtm::num(Id::std_Save), "std_Save"},
        {ItemKind::Method, dtm::num(Id::Menu_File), "Menu_File"},
        {ItemKind::Method, dtm::num(Id::read__TRV__software_rev), "read__TRV__software_rev"},
        {ItemKind::Variable, 0, "nothing"},
        {ItemKind::Menu, 2820, "beyond"},
        {ItemKind::Method, 100000, "far beyond"},
    };
    for (const WrongIdCase& c : cases) {
        SCOPED_TRACE(c.name);
        host().transcript.clear();
        // The definition's kind is always ddObjectKindVariable, so the report's wording follows
        // the operation asked, not the definition.
        const CDDDefinition def(c.id, CStrPP(c.name), ddObjectKindVariable);
        EXPECT_FALSE(askValidity(ac(), def, c.operation));
        const std::string text = std::string(":   0,  0 : ") + messageOf(c.operation) + c.name;
        EXPECT_EQ(host().transcript, logged(text));
    }
}

// Negative ids fail without any host call, not even a report, for all three operations.
TEST_F(ValidityDispatchTest, NegativeIdAnswersFalseSilently) {
    for (ItemKind operation : {ItemKind::Variable, ItemKind::Menu, ItemKind::Method}) {
        for (DDLong id : {-1, -2819}) {
            const CDDDefinition def(id, CStrPP("negative"), ddObjectKindVariable);
            EXPECT_FALSE(askValidity(ac(), def, operation));
        }
    }
    EXPECT_TRUE(host().transcript.empty());
}

// A positive and a negative context both reach each read as given; readsOf appends "
// context=12345" or " context=-7" to each expected read.
TEST_F(ValidityDispatchTest, ContextReachesEveryReadUnchanged) {
    for (DDLong context : {12345, -7}) {
        host().transcript.clear();
        set(Id::trans1_status_access, 2);
        set(Id::trans1_gas_mode, 2);
        EXPECT_TRUE(askValidity(ac(), Id::trans1_gas_type, context));
        EXPECT_EQ(host().transcript, readsOf({Id::trans1_status_access, Id::trans1_gas_mode}, context));
    }
}

// The rule reads the variable again on each request, so the second request sees 1 and the
// transcript holds two reads of phys_ident_number.
TEST_F(ValidityDispatchTest, ValueChangeTakesEffectAtNextRequest) {
    set(Id::phys_ident_number, 0);
    EXPECT_FALSE(askValidity(ac(), Id::Page_display_func12_online));
    set(Id::phys_ident_number, 1);
    EXPECT_TRUE(askValidity(ac(), Id::Page_display_func12_online));
    EXPECT_EQ(host().transcript, readsOf({Id::phys_ident_number, Id::phys_ident_number}));
}

// Every variable, menu and method reaches its own rule: only the rules that read a value call
// the host, and none reports a failure.
TEST_F(ValidityDispatchTest, EveryItemOfTheThreeKindsReachesItsRule) {
    // asked counts the items of each kind requested; silent counts those whose request made no
    // host call at all.
    std::map<ItemKind, int> asked, silent;
    for (DDLong id = 1; id <= dtm::kMaxItemId; ++id) {
        const ItemKind kind = dtm::itemKind(id);
        if (kind != ItemKind::Variable && kind != ItemKind::Menu && kind != ItemKind::Method) continue;
        host().transcript.clear();
        askValidity(ac(), *ac().definitionAt(id), kind);
        ++asked[kind];
        if (host().transcript.empty()) ++silent[kind];
        // A logMessage would mean the id was routed to a rule of another kind.
        for (const refhost::Call& call : host().transcript) ASSERT_NE(call.op, "logMessage") << id;
    }
    EXPECT_EQ(asked[ItemKind::Variable], 1185);
    EXPECT_EQ(asked[ItemKind::Menu], 583);
    EXPECT_EQ(asked[ItemKind::Method], 121);
    // The always-valid and constant rules ask nothing; the conditions and selects ask.
    EXPECT_EQ(silent[ItemKind::Variable], 1054 + 22);
    EXPECT_EQ(silent[ItemKind::Menu], 550 + 1);
    EXPECT_EQ(silent[ItemKind::Method], 120);
}

// ---- Ownership of the values the host returns ----

// Hands out values that record their deletion; can fail a read or answer with no value.
class TrackingHost : public refhost::ReferenceHost {
public:
    // A copy of the host's value whose destructor appends its serial, the read count at its
    // creation, to the host's deleted list, so the order of deletion can be checked.
    struct Tracked : CDDCommonVariant {
        Tracked(const CDDCommonVariant& v, TrackingHost& host, int serial) : CDDCommonVariant(v), host_(host), serial_(serial) {}
        ~Tracked() override { host_.deleted.push_back(serial_); }
        TrackingHost& host_;
        int serial_;
    };

    // reads is counted before anything else, so throwAtRead = 4 throws on the fourth read; the
    // reference host is still asked, so its transcript records the read even when nullptr is
    // returned.
    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override {
        if (++reads == throwAtRead) throw std::runtime_error("device gone");
        std::unique_ptr<CDDCommonVariant> value(ReferenceHost::getVariableValue(context, variable));
        if (answerNull) return nullptr;
        return new Tracked(*value, *this, reads);
    }

    int reads = 0;
    int throwAtRead = 0;
    bool answerNull = false;
    std::vector<int> deleted;
};

// The module and host are shared by the suite, so each test resets the counters and switches the
// previous test made.
class ValidityOwnershipTest : public testsupport::SharedModuleTest<TrackingHost> {
protected:
    void SetUp() override {
        host().reads = 0;
        host().throwAtRead = 0;
        host().answerNull = false;
        host().deleted.clear();
        host().transcript.clear();
    }
};

// Each value the rule reads is kept until it returns, then deleted in the reverse order of
// reading: serial 10 first, serial 1 last.
TEST_F(ValidityOwnershipTest, EveryValueIsDeletedNewestFirstWhenTheRuleReturns) {
    // Veredo 80, main line off, second line 1: ten reads.
    set(Id::phys_measid, 4);
    set(Id::phys_hmi_assign_line, 0);
    set(Id::phys_hmi_assign_line_2, 1);
    EXPECT_TRUE(askValidity(ac(), Id::phys_hmi_format));
    EXPECT_EQ(host().reads, 10);
    EXPECT_EQ(host().deleted, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(ValidityOwnershipTest, NestedSelectValuesAreDeletedToo) {
    set(Id::phys_measid, 8);
    set(Id::phys_hmi_assign_line_info, 11);
    EXPECT_TRUE(askValidity(ac(), Id::phys_hmi_display_mode_info));
    EXPECT_EQ(host().deleted, (std::vector<int>{2, 1}));
}

// The fourth read throws before a value exists, so only serials 3, 2 and 1 are deleted, newest
// first, and the exception reaches the caller.
TEST_F(ValidityOwnershipTest, AHostFailurePassesThroughAfterTheValuesReadAreDeleted) {
    set(Id::phys_measid, 4);
    set(Id::phys_hmi_assign_line, 0);
    host().throwAtRead = 4;
    EXPECT_THROW(askValidity(ac(), Id::phys_hmi_format), std::runtime_error);
    EXPECT_EQ(host().deleted, (std::vector<int>{3, 2, 1}));
}

// A host that answers with no value: the rule compares an empty value, which equals no number.
TEST_F(ValidityOwnershipTest, NoValueFromTheHostComparesAsEmpty) {
    // With every answer null no Tracked value is made, so deleted must stay empty while each rule
    // still reaches its result.
    host().answerNull = true;
    EXPECT_TRUE(askValidity(ac(), Id::func12_AI_target_mode));               // ≠ 0
    EXPECT_TRUE(askValidity(ac(), Id::OnlineDialog_simulation_func12));      // = 0 → never valid
    EXPECT_FALSE(askValidity(ac(), Id::Tab_s_PA_Profil_ONLINE_Profile_Mode));  // = 0
    EXPECT_FALSE(askValidity(ac(), Id::trans1_on_value_low_flow_cutoff));    // > 0
    EXPECT_FALSE(askValidity(ac(), Id::trans1_corr_vol_flow_value));         // select: default branch
    EXPECT_TRUE(host().deleted.empty());
}

}  // namespace
