// The host standard procedures and the adjustment transfer procedures: attributes and runs,
// completed, aborted and with the abort suppressed.
#include "built_module.h"

namespace {

using dtm::Id;
using testsupport::Calls;

// The empty suite hook replaces the inherited one, and SetUp and TearDown call the shared module's
// suite setup and teardown instead, so they run around every test rather than once for the whole
// suite.
class Procedures : public testsupport::SharedModuleTest<> {
protected:
    static void SetUpTestSuite() {}
    void SetUp() override { SharedModuleTest::SetUpTestSuite(); }
    void TearDown() override { SharedModuleTest::TearDownTestSuite(); }

    // Builds a method object from the definition of id and clears the host transcript first, so
    // the transcript holds only this run's calls. It returns whatever executeMethod gives back: 0
    // for a completed run, and -2 for an aborted one in the tests below.
    static DDLong run(Id id, DDLong context, DDLong argument, bool suppressAbort) {
        CDDMethod method(def(id));
        host().transcript.clear();
        return ac().executeMethod(context, &method, argument, suppressAbort);
    }
};

// One procedure and the host calls it should cause; the tests below each compare transcripts built
// from these lists.
struct ProcedureCase {
    Id id;
    std::string label;
    // For the four sending transfers this is send, check, save. For the density adjustment it is
    // copy, send, check, save. The standard procedures have none, and the two save-only transfers
    // have saveValues alone.
    Calls statements;  // between beginMethod and endMethod of a completed run
    Calls beforeCheck;  // the statements up to the one abort check; empty: the run has no check
};

// The one label shared by every transfer procedure in the table.
const std::string kTransfer = "Transfer  |de|\xDC" "bertragen";
// The last statement of every transfer procedure that runs to the end.
const Calls kSave = {{"saveValues", ""}};

// Builds the table in three groups: six standard procedures with no statements and no check; two
// transfers that only save; and five transfers that write, check for an abort once, then save.
// Each of the last five has the writing steps as its beforeCheck.
std::vector<ProcedureCase> cases() {
    auto send = [](const char* command) { return Calls{{"sendWriteCommand", command}}; };
    // Takes a by value, so the lists passed in stay unchanged and can be reused for both
    // statements and beforeCheck.
    auto then = [](Calls a, const Calls& b) { a.insert(a.end(), b.begin(), b.end()); return a; };
    // The check as a completed run records it, with isAbortPending answering false.
    const Calls check = {{"isAbortPending", "false"}};
    // Reads the local working copy and writes it into the device variable. The recorded 0 is the
    // working copy as the fixture leaves it; DensityAdjustmentTakesTheWorkingCopy sets it to 2 and
    // sees 2 written.
    const Calls copy = {{"getIntValue", "local_trans1_density_adjust_assign"},
                        {"putIntValue", "trans1_density_adjust_assign=0"}};
    std::vector<ProcedureCase> out = {
        {Id::std_NodeAddress, "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo ...  |es|&Asignar direcci\xF3n...", {}, {}},
        {Id::std_LoadinDevice, "Load to &Device  |de|Laden in &Ger\xE4t  |fr|Charger dans l'&appareil  |it|&Carica nel dispositivo  |es|Cargar en &aparato", {}, {}},
        {Id::std_LoadinPC, "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  |es|Cargar en &PG/PC", {}, {}},
        {Id::std_Funktionsleiste, "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli strumenti  |es|Barra de &herramientas", {}, {}},
        {Id::std_Statuszeile, "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'\xE9tat  |it|Barra di st&ato  |es|Barra de &estado", {}, {}},
        {Id::std_Update, "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  |es|A&ctualizar\tF5", {}, {}},
        {Id::method_uebertragen_ref_2_Dichte, kTransfer, kSave, {}},
        {Id::method_uebertragen_messtoff_ausmessen_2, kTransfer, kSave, {}},
    };
    // Each of these four procedures sends exactly one write command. Its completed run is send,
    // check, save, and its abort prefix is that send alone.
    for (auto [id, command] : std::initializer_list<std::pair<Id, const char*>>{
             {Id::method_uebertragen_ref_Dichte, "write_trans1_density_ref_value"},
             {Id::method_uebertragen_messtoff_ausmessen, "write_trans1_service_testpoint_assign"},
             {Id::method_uebertragen_original_wiederherstellen, "write_trans1_restore_origin"},
             {Id::method_uebertragen_trans1_zero_point_adjust, "write_trans1_zero_point_adjust"}})
        out.push_back({id, kTransfer, then(then(send(command), check), kSave), send(command)});
    // The copy comes before the send, so an abort at the check still leaves the copied value
    // written.
    const Calls density = then(copy, send("write_trans1_density_adjust_assign"));
    out.push_back({Id::method_uebertragen_Dichte_abgleich, kTransfer, then(then(density, check), kSave), density});
    return out;
}

// Wraps statements in the calls every run records: method services for the context, beginMethod
// naming the method with context and argument, and endMethod with the result. For example, context
// 3 and argument 7 give "<name> context=3 argument=7".
Calls frame(Id id, DDLong context, DDLong argument, const Calls& statements, const std::string& result) {
    Calls out = {{"createMethodServices", std::to_string(context)},
                 {"beginMethod", testsupport::nameOf(id) + " context=" + std::to_string(context) +
                                     " argument=" + std::to_string(argument)}};
    out.insert(out.end(), statements.begin(), statements.end());
    out.push_back({"endMethod", result});
    return out;
}

// Every procedure in the table has its label, no help, offline access and only class bit 14 set
// (mask 16384). It is valid, and reading its attributes calls nothing on the host.
TEST_F(Procedures, OfflineProceduresOfClass14WithoutHelp) {
    for (const ProcedureCase& c : cases()) {
        SCOPED_TRACE(name(c.id));
        const auto method = calc<CDDMethod>(c.id);
        ASSERT_TRUE(method->getAttributesAvailable());
        EXPECT_EQ(method->label()->str(), c.label);
        EXPECT_FALSE(method->help().has_value());
        EXPECT_EQ(method->access(), ddAccessTypeOffline);
        EXPECT_EQ(method->classBits().mask(), 1u << 14);
        EXPECT_EQ(method->validity(), true);
        EXPECT_TRUE(host().transcript.empty());
    }
}

TEST_F(Procedures, CompletedRuns) {
    for (const ProcedureCase& c : cases()) {
        SCOPED_TRACE(name(c.id));
        // Context 3 and argument 7 are distinct non-zero values, so the beginMethod entry shows
        // that both reach the host unchanged.
        EXPECT_EQ(run(c.id, 3, 7, false), 0);
        EXPECT_EQ(host().transcript, frame(c.id, 3, 7, c.statements, "0"));
    }
}

TEST_F(Procedures, AbortedRunsSaveNothing) {
    for (const ProcedureCase& c : cases()) {
        SCOPED_TRACE(name(c.id));
        // The expected transcripts below show isAbortPending answering true at the first check.
        // The flag is reset right after the run so that it cannot reach the next case.
        host().script.abortAtCheck = 1;
        const DDLong result = run(c.id, 0, 0, false);
        host().script.abortAtCheck = 0;
        // Without a check, the abort request is never asked for and the run completes as in
        // CompletedRuns.
        if (c.beforeCheck.empty()) {
            // Nothing is sent, so nothing can abort.
            EXPECT_EQ(result, 0);
            EXPECT_EQ(host().transcript, frame(c.id, 0, 0, c.statements, "0"));
            continue;
        }
        Calls aborted = c.beforeCheck;
        // After the true check the run calls abortMethod and puts -2 as the method result.
        // saveValues never appears, and endMethod also reports -2.
        aborted.insert(aborted.end(), {{"isAbortPending", "true"}, {"abortMethod", "0"}, {"putMethodResult", "-2"}});
        EXPECT_EQ(result, -2);
        EXPECT_EQ(host().transcript, frame(c.id, 0, 0, aborted, "-2"));
    }
}

// With suppressAbort set, the same true answer at the check does not stop the run: saveValues
// follows and the result is 0. Cases without a check are skipped because there is nothing to
// suppress.
TEST_F(Procedures, ASuppressedAbortGoesOnToSave) {
    for (const ProcedureCase& c : cases()) {
        if (c.beforeCheck.empty()) continue;
        SCOPED_TRACE(name(c.id));
        host().script.abortAtCheck = 1;
        EXPECT_EQ(run(c.id, 0, 0, true), 0);
        host().script.abortAtCheck = 0;
        Calls expected = c.beforeCheck;
        expected.insert(expected.end(), {{"isAbortPending", "true"}, {"saveValues", ""}});
        EXPECT_EQ(host().transcript, frame(c.id, 0, 0, expected, "0"));
    }
}

TEST_F(Procedures, DensityAdjustmentTakesTheWorkingCopy) {
    set(Id::local_trans1_density_adjust_assign, CDDCommonVariant(DDLong{2}));
    EXPECT_EQ(run(Id::method_uebertragen_Dichte_abgleich, 0, 0, false), 0);
    // Only one putIntValue is recorded, and it carries the value set just before, not the default
    // 0 seen in the other tests.
    EXPECT_EQ(callsOf("putIntValue"), (Calls{{"putIntValue", "trans1_density_adjust_assign=2"}}));
}

}  // namespace
