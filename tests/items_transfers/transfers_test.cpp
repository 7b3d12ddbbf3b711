// The procedures around the host's transfers of the parameter set, run against the simulated
// device: the device check before a download, the identification read before an upload, the
// remembered ident-number choice, the access-level and write-lock brackets, the abort procedure
// and the nominal-diameter replacement; the two action menus and the companion variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "session.h"
#include "test_names.h"

namespace {

using dtm::Id;
using refhost::Call;
using Calls = std::vector<Call>;

// Converts an item id into the name that the host's value store and transcript use, so
// expectations can be written with ids.
std::string nameOf(Id id) { return std::string(dtm::itemName(id)); }

// Owns one session of module, reference host and simulated device. Its helpers set and read host
// values by item id, run one method while the host records its calls, and cut the recorded
// transcript into the parts a test compares.
class Transfers : public testing::Test {
protected:
    refhost::ReferenceHost& host() { return session().host(); }
    void set(Id variable, int value) { host().setValue(nameOf(variable), CDDCommonVariant(value)); }
    // Gives back the stored value as a long, or nullopt when nothing is stored under that name, so
    // a test can tell a value that was never written from a zero.
    std::optional<DDLong> stored(Id variable) {
        const auto v = host().storedValue(nameOf(variable));
        return v ? std::optional<DDLong>(v->getLong()) : std::nullopt;
    }
    // The transcript is cleared first, so afterwards it holds only this run's calls. suppressAbort
    // goes straight to executeMethod, where the Aborts tests use it to let a pending abort be
    // ignored. Any command failure left after the filter fails the test, and the method's result
    // comes back unchanged: 0 on a normal end and -2 after an abort in these cases.
    DDLong run(Id method, bool suppressAbort = false) {
        const auto m = session().methodObject(dtm::num(method));
        host().transcript.clear();
        const DDLong result = session().module().executeMethod(0, m.get(), 0, suppressAbort);
        // The device id is another part's parameter; until it has a length the device cannot read it.
        std::erase_if(host().transcript, [](const Call& c) {
            return c.op == "commandFailed" && c.detail.starts_with("read_phys_device_id:");
        });
        for (const Call& c : host().transcript) EXPECT_NE(c.op, "commandFailed") << c.detail;
        return result;
    }
    // Keeps the transcript order, so a test can compare the sequence of one kind of call without
    // the calls around it.
    Calls callsOf(const std::string& op) {
        Calls out;
        for (const Call& c : host().transcript)
            if (c.op == op) out.push_back(c);
        return out;
    }
    // The English first line of every message shown, in order.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        // Cuts at the first newline or '|', the mark that opens each language section. "No
        // access!\nAccess code required!  |de|..." becomes "No access!", while a single-line
        // message keeps the spaces before its '|', which is why kMismatch ends in two spaces.
        for (const Call& c : callsOf("displayMessage")) out.push_back(c.detail.substr(0, c.detail.find_first_of("\n|")));
        return out;
    }
    // The host calls of the run between beginMethod and endMethod.
    Calls body() {
        const Calls& t = host().transcript;
        // Guards the slice below: with fewer than three calls, begin()+2 could pass end()-1. The
        // first two calls and the last one are dropped.
        EXPECT_GE(t.size(), 3u);
        return Calls(t.begin() + 2, t.end() - 1);
    }
    // Gives the simulated device's raw bytes for a physical-block parameter. The pointer may be
    // null, which the ident-number write test checks before using it. Index 24 is the ident number
    // and 18 the write locking, the indices the diagnostic reads address.
    const std::vector<std::uint8_t>* deviceParameter(DDLong index) {
        return session().device().parameter({.block = dtm::num(Id::physical_block), .index = index});
    }

    dtmhost::Session& session() { return *session_; }
    // A new module, host and device: nothing a run stored remains.
    void fresh() { session_ = std::make_unique<dtmhost::Session>(std::make_unique<dtm::AttributeCalculation>()); }

private:
    // Every test object starts from its own session built on a new attribute calculation.
    std::unique_ptr<dtmhost::Session> session_ = std::make_unique<dtmhost::Session>(std::make_unique<dtm::AttributeCalculation>());
};

// Build expected transcript entries in the detail format the host records: the bare name for gets,
// reads and writes, and "name=value" for puts. kNoAbort is an abort check that answered false; the
// runs make one after each device command and each message.
Call get(Id v) { return {"getIntValue", nameOf(v)}; }
Call put(Id v, int x) { return {"putIntValue", nameOf(v) + "=" + std::to_string(x)}; }
Call read(Id c) { return {"sendReadCommand", nameOf(c)}; }
Call write(Id c) { return {"sendWriteCommand", nameOf(c)}; }
const Call kSave{"saveValues", ""};
const Call kNoAbort{"isAbortPending", "false"};

// ---- Attributes ----

struct MethodCase {
    Id id;
    const char* label;
    // nullopt means the method has no help attribute at all, and the test compares it that way.
    std::optional<std::string> help;
    // A bit position, compared as the mask 1 << classBit; for example 14 gives 0x4000.
    int classBit;
    enumDDAccessType access;
};

// GoogleTest finds this overload by argument-dependent lookup, so a case prints as its method's
// item name rather than as raw bytes.
void PrintTo(const MethodCase& c, std::ostream* os) { *os << nameOf(c.id); }

// clang-format off
const MethodCase kMethods[] = {
    {Id::method_set, "Transfer  |de|\xDC" "bertragen",
     "Transfer: Transfers the inputs to the field device  |de|\xDC" "bertragen: \xDC" "bertr\xE4" "gt Eingaben zum Feldger\xE4" "t.  |fr|Transf\xE9" "rer : transf\xE8" "re les entr\xE9" "es \xE0 l'appareil de terrain.  |it|Trasferisci: Trasferisce dati all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo.",
     14, ddAccessTypeOffline},
    {Id::method_Diameter_replace, "method_Diameter_replace", {}, 14, ddAccessTypeOffline},
    {Id::meth_abort, "", {}, 14, ddAccessTypeOnline},
    {Id::pre_read_download_variables, "", {}, 2, ddAccessTypeOnline},
    {Id::pre_write_upload_variables, "", {}, 2, ddAccessTypeOnline},
    {Id::method_phys_ident_number_remember, "", {}, 14, ddAccessTypeOffline},
    {Id::method_write_phys_ident_number, "", {}, 14, ddAccessTypeOnline},
    {Id::method_WriteToDevice_PRE_WRITE, "", {}, 14, ddAccessTypeOnline},
    {Id::pre_read_lockUnlock, "", {}, 2, ddAccessTypeOnline},
    {Id::post_read_lockUnlock, "", {}, 2, ddAccessTypeOnline},
    {Id::meth_pre_write_lock, "", {}, 14, ddAccessTypeOnline},
    {Id::meth_post_write_lock, "", {}, 14, ddAccessTypeOnline},
};
// clang-format on

class MethodAttributes : public Transfers, public testing::WithParamInterface<MethodCase> {};

// The dynamic_cast throws if the calculated object is not a method, which fails the test. The
// ASSERT on available attributes stops the test before label() and help() are dereferenced.
TEST_P(MethodAttributes, LabelHelpClassAccessAndValidity) {
    const MethodCase& c = GetParam();
    const auto calculated = session().calculate(dtm::num(c.id));
    const auto& m = dynamic_cast<const CDDMethod&>(*calculated.object);
    ASSERT_TRUE(m.getAttributesAvailable());
    EXPECT_EQ(m.label()->str(), c.label);
    EXPECT_EQ(m.help() ? std::optional<std::string>(m.help()->str()) : std::nullopt, c.help);
    EXPECT_EQ(m.classBits().mask(), 1u << c.classBit);
    EXPECT_EQ(m.access(), c.access);
    EXPECT_EQ(m.validity(), true);
    EXPECT_EQ(calculated.valid, true);
}

// One test instance for each row of kMethods.
INSTANTIATE_TEST_SUITE_P(Transfers, MethodAttributes, testing::ValuesIn(kMethods), testsupport::printedName);

// The menu named for downloading serves the upload and the reverse; labels and action lists agree.
TEST_F(Transfers, ActionMenusCarryOneDirectionEach) {
    const auto down = session().itemJson(dtm::num(Id::download_variables));
    // JSON texts are UTF-8.
    EXPECT_EQ(down["label"], "&Upload Menu  |de|&Uploadmen\xC3\xBC  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Men\xC3\xBA Cargar");
    EXPECT_EQ(down["access"], "online");
    // The lists are compared as ordered arrays, so the order in which the menu runs its actions is
    // part of the expectation: the identification read comes before the access level is raised.
    EXPECT_EQ(down["actions"]["preRead"], (nlohmann::json{"pre_read_download_variables", "pre_read_lockUnlock"}));
    EXPECT_EQ(down["actions"]["postRead"], (nlohmann::json{"post_read_lockUnlock", "method_phys_ident_number_remember"}));
    // Exactly two action kinds per menu, so any extra action list, such as a pre-write list on
    // this menu, fails.
    EXPECT_EQ(down["actions"].size(), 2u);
    const auto up = session().itemJson(dtm::num(Id::upload_variables));
    EXPECT_EQ(up["label"], "&Download Menu  |de|&Downloadmen\xC3\xBC  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Men\xC3\xBA Descargar");
    EXPECT_EQ(up["access"], "online");
    EXPECT_EQ(up["actions"]["preWrite"], (nlohmann::json{"meth_pre_write_lock", "method_WriteToDevice_PRE_WRITE"}));
    EXPECT_EQ(up["actions"]["postWrite"], (nlohmann::json{"meth_post_write_lock"}));
    EXPECT_EQ(up["actions"].size(), 2u);
    // Both menus list the same single item and must both be valid.
    for (const auto* menu : {&down, &up}) {
        ASSERT_EQ((*menu)["items"].size(), 1u);
        EXPECT_EQ((*menu)["items"][0]["item"], "phys_tag_desc");
        EXPECT_EQ((*menu)["valid"], true);
    }
}

// A companion differs from its device parameter in the class bit alone.
struct CompanionCase {
    Id parameter, companion;
    int classBit;
};

// Each pair is compared as whole JSON after removing id, name and class, so every other key must
// match. The class of the parameter must be exactly 14, and the class of the companion exactly the
// case's bit.
TEST_F(Transfers, CompanionsDifferFromTheirParameterInTheClassOnly) {
    const CompanionCase cases[] = {
        {Id::phys_ident_number, Id::phys_ident_number_LOCAL, 12},
        {Id::phys_ident_number, Id::phys_ident_number_DIAGNOSTIC, 10},
        {Id::phys_write_locking, Id::phys_write_locking_BACKUP, 12},
        {Id::phys_write_locking, Id::phys_write_locking_DIAGNOSTIC, 10},
    };
    for (const CompanionCase& c : cases) {
        auto parameter = session().itemJson(dtm::num(c.parameter));
        auto companion = session().itemJson(dtm::num(c.companion));
        EXPECT_EQ(parameter["class"], nlohmann::json::array({14}));
        EXPECT_EQ(companion["class"], nlohmann::json::array({c.classBit})) << nameOf(c.companion);
        // Erases from local copies; the session's items are untouched.
        for (auto* j : {&parameter, &companion})
            for (const char* key : {"id", "name", "class"}) j->erase(key);
        EXPECT_EQ(companion, parameter) << nameOf(c.companion);
    }
}

// Besides the label, the item's JSON must have a one-byte type with default 0 and maxRangeNo -1,
// and no help or handling keys.
TEST_F(Transfers, TheAbortFlagIsAOneByteLocalInteger) {
    const auto j = session().itemJson(dtm::num(Id::local_abort));
    EXPECT_EQ(j["label"], "ABORT");
    EXPECT_FALSE(j.contains("help"));
    EXPECT_EQ(j["class"], nlohmann::json::array({12}));
    EXPECT_EQ(j["type"]["code"], 2);
    EXPECT_EQ(j["type"]["size"], 1);
    EXPECT_EQ(j["type"]["default"], 0);
    EXPECT_EQ(j["type"]["maxRangeNo"], -1);
    EXPECT_FALSE(j.contains("handling"));
}

// The diagnostic reads address the same parameters as the device parameters' own commands.
TEST_F(Transfers, DiagnosticCopiesAreReadFromTheParametersOwnIndex) {
    // Each tuple holds a command, the variable its reply fills and the physical-block index it
    // must address. An empty request means the read sends no data.
    for (auto [command, variable, index] : {std::tuple{Id::read_phys_ident_number_DIAGNOSTIC, Id::phys_ident_number_DIAGNOSTIC, 24},
                                            std::tuple{Id::read_phys_write_locking_DIAGNOSTIC, Id::phys_write_locking_DIAGNOSTIC, 18}}) {
        const auto j = session().itemJson(dtm::num(command));
        EXPECT_EQ(j["block"], "physical_block");
        EXPECT_EQ(j["index"], index);
        EXPECT_EQ(j["operation"], "read");
        EXPECT_EQ(j["transactions"][0]["reply"][0]["variable"], nameOf(variable));
        EXPECT_EQ(j["transactions"][0]["request"].size(), 0u);
    }
    // The device reports 0 (on): the diagnostic copy follows it, the data set's value does not.
    ASSERT_TRUE(session().device().preset({.block = dtm::num(Id::physical_block), .index = 18}, 0, {0, 0}));
    set(Id::phys_write_locking, 2457);
    // perform runs the command against the device directly, outside any method, so only the reply
    // mapping is exercised.
    ASSERT_TRUE(session().device().perform(nameOf(Id::read_phys_write_locking_DIAGNOSTIC), ddCommandOperationTypeRead, host()).ok);
    EXPECT_EQ(stored(Id::phys_write_locking_DIAGNOSTIC), 0);
    EXPECT_EQ(stored(Id::phys_write_locking), 2457);
}

// ---- The device check before a download ----

struct CheckCase {
    const char* name;
    int measid, identNumber;  // the data set's; the device reports 8 and 1
    int access, writeLocking;
    std::vector<std::string> shown;
    int abortFlag;
    // Whether the run read phys_write_locking. In the table this is false only when the access
    // level is 0, where the check stops before the locking is looked at.
    bool lockingRead;
};

// The English section exactly as messages() leaves it, with the spaces that stand before the '|'.
const std::string kMismatch = "Device from selected DD and detected Profibus-Device are not equal. Please check Type and GSD Sel.(manuf./profil.)  ";
const std::string kNoAccess = "No access!";

// The data set's variant 8 and ident number 1 match what the device reports. Access 0 is refused
// whatever the write locking. Access 1 with write locking 0 is also refused, while any other
// locking, such as 5, passes. When both checks fail, both messages are shown, mismatch first.
const CheckCase kChecks[] = {
    {"SameDeviceCustomerAccess", 8, 1, 1, 2457, {}, 0, true},
    {"SameDeviceServiceAccess", 8, 1, 2, 2457, {}, 0, true},
    {"OtherVariant", 4, 1, 2, 2457, {kMismatch}, 0, true},
    {"OtherIdentNumber", 8, 0, 2, 2457, {kMismatch}, 0, true},
    {"Locked", 8, 1, 0, 2457, {kNoAccess}, 1, false},
    {"LockedWhateverTheWriteLocking", 8, 1, 0, 0, {kNoAccess}, 1, false},
    {"WriteLockingOn", 8, 1, 1, 0, {kNoAccess}, 1, true},
    {"AnyOtherWriteLockingPasses", 8, 1, 1, 5, {}, 0, true},
    {"BothFail", 4, 0, 0, 2457, {kMismatch, kNoAccess}, 1, false},
};

class DeviceCheck : public Transfers, public testing::WithParamInterface<CheckCase> {};

// local_abort is set to 7 first, so the stored 0 or 1 proves the run wrote the flag itself. The
// method returns 0 even when it shows a failure; the outcome is carried in local_abort.
TEST_P(DeviceCheck, ComparesTheDataSetWithTheDeviceAndChecksAccess) {
    const CheckCase& c = GetParam();
    set(Id::phys_measid, c.measid);
    set(Id::phys_ident_number, c.identNumber);
    set(Id::trans1_status_access, c.access);
    set(Id::phys_write_locking, c.writeLocking);
    set(Id::local_abort, 7);
    EXPECT_EQ(run(Id::pre_write_upload_variables), 0);
    EXPECT_EQ(messages(), c.shown);
    EXPECT_EQ(stored(Id::local_abort), c.abortFlag);
    // The data set keeps its own identity either way.
    EXPECT_EQ(stored(Id::phys_measid), c.measid);
    EXPECT_EQ(stored(Id::phys_ident_number), c.identNumber);
    const Calls reads = callsOf("getIntValue");
    EXPECT_EQ(std::count(reads.begin(), reads.end(), get(Id::phys_write_locking)), c.lockingRead ? 1 : 0);
    // Every run ends by saving values, and the check never sends a write command to the device.
    EXPECT_EQ(host().transcript.back(), (Call{"endMethod", "0"}));
    EXPECT_EQ(host().transcript.end()[-2], kSave);
    EXPECT_TRUE(callsOf("sendWriteCommand").empty());
}

INSTANTIATE_TEST_SUITE_P(Transfers, DeviceCheck, testing::ValuesIn(kChecks),
                         testsupport::caseName);

TEST_F(Transfers, DeviceCheckWithBothFailuresCallByCall) {
    set(Id::phys_measid, 4);
    set(Id::phys_ident_number, 0);
    set(Id::trans1_status_access, 0);
    run(Id::pre_write_upload_variables);
    const std::string locals = "ret=0 i=0 local_ident_number=0 local_measid=4 i_phys_measid=0 i_phys_ident_number=0 i_trans1_status_access=0";
    // The three identification reads store the device's values into phys_measid and
    // phys_ident_number. Because the variants differ, the run re-reads the variant only, sets the
    // flag, puts the data set's 4 and 0 back and saves before showing the mismatch. It then clears
    // the flag, reads the access level, and, because the level is 0, sets the flag again before
    // showing the second message.
    const Calls expected = {
        {"registerAbortMethod", "meth_abort"},
        get(Id::phys_ident_number), get(Id::phys_measid),
        read(Id::read_phys_software_rev), kNoAbort, read(Id::read_phys_ident_number), kNoAbort,
        read(Id::read_phys_measid), kNoAbort,
        // The variant differs, so the ident number is not compared.
        get(Id::phys_measid),
        put(Id::local_abort, 1), put(Id::phys_measid, 4), put(Id::phys_ident_number, 0), kSave,
        {"setMethodLocals", locals},
        {"displayMessage", "Device from selected DD and detected Profibus-Device are not equal. Please check Type and GSD Sel.(manuf./profil.)  |de|Ausgew\xE4hltes Ger\xE4t entspricht nicht dem \xFC" "ber Profibus angesprochenem Ger\xE4t. Bitte Typ und GSD Sel.(Herst./Profil.) pr\xFC" "fen. flags=0"},
        kNoAbort,
        put(Id::local_abort, 0), kSave,
        get(Id::trans1_status_access),
        put(Id::local_abort, 1), kSave,
        {"setMethodLocals", locals},
        {"displayMessage", "No access!\nAccess code required!  |de|Kein Zugriff!\nCode Eingabe erforderlich!  |fr|Pas d'entr\xE9" "e!\nEntr\xE9" "e code n\xE9" "cessaire!  |it|Nessun accesso!\nCodice accesso necessaria! flags=0"},
        kNoAbort,
        kSave,
    };
    EXPECT_EQ(body(), expected);
}

// The same variant with another ident number reads both for the comparison.
TEST_F(Transfers, DeviceCheckComparesTheIdentNumberOnlyForTheSameVariant) {
    set(Id::phys_ident_number, 0);
    set(Id::trans1_status_access, 2);
    run(Id::pre_write_upload_variables);
    const Calls gets = callsOf("getIntValue");
    // The data set's ident number and variant are read before the device reads, the variant again
    // for the comparison, and the ident number because the variants match. Then comes the access
    // level, and, because 2 is not 0, the write locking.
    const Calls expected = {get(Id::phys_ident_number), get(Id::phys_measid), get(Id::phys_measid),
                            get(Id::phys_ident_number), get(Id::trans1_status_access), get(Id::phys_write_locking)};
    EXPECT_EQ(gets, expected);
}

// ---- Aborts: after every command and message, with and without suppression ----

struct AbortCase {
    Id method;
    // The number of isAbortPending calls in a complete run with this setup.
    int checks;              // abort checks of a full run with this setup
    std::vector<std::pair<Id, int>> setup;
};

void PrintTo(const AbortCase& c, std::ostream* os) { *os << nameOf(c.method); }

// pre_read_download_variables checks after each of its four reads. The upload check, set up to
// show both messages, checks after its three reads and after each of the two messages, five in
// all.
const AbortCase kAborts[] = {
    {Id::meth_abort, 1, {}},
    {Id::pre_read_download_variables, 4, {}},
    {Id::pre_write_upload_variables, 5, {{Id::phys_measid, 4}, {Id::trans1_status_access, 0}}},
    {Id::method_write_phys_ident_number, 1, {}},
    {Id::meth_pre_write_lock, 1, {}},
    {Id::meth_post_write_lock, 1, {}},
};

class Aborts : public Transfers, public testing::WithParamInterface<AbortCase> {
protected:
    // Applies the case's setup and gives back the whole transcript, including the calls that
    // body() cuts off.
    Calls fullRun(bool suppress) {
        for (auto [v, x] : GetParam().setup) set(v, x);
        EXPECT_EQ(run(GetParam().method, suppress), 0);
        return host().transcript;
    }
};

TEST_P(Aborts, EachCheckEndsTheRunThere) {
    const Calls complete = fullRun(false);
    // Stops here if the table's count no longer matches, before the loop relies on it.
    ASSERT_EQ(callsOf("isAbortPending").size(), static_cast<std::size_t>(GetParam().checks));
    for (int at = 1; at <= GetParam().checks; ++at) {
        fresh();
        for (auto [v, x] : GetParam().setup) set(v, x);
        // The host's script makes the at-th abort check answer true.
        host().script.abortAtCheck = at;
        EXPECT_EQ(run(GetParam().method), -2);
        const Calls& t = host().transcript;
        // Up to the pending abort the run is the complete one.
        std::size_t seen = 0, cut = 0;
        while (cut < complete.size() && seen < static_cast<std::size_t>(at)) seen += complete[cut++].op == "isAbortPending";
        Calls expected(complete.begin(), complete.begin() + static_cast<std::ptrdiff_t>(cut));
        // The kept check is the one that now answers "true". After it, the run must only abort,
        // report -2 and end.
        expected.back() = {"isAbortPending", "true"};
        expected.insert(expected.end(), {{"abortMethod", "0"}, {"putMethodResult", "-2"}, {"endMethod", "-2"}});
        EXPECT_EQ(t, expected) << "abort at check " << at;
    }
}

// The run is fresh with the abort due at the first check but suppressed, and it must make exactly
// the calls of the complete run. Only the recorded answers of the checks differ, so they are reset
// to "false" before comparing.
TEST_P(Aborts, ASuppressedAbortRunsToTheEnd) {
    const Calls complete = fullRun(false);
    fresh();
    host().script.abortAtCheck = 1;
    Calls suppressed = fullRun(true);
    for (Call& c : suppressed)
        if (c.op == "isAbortPending") c.detail = "false";
    EXPECT_EQ(suppressed, complete);
}

INSTANTIATE_TEST_SUITE_P(Transfers, Aborts, testing::ValuesIn(kAborts), testsupport::printedName);

// ---- The abort procedure and the upload's first reads ----

TEST_F(Transfers, TheAbortProcedureFlagsAndTellsTheUser) {
    // meth_abort sets the abort flag, shows its message, checks for an abort and saves. The flag
    // stays 1 afterwards.
    run(Id::meth_abort);
    const Calls expected = {
        put(Id::local_abort, 1), {"setMethodLocals", ""},
        {"displayMessage", "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\nEinstellungen sind m\xF6glicherweise nicht   vollst\xE4ndig.   |fr|Le proc\xE9" "d\xE9 a \xE9t\xE9 arr\xEAt\xE9,\nles r\xE9glages sont probablement incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  |es|Procedimiento interrumpido.\nEs posible que los ajustes no est\xE9n   completos. flags=0"},
        kNoAbort, kSave};
    EXPECT_EQ(body(), expected);
    EXPECT_EQ(stored(Id::local_abort), 1);
}

TEST_F(Transfers, AnUploadReadsTheIdentificationFirst) {
    set(Id::local_abort, 1);
    set(Id::phys_measid, 4);
    // The flag is cleared first, then four identification reads run, each followed by an abort
    // check. No abort procedure is registered on this path.
    run(Id::pre_read_download_variables);
    const Calls expected = {put(Id::local_abort, 0),
                            read(Id::read_phys_measid), kNoAbort, read(Id::read_phys_device_id), kNoAbort,
                            read(Id::read_phys_ident_number), kNoAbort, read(Id::read_phys_sw_rev_amp), kNoAbort, kSave};
    EXPECT_EQ(body(), expected);
    // Shows that a read overwrites the data set's value, here the 4 set above.
    EXPECT_EQ(stored(Id::phys_measid), 8);  // the device's
    EXPECT_TRUE(callsOf("registerAbortMethod").empty());
}

// ---- Ident-number bookkeeping ----

TEST_F(Transfers, RememberingCopiesTheChoice) {
    // The fixture is not refreshed between choices, so each run overwrites the copy left by the
    // previous one. 0, 1 and 127 are all copied unchanged.
    for (int choice : {0, 1, 127}) {
        set(Id::phys_ident_number, choice);
        run(Id::method_phys_ident_number_remember);
        EXPECT_EQ(body(), (Calls{get(Id::phys_ident_number), put(Id::phys_ident_number_LOCAL, choice), kSave}));
        EXPECT_EQ(stored(Id::phys_ident_number_LOCAL), choice);
    }
}

struct PreWriteCase {
    std::optional<int> remembered, device;  // none: the default 1
    bool stops;
};

TEST_F(Transfers, AChangedChoiceStopsTheDownloadWhateverTheSuppression) {
    // The run stops when the remembered LOCAL value differs from the device's DIAGNOSTIC value,
    // and an unset one counts as 1. None/none and 0/0 are equal; 0/none, 1/0 and 5/7 differ.
    const PreWriteCase cases[] = {{{}, {}, false}, {0, 0, false}, {0, {}, true}, {1, 0, true}, {5, 7, true}};
    for (const PreWriteCase& c : cases) {
        for (bool suppress : {false, true}) {
            fresh();
            if (c.remembered) set(Id::phys_ident_number_LOCAL, *c.remembered);
            if (c.device) set(Id::phys_ident_number_DIAGNOSTIC, *c.device);
            // The result is -2 on a stop whether or not aborts are suppressed, because
            // abortWithMessage is not an abort check that suppression can skip.
            const DDLong result = run(Id::method_WriteToDevice_PRE_WRITE, suppress);
            Calls expected = {{"getIntValue", "phys_ident_number_LOCAL"}, {"getIntValue", "phys_ident_number_DIAGNOSTIC"}};
            // On a stop, the write procedure is registered as the abort method before the message.
            // After putMethodResult come the calls that body() cuts off.
            if (c.stops)
                expected.insert(expected.end(),
                                {{"registerAbortMethod", "method_write_phys_ident_number"},
                                 {"abortWithMessage",
                                  "A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this parameter value causes the device to abort the communication connection.   Please re-connect to the device and start the Download again.  |de|Ein Parameterwert der 'Ident Number' des Ger\xE4tes beeinflusst wurde vom Benutzer ge\xE4ndert.   Das Schreiben (Download) dieses Parameterwertes f\xFChrt zu einem Abbruch der Kommunikationsverbindung durch das Ger\xE4t.   Bitte stellen Sie erneut eine Verbindung zum Ger\xE4t her und starten Sie nochmals den Download-Vorgang."},
                                 {"putMethodResult", "-2"}});
            EXPECT_EQ(body(), expected);
            EXPECT_EQ(result, c.stops ? -2 : 0);
        }
    }
}

// The registered procedure writes the remembered choice alone.
TEST_F(Transfers, TheRememberedChoiceIsWrittenAlone) {
    set(Id::phys_ident_number_LOCAL, 0);
    set(Id::phys_ident_number, 1);
    EXPECT_EQ(run(Id::method_write_phys_ident_number), 0);
    EXPECT_EQ(body(), (Calls{get(Id::phys_ident_number_LOCAL), put(Id::phys_ident_number, 0),
                             write(Id::write_phys_ident_number), kNoAbort}));
    const auto* p = deviceParameter(24);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, (std::vector<std::uint8_t>{0}));
}

// ---- Access-level and write-lock brackets ----

TEST_F(Transfers, AnUploadRunsAtServiceLevelAndRestoresTheLevel) {
    // No refresh between levels: pre-read overwrites the BACKUP companion with the current level
    // before raising it to 2, and post-read restores exactly that level.
    for (int level : {0, 1, 2}) {
        set(Id::trans1_status_access, level);
        run(Id::pre_read_lockUnlock);
        EXPECT_EQ(body(), (Calls{get(Id::trans1_status_access), put(Id::trans1_status_access_BACKUP, level),
                                 put(Id::trans1_status_access, 2), kSave}));
        EXPECT_EQ(stored(Id::trans1_status_access), 2);
        run(Id::post_read_lockUnlock);
        EXPECT_EQ(body(), (Calls{get(Id::trans1_status_access_BACKUP), put(Id::trans1_status_access, level), kSave}));
        EXPECT_EQ(stored(Id::trans1_status_access), level);
    }
}

struct LockCase {
    std::optional<int> reported;  // phys_write_locking_DIAGNOSTIC; none: never read (2457)
    int dataSet;                  // phys_write_locking before the download
};

TEST_F(Transfers, ADownloadUnlocksAndRestoresTheReportedLocking) {
    // The case without a reported value comes first because the fixture is not refreshed. Placed
    // later, it would see the previous case's diagnostic value instead of the default.
    const LockCase cases[] = {{{}, 2457}, {0, 2457}, {2457, 0}, {0, 0}};
    for (const LockCase& c : cases) {
        if (c.reported) set(Id::phys_write_locking_DIAGNOSTIC, *c.reported);
        set(Id::phys_write_locking, c.dataSet);
        // The value the BACKUP companion must receive: the reported diagnostic value, or 2457 when
        // none was set. The data set's own locking never enters into it.
        const int w = c.reported.value_or(2457);
        run(Id::meth_pre_write_lock);
        EXPECT_EQ(body(), (Calls{get(Id::phys_write_locking_DIAGNOSTIC), put(Id::phys_write_locking_BACKUP, w),
                                 put(Id::phys_write_locking, 2457), write(Id::write_phys_write_locking), kNoAbort, kSave}));
        // During the download the device holds 2457 as two bytes, high first: 2457 = 9 * 256 +
        // 0x99.
        EXPECT_EQ(*deviceParameter(18), (std::vector<std::uint8_t>{0x09, 0x99}));
        run(Id::meth_post_write_lock);
        EXPECT_EQ(body(), (Calls{get(Id::phys_write_locking_BACKUP), put(Id::phys_write_locking, w),
                                 write(Id::write_phys_write_locking), kNoAbort}));
        // After post-write the device holds w in the same two-byte layout, so w = 0 gives {0, 0}.
        // The restore ends without a saveValues call.
        EXPECT_EQ(*deviceParameter(18), (std::vector<std::uint8_t>{static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w & 0xFF)}));
        EXPECT_EQ(stored(Id::phys_write_locking), w);
    }
}

// ---- The transfer placeholder and the nominal-diameter replacement ----

TEST_F(Transfers, TheTransferProcedureDoesNothing) {
    // The transfer method's body makes no host calls at all.
    EXPECT_EQ(run(Id::method_set), 0);
    EXPECT_EQ(body(), Calls{});
}

struct DiameterCase {
    int diameter, unit, after;
};

TEST_F(Transfers, DiameterCodesAreReplacedAfterAUnitChange) {
    // clang-format off
    const DiameterCase cases[] = {
        {33, 1013, 32}, {33, 1019, 32},  // the second test still sees 33
        {38, 1019, 37}, {38, 1013, 38},
        {0, 1013, 0}, {20, 1019, 20}, {32, 1019, 32}, {37, 1013, 37},
    };
    // clang-format on
    for (const DiameterCase& c : cases) {
        set(Id::trans1_nominal_diameter, c.diameter);
        set(Id::trans1_nominal_size_units, c.unit);
        EXPECT_EQ(run(Id::method_Diameter_replace), 0);
        // The unit is read before the first replacement check and read again for the second.
        Calls expected = {get(Id::trans1_nominal_diameter), get(Id::trans1_nominal_size_units)};
        // 33 becomes 32 whatever the unit.
        if (c.diameter == 33) expected.push_back(put(Id::trans1_nominal_diameter, 32));
        expected.push_back(get(Id::trans1_nominal_size_units));
        // 38 becomes 37 only with unit 1019. With 1013 it stays 38, and every other diameter is
        // left as it is.
        if (c.diameter == 38 && c.unit == 1019) expected.push_back(put(Id::trans1_nominal_diameter, 37));
        expected.push_back(kSave);
        EXPECT_EQ(body(), expected) << c.diameter << " " << c.unit;
        EXPECT_EQ(stored(Id::trans1_nominal_diameter), c.after);
    }
}

// ---- The roads of an upload and a download, the menus' actions in list order ----

TEST_F(Transfers, AnUploadRemembersTheDevicesChoiceAndKeepsTheAccessLevel) {
    set(Id::trans1_status_access, 0);
    set(Id::phys_ident_number, 0);  // the user's choice before the upload
    // Runs the upload menu's pre-read actions and then its post-read actions, in list order. The
    // level 0 is raised to 2 for the transfer and restored afterwards. The identification read
    // replaced the user's ident number 0 with the device's 1, and that 1 is what gets remembered.
    for (Id m : {Id::pre_read_download_variables, Id::pre_read_lockUnlock}) EXPECT_EQ(run(m), 0);
    EXPECT_EQ(stored(Id::trans1_status_access), 2);
    for (Id m : {Id::post_read_lockUnlock, Id::method_phys_ident_number_remember}) EXPECT_EQ(run(m), 0);
    EXPECT_EQ(stored(Id::trans1_status_access), 0);
    EXPECT_EQ(stored(Id::phys_ident_number_LOCAL), 1);
    EXPECT_EQ(stored(Id::local_abort), 0);
}

}  // namespace
