// The factory-reset procedures and the numeric software revision, run against the reference
// host: every host call, aborts and suppressed aborts included.
#include <string>
#include <vector>

#include "../items_host/host_items_fixture.h"
#include "pa_device.h"

namespace physical_test {
namespace {

using dtm::Id;
using hostitems::Call;
using hostitems::Calls;
using testsupport::nameOf;

class PhysicalProceduresTest : public hostitems::HostItemsTest {};

// Each of the five methods must report attributes with the exact label, no help, a class mask of
// the single bit ddMethodClass14, online access and validity true. Reading those attributes must
// not call the host at all.
TEST_F(PhysicalProceduresTest, MethodAttributes) {
    struct MethodCase {
        Id id;
        std::string label;
    };
    // The four reset labels are compared byte for byte, language parts and their spacing included;
    // the revision method's label is just its own name.
    const MethodCase cases[] = {
        {Id::method_phys_factory_reset_params,
         "Factory Reset  |de|R\xfc""cksetzen in Auslieferzustand  |fr|Remise \xe0 l'\xe9tat de livraison  |it|Reset allo stato d fornitura  |es|Reposici\xf3n al estado original de suministro"},
        {Id::method_phys_factory_reset_warm,
         "Warm start  |de|Warmstart  |fr|D\xe9marrage \xe0 chaud  |it|Avvio a caldo  |es|Arranque en caliente"},
        {Id::method_phys_factory_reset_address,
         "Reset Address to '126'  |de|R\xfc""cksetzen der Adresse auf '126'  |fr|Remise de l'adresse \xe0 '126'  |it|Riportare l'indirizzo su '126'  |es|Reponer direcci\xf3n a '126'"},
        {Id::method_phys_factory_reset_device_specific,
         "Reset (device specific)  |de|R\xfc""cksetzen (Ger\xe4tespezifisch)  |fr|Remise \xe0 z\xe9ro (sp\xe9""cifique \xe0 l'appareil)  |it|Reset (specifico per il tipo di dispositivo)  |es|Reset (espec\xed""f. aparato)"},
        {Id::GetNumericSoftwareRevision, "GetNumericSoftwareRevision"},
    };
    // The transcript is never cleared in this loop, so a host call made by any case also fails
    // every case after it.
    for (const MethodCase& c : cases) {
        // The trace names the method, so a failing comparison says which of the five cases it came
        // from.
        SCOPED_TRACE(nameOf(c.id));
        auto method = calc<CDDMethod>(c.id);
        // ASSERT leaves the whole test function, so one method without attributes also skips the
        // cases after it.
        ASSERT_TRUE(method->getAttributesAvailable());
        EXPECT_EQ(method->label()->str(), c.label);
        EXPECT_FALSE(method->help().has_value());
        // Comparing the whole mask, not one bit, fails the case if any further class bit is set.
        EXPECT_EQ(method->classBits().mask(), 1u << ddMethodClass14);
        EXPECT_EQ(method->access(), ddAccessTypeOnline);
        EXPECT_EQ(method->validity(), true);
        EXPECT_TRUE(host().transcript.empty());
    }
}

// ---- Factory reset ----

const Call kWriteReset = {"sendWriteCommand", "write_phys_factory_reset"};
// Each abort check that reports "not pending" marks a point where a scripted abort could end the
// run instead.
const Call kNoAbort = {"isAbortPending", "false"};
// Every reset case below ends with two of these saves; the revision procedure ends with one.
const Call kSave = {"saveValues", ""};

// The statements are the calls the method body makes, in order; framed is given them to build the
// full expected transcript.
struct ResetCase {
    Id method;
    Calls statements;
};

// The list is built once, on first use, and shared by three tests.
// SuppressedAbortStillWritesTheCode indexes element 0, so the params case must stay first.
const std::vector<ResetCase>& resetCases() {
    // The params and warm resets make two abort checks, the address reset one and the
    // device-specific reset two. Only the device-specific reset makes no putIntValue call, so it
    // writes whatever value the item already holds.
    static const std::vector<ResetCase> cases = {
        {Id::method_phys_factory_reset_params,
         {{"setMethodLocals", ""},
          {"displayMessage",
           "Factory Reset  |de|R\xfc""cksetzen in Auslieferzustand  |fr|Remise \xe0 l'\xe9tat de livraison  |it|Reset allo stato d fornitura  |es|Reposici\xf3n al estado original de suministro flags=0"},
          kNoAbort, {"putIntValue", "phys_factory_reset=1"}, kWriteReset, kNoAbort, kSave, kSave}},
        // The message runs its parts together and tags Spanish "|sp|", unlike the label.
        {Id::method_phys_factory_reset_warm,
         {{"setMethodLocals",
           "sz=\"Warm start|de|Warmstart|fr|D\xe9marrage \xe0 chaud|it|Avvio a caldo|sp|Arranque en caliente\" iLen=512"},
          {"displayMessage", "Warm start|de|Warmstart|fr|D\xe9marrage \xe0 chaud|it|Avvio a caldo|sp|Arranque en caliente flags=0"},
          kNoAbort, {"putIntValue", "phys_factory_reset=2506"}, kWriteReset, kNoAbort, kSave, kSave}},
        // Shows nothing, asks nothing.
        {Id::method_phys_factory_reset_address,
         {{"putIntValue", "phys_factory_reset=2712"}, kWriteReset, kNoAbort, kSave, kSave}},
        // The text buffer goes to the host empty; the user's entry is written as it stands.
        {Id::method_phys_factory_reset_device_specific,
         {{"setMethodLocals", "sz=\"\""},
          {"editVariableValue", "phys_factory_reset Reset  |de|R\xfc""cksetzen  |fr|Remise \xe0 z\xe9ro  |it|Reset  |es|Reset flags=0"},
          kNoAbort, kWriteReset, kNoAbort, kSave, kSave}},
    };
    return cases;
}

// Each reset must return 0 and make exactly its listed calls, framed with the same two extra run
// arguments.
TEST_F(PhysicalProceduresTest, ResetsPutTheirCodeAndWriteIt) {
    for (const ResetCase& c : resetCases()) {
        SCOPED_TRACE(nameOf(c.method));
        // Cleared per case, so each comparison sees only the calls of the method just run.
        host().transcript.clear();
        // The 4 and 6 passed to run are passed unchanged to framed, so the expected framing
        // matches the run.
        EXPECT_EQ(run(c.method, 4, 6), 0);
        EXPECT_EQ(host().transcript, framed(c.method, c.statements, 4, 6));
    }
}

// An abort found at any check ends the run there: nothing after it is sent or saved.
TEST_F(PhysicalProceduresTest, AbortAtEveryCheckEndsTheRunThere) {
    // The loop runs one abort per check: twice for the params, warm and device-specific resets,
    // once for the address reset.
    for (const ResetCase& c : resetCases()) {
        int checks = 0;
        // The comparison is a bool and is added as 0 or 1, so checks ends up as the number of
        // isAbortPending calls in the list.
        for (const Call& call : c.statements) checks += call.op == "isAbortPending";
        for (int at = 1; at <= checks; ++at) {
            SCOPED_TRACE(nameOf(c.method) + " abort at check " + std::to_string(at));
            host().transcript.clear();
            // The at-th abort check in this run reports true; the checks before it report false.
            host().script.abortAtCheck = at;
            // run without extra arguments is used here, and an aborted run returns -2.
            EXPECT_EQ(run(c.method), -2);
            // The prefix is written out here instead of using framed, because the run does not end
            // in the normal way. The zero context and argument match run(c.method) being called
            // with no further arguments.
            Calls expected = {{"createMethodServices", "0"}, {"beginMethod", nameOf(c.method) + " context=0 argument=0"}};
            int seen = 0;
            for (const Call& call : c.statements) {
                // The copy stops just before the at-th check. For the warm reset with at = 2 it
                // keeps setMethodLocals, displayMessage, the first check, putIntValue and the
                // write, then stops.
                if (call.op == "isAbortPending" && ++seen == at) break;
                expected.push_back(call);
            }
            // The tail is the same for every abort point: the check reports true, then
            // abortMethod, a result of -2 and endMethod; no saveValues appears after it.
            for (const Call& tail : Calls{{"isAbortPending", "true"}, {"abortMethod", "0"}, {"putMethodResult", "-2"},
                                          {"endMethod", "-2"}})
                expected.push_back(tail);
            EXPECT_EQ(host().transcript, expected);
        }
    }
}

// When aborts are suppressed, a pending abort after the message does not stop the params reset: it
// still puts code 1, writes it and saves twice.
TEST_F(PhysicalProceduresTest, SuppressedAbortStillWritesTheCode) {
    host().script.abortAtCheck = 1;  // pending after the message
    // The fourth run argument true turns suppression on; the zeros are the two extra arguments
    // that framed is also given below.
    EXPECT_EQ(run(Id::method_phys_factory_reset_params, 0, 0, true), 0);
    // The calls are the params statements with only the first check changed to "true". The later
    // check stays "false" because only check 1 is scripted.
    const Calls inner = {resetCases()[0].statements[0], resetCases()[0].statements[1], {"isAbortPending", "true"},
                         {"putIntValue", "phys_factory_reset=1"}, kWriteReset, kNoAbort, kSave, kSave};
    EXPECT_EQ(host().transcript, framed(Id::method_phys_factory_reset_params, inner));
    // The value stored for the item is the code the method put, 1.
    EXPECT_EQ(stored(Id::phys_factory_reset).getInt(), 1);
}

// Whatever value the item already holds, including values no other reset uses such as 42 and -1,
// the device-specific reset runs to 0 without putting a value and leaves the stored value
// unchanged.
TEST_F(PhysicalProceduresTest, DeviceSpecificResetLeavesTheEnteredValueAlone) {
    for (int entered : {1, 2506, 2712, 42, -1}) {
        SCOPED_TRACE(entered);
        set(Id::phys_factory_reset, entered);
        host().transcript.clear();
        EXPECT_EQ(run(Id::method_phys_factory_reset_device_specific), 0);
        // callsOf sees only this run, because the transcript was cleared just above.
        EXPECT_TRUE(callsOf("putIntValue").empty());
        EXPECT_EQ(stored(Id::phys_factory_reset).getInt(), entered);
    }
}

// ---- Numeric software revision ----

struct RevisionCase {
    std::string text;  // bytes 0 to 5 of the revision
    // The numeric revision the procedure is expected to store for the text.
    int number;
};

// Adds the six revision byte items and a helper that loads a six-character text into them.
class NumericRevisionTest : public PhysicalProceduresTest {
protected:
    // kBytes[i] is the item for byte i of the revision; the order here is the byte order that
    // setBytes and the read count use.
    static constexpr Id kBytes[] = {Id::phys_software_rev_000, Id::phys_software_rev_001, Id::phys_software_rev_002,
                                    Id::phys_software_rev_003, Id::phys_software_rev_004, Id::phys_software_rev_005};
    void setBytes(const std::string& text) {
        // The text must have at least six characters; every case has exactly six. The cast through
        // unsigned char keeps bytes above 0x7F positive (128 to 255) instead of negative.
        for (std::size_t i = 0; i < 6; ++i) set(kBytes[i], static_cast<int>(static_cast<unsigned char>(text[i])));
    }
};

// Byte 0 is ignored, and the digits of bytes 1 to 5 are read in order as one decimal number. For
// example "x2.003" gives 2, 0, 0, 3, so 2003; "999999" gives 99999. "500000" gives 00000, so 0,
// and "1abcde" has no digits after byte 0, so 0. In "A09/:8" the '/' and ':' sit just outside
// '0'..'9' and are skipped, giving 98.
TEST_F(NumericRevisionTest, DigitsAmongBytesOneToFiveFormTheNumber) {
    const RevisionCase cases[] = {
        {"V1.01.", 101},   {"x2.003", 2003}, {"999999", 99999}, {"91 2  ", 12},    {"1abcde", 0},
        {"0/0:9 ", 9},     {"      ", 0},    {"500000", 0},     {"A09/:8", 98},
    };
    for (const RevisionCase& c : cases) {
        SCOPED_TRACE(c.text);
        setBytes(c.text);
        host().transcript.clear();
        EXPECT_EQ(run(Id::GetNumericSoftwareRevision), 0);
        EXPECT_EQ(stored(Id::phys_software_rev_numeric).getInt(), c.number);
        // One read for a byte below '0', two above '9', three for a digit; none of byte 0.
        Calls expected = {{"sendReadCommand", "read_phys_software_rev_numeric"}, kNoAbort};
        for (std::size_t i = 1; i < 6; ++i) {
            const int b = static_cast<unsigned char>(c.text[i]);
            // For "V1.01." bytes 1 to 5 are '1', '.', '0', '1', '.', giving 3 + 1 + 3 + 3 + 1 = 11
            // getIntValue calls.
            const int reads = b < '0' ? 1 : b > '9' ? 2 : 3;
            for (int r = 0; r < reads; ++r) expected.push_back({"getIntValue", nameOf(kBytes[i])});
        }
        // The result is put once and saved once, after all five bytes have been read.
        expected.push_back({"putIntValue", "phys_software_rev_numeric=" + std::to_string(c.number)});
        expected.push_back(kSave);
        EXPECT_EQ(host().transcript, framed(Id::GetNumericSoftwareRevision, expected));
    }
}

// An abort at the first check, right after the read command, stops the run before any byte is
// read, so the previously stored 7 remains.
TEST_F(NumericRevisionTest, AbortAfterTheReadKeepsThePreviousNumber) {
    set(Id::phys_software_rev_numeric, 7);
    setBytes("V1.01.");
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::GetNumericSoftwareRevision), -2);
    // Written out in full because the run ends early: after the check that reports true come only
    // the abort calls, with no getIntValue or putIntValue.
    const Calls expected = {{"createMethodServices", "0"},
                            {"beginMethod", "GetNumericSoftwareRevision context=0 argument=0"},
                            {"sendReadCommand", "read_phys_software_rev_numeric"},
                            {"isAbortPending", "true"},
                            {"abortMethod", "0"},
                            {"putMethodResult", "-2"},
                            {"endMethod", "-2"}};
    EXPECT_EQ(host().transcript, expected);
    EXPECT_EQ(stored(Id::phys_software_rev_numeric).getInt(), 7);
}

// With suppression on, the run continues past the pending abort: "V2.0.3" has the digits 2, 0, 3
// in bytes 1 to 5, giving 203, and saves once.
TEST_F(NumericRevisionTest, SuppressedAbortFormsTheNumberFromTheHostsValues) {
    setBytes("V2.0.3");
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::GetNumericSoftwareRevision, 0, 0, true), 0);
    EXPECT_EQ(stored(Id::phys_software_rev_numeric).getInt(), 203);
    EXPECT_EQ(callsOf("saveValues").size(), 1u);
}

// ---- Against the simulated device ----

class OnTheDevice : public PhysicalProceduresTest {
protected:
    // The base SetUp runs first, so ac() and host() are ready before the module view and device
    // are built from them. Setting host().device last connects the device to the host's commands.
    // The members are destroyed in reverse order, so device_ goes before view_.
    void SetUp() override {
        PhysicalProceduresTest::SetUp();
        view_ = refhost::moduleView(ac(), host());
        device_ = std::make_unique<refhost::PaDevice>(*view_);
        host().device = device_.get();
    }
    // Clears the host's pointer so the host does not keep the address of the device after the
    // fixture is destroyed.
    void TearDown() override { host().device = nullptr; }

    // Builds the address of a parameter in the physical block, taking the block number from the
    // block's Id.
    refhost::ParameterAddress at(int index) const { return {.block = dtm::num(Id::physical_block), .index = index}; }
    // The caller must pass an index the device holds a parameter at, because the result is
    // dereferenced without a check.
    std::vector<std::uint8_t> bytes(int index) { return *device_->parameter(at(index)); }

    std::unique_ptr<refhost::ModuleView> view_;
    std::unique_ptr<refhost::PaDevice> device_;
};

// The stored value comes from the device's revision text, not from the host's previous values.
// "V2.03." in bytes 0 to 5 gives 2, 0, 3, so 203, where the '9' set beforehand would have given a
// different number. Byte 0 is stored as 'V', and the ten characters after byte 5 are stored as the
// rest.
TEST_F(OnTheDevice, NumericRevisionComesFromTheDevicesRevisionText) {
    const std::string revision = "V2.03.01  PA    ";  // 16 characters at index 8
    // Loads the 16 characters into the parameter at index 8, starting at offset 0.
    ASSERT_TRUE(device_->preset(at(8), 0, std::vector<std::uint8_t>(revision.begin(), revision.end())));
    // What the host held before is not what the procedure goes by.
    set(Id::phys_software_rev_001, '9');
    EXPECT_EQ(run(Id::GetNumericSoftwareRevision), 0);
    EXPECT_EQ(stored(Id::phys_software_rev_numeric).getInt(), 203);
    EXPECT_EQ(stored(Id::phys_software_rev_000).getInt(), 'V');
    EXPECT_EQ(stored(Id::phys_software_rev_rest).getString().str(), "01  PA    ");
    EXPECT_TRUE(callsOf("commandFailed").empty());
}

// Each coded reset must reach the device's parameter at index 19 as two bytes, high byte first.
// 2506 is 0x09CA, giving {0x09, 0xCA}; 2712 is 0x0A98, giving {0x0A, 0x98}; 1 gives {0x00, 0x01}.
TEST_F(OnTheDevice, ResetsReachTheFactoryResetParameter) {
    struct Case {
        Id method;
        int code;
    };
    // The device-specific reset is left out of this loop because it puts no code; it is tested
    // separately after the loop.
    for (const Case& c : {Case{Id::method_phys_factory_reset_params, 1}, Case{Id::method_phys_factory_reset_warm, 2506},
                          Case{Id::method_phys_factory_reset_address, 2712}}) {
        SCOPED_TRACE(nameOf(c.method));
        host().transcript.clear();
        EXPECT_EQ(run(c.method), 0);
        EXPECT_TRUE(callsOf("commandFailed").empty());
        // Index 19: a signed 16-bit number, big-endian.
        EXPECT_EQ(bytes(19), (std::vector<std::uint8_t>{static_cast<std::uint8_t>(c.code >> 8),
                                                          static_cast<std::uint8_t>(c.code & 0xFF)}));
    }
    // The device-specific reset sends what the user left, here a code of no profile meaning.
    set(Id::phys_factory_reset, -2);
    // -2 stored as a signed 16-bit value is 0xFFFE, which is the pair checked below.
    EXPECT_EQ(run(Id::method_phys_factory_reset_device_specific), 0);
    EXPECT_EQ(bytes(19), (std::vector<std::uint8_t>{0xFF, 0xFE}));
}

// An abort at the first check, after the warm message, leaves the device parameter unchanged and
// sends no write command at all.
TEST_F(OnTheDevice, AbortAfterTheMessageSendsNothing) {
    // The bytes the device holds before the run, so the test can check they are unchanged
    // afterwards.
    const std::vector<std::uint8_t> before = bytes(19);
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::method_phys_factory_reset_warm), -2);
    EXPECT_EQ(bytes(19), before);
    EXPECT_TRUE(callsOf("sendWriteCommand").empty());
}

}  // namespace
}  // namespace physical_test
