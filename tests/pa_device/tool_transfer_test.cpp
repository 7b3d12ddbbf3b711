// dtmhost read and write, run as users run them: a separate process per call.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_names.h"

namespace {

namespace fs = std::filesystem;

// status holds the tool's exit code, or -1 when the child could not be waited for or ended other
// than by exiting; out and err hold the bytes it wrote to stdout and stderr.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// Both file names are built in the parent before the fork, so parent and child agree on them; in
// the child getpid would return a different id. Every call reuses the same two names and removes
// them at the end, so calls must not overlap.
Outcome dtmhost(const std::vector<std::string>& args) {
    const fs::path dir = fs::temp_directory_path();
    const fs::path out = dir / ("pa_tool_out_" + std::to_string(::getpid()));
    const fs::path err = dir / ("pa_tool_err_" + std::to_string(::getpid()));
    const pid_t child = ::fork();
    if (child == 0) {
        // A failed redirection exits with 127, the same code as a failed exec, so the parent sees
        // status 127 either way.
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
        ::setenv("DTM_MODULE", DTM_MODULE_PATH, 1);
        // argv[0] is the tool's own path. The const_casts are needed because execv takes char*
        // const[]; the strings stay owned by args, which lives until execv replaces the process.
        std::vector<char*> argv{const_cast<char*>(DTMHOST_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        // execv needs a null pointer to end the argument list.
        argv.push_back(nullptr);
        ::execv(DTMHOST_PATH, argv.data());
        ::_exit(127);
    }
    Outcome r;
    int status = 0;
    // If fork failed (child < 0) or waitpid fails, r.status keeps its -1, and so does a child
    // killed by a signal.
    if (child > 0 && ::waitpid(child, &status, 0) == child) r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The whole file is read as raw bytes; a file that was never created gives an empty string.
    const auto text = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    r.out = text(out);
    r.err = text(err);
    // Removing both files keeps one run's output from being read by a later run.
    fs::remove(out);
    fs::remove(err);
    return r;
}

// Each command prints one heading line with its name, block and index, and then its values,
// indented by two spaces. The text value of 16 characters prints as 16 blanks. Nothing may reach
// stderr.
TEST(ToolTransfers, ReadPrintsEachCommandsAddressAndValues) {
    const Outcome r = dtmhost({"read", "read__TRV__phys_ident_number", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "read__TRV__phys_ident_number  transducer_block_1 index 70\n"
              "  __TRV__phys_ident_number = 0\n"
              "read__TRV__software_rev  physical_block index 8\n"
              "  __TRV__phys_software_rev = \"                \"\n");
    EXPECT_EQ(r.err, "");
}

// With --json each command prints one JSON object on its own line. Here there is one command, so
// the whole output parses as one object, and "where" joins the block and the index into one
// string.
TEST(ToolTransfers, JsonLinesOnePerCommand) {
    const Outcome r = dtmhost({"read", "--json", "read__TRV__software_rev"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["command"], "read__TRV__software_rev");
    EXPECT_EQ(j["where"], "physical_block index 8");
    EXPECT_EQ(j["ok"], true);
    ASSERT_EQ(j["values"].size(), 1u);
    EXPECT_EQ(j["values"][0]["name"], "__TRV__phys_software_rev");
}

// The text value must come back byte for byte, multibyte sequence included. write_trans1_density
// also sends used_for_density_1 and used_for_density_2, which no --set names, so they go out as
// 0.0.
TEST(ToolTransfers, WritePrintsTheValuesSentFromTheHost) {
    const Outcome r = dtmhost({"write", "write_trans1_tag_desc", "write_trans1_density", "--set",
                               "trans1_tag_desc=T\xC3\xA9st", "--set", "trans1_density=0.5"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "write_trans1_tag_desc  transducer_block_1 index 2\n"
              "  trans1_tag_desc = \"T\xC3\xA9st\"\n"
              "write_trans1_density  transducer_block_1 index 25\n"
              "  trans1_density = 0.5\n"
              "  used_for_density_1 = 0.0\n"
              "  used_for_density_2 = 0.0\n");
}

// The failed command shows why; the others are performed; the status is 1.
TEST(ToolTransfers, AValueThatDoesNotFitFailsItsCommand) {
    // The two-byte sequence counts as one character, so the text has 1 + 32 = 33 characters, one
    // more than the limit of 32.
    const std::string text = "\xC3\xA9" + std::string(32, 'x');
    const Outcome r = dtmhost({"write", "--json", "write_trans1_tag_desc", "write_trans1_alert_key", "--set",
                               "trans1_tag_desc=" + text, "--set", "trans1_alert_key=7"});
    // Status 1 reports that a command failed, but the other command still runs and prints its
    // line.
    EXPECT_EQ(r.status, 1);
    std::vector<nlohmann::json> lines;
    // The output is split at each newline and each line is parsed as one JSON object; text after
    // the last newline would be ignored.
    for (std::size_t at = 0, nl; (nl = r.out.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(nlohmann::json::parse(r.out.substr(at, nl - at)));
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0]["ok"], false);
    EXPECT_EQ(lines[0]["error"], "trans1_tag_desc: \"" + text + "\" is longer than 32 characters");
    // The failed command sends nothing, so its values array is empty.
    EXPECT_TRUE(lines[0]["values"].empty());
    EXPECT_EQ(lines[1]["ok"], true);
    EXPECT_EQ(lines[1]["values"][0]["value"], 7);
}

// A variable typed otherwise when calculated than when registered: a write that the host has no
// value for sends the calculated type's zero, here an empty string.
TEST(ToolTransfers, AWriteSendsTheCalculatedType) {
    // No --set is given, so the host has no value and the command sends an empty string, the zero
    // of the calculated type.
    const Outcome r = dtmhost({"write", "write_func2_TOT_tag_desc"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "write_func2_TOT_tag_desc  function_block_2 index 2\n  func2_TOT_tag_desc = \"\"\n");
}

// The catalogue shows what the module registered; only the calculated attributes say how the
// value is typed.
TEST(ToolTransfers, TheCatalogueKeepsTheRegisteredType) {
    const Outcome catalogue = dtmhost({"catalogue"});
    ASSERT_EQ(catalogue.status, 0) << catalogue.err;
    // The catalogue line shows the type number and mask the module registered, while show reports
    // type code 7 with size 32 from the calculated attributes. The test needs both to hold for the
    // same variable.
    EXPECT_NE(catalogue.out.find("  893  variable    func2_TOT_tag_desc  type 3 mask 0x4000\n"), std::string::npos);
    const Outcome show = dtmhost({"show", "func2_TOT_tag_desc"});
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("type:\n  code: 7\n  size: 32\n"), std::string::npos) << show.out;
}

// ---- --device ----

// The run shows what the device answered right after the read, and the level it gave.
TEST(ToolDevicePresets, RunShowsTheDevicesReplyAfterTheRead) {
    // The host's store has 83 for trans1_define_private_code but the device answers 4711. The
    // later lines expect 4711 afterwards, so the read replaces the host's value, and
    // trans1_status_access becomes 1.
    const Outcome r = dtmhost({"run", "enter_access_code", "--set", "local_access_code=4711", "--set",
                               "trans1_define_private_code=83", "--device", "trans1_define_private_code=4711"});
    ASSERT_EQ(r.status, 0) << r.err;
    // These three transcript lines must come in this order: the read request, then the device's
    // reply naming each variable it filled, then the abort check.
    EXPECT_NE(r.out.find("  sendReadCommand read_trans1_define_private_code\n"
                         "  deviceReply read_trans1_define_private_code: trans1_define_private_code=4711\n"
                         "  isAbortPending false\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n  trans1_status_access = 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  trans1_define_private_code = 4711\n"), std::string::npos) << r.out;
}

TEST(ToolDevicePresets, RunJsonCarriesTheReplyAsACall) {
    // In the JSON transcript the read request is call 2 and the reply is call 3. The reply fills
    // six single-character parts and a 10-character rest, "00" followed by 8 blanks, which
    // together make up the 16 characters of phys_software_rev. "changed" lists what the method
    // set, here phys_software_rev_numeric.
    const Outcome r = dtmhost({"run", "--json", "GetNumericSoftwareRevision", "--device", "phys_software_rev=V1.01.00"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto run = nlohmann::json::parse(r.out);
    ASSERT_GE(run["calls"].size(), 4u);
    EXPECT_EQ(run["calls"][2]["op"], "sendReadCommand");
    EXPECT_EQ(run["calls"][3], (nlohmann::json{{"op", "deviceReply"},
                                               {"detail", "read_phys_software_rev_numeric: phys_software_rev_000=86 "
                                                          "phys_software_rev_001=49 phys_software_rev_002=46 "
                                                          "phys_software_rev_003=48 phys_software_rev_004=49 "
                                                          "phys_software_rev_005=46 phys_software_rev_rest=\"00        \""}}));
    EXPECT_EQ(run["changed"]["phys_software_rev_numeric"], 101);
}

// --set fills the host's store, --device the device: a read shows the device's value, a write
// sends the host's.
TEST(ToolDevicePresets, ReadAndWriteKeepHostAndDeviceApart) {
    // The same two options are appended to both a read and a write, so only the direction of the
    // transfer differs.
    const std::vector<std::string> both = {"--set", "trans1_tag_desc=host", "--device", "trans1_tag_desc=d\xC3\xA9vice"};
    std::vector<std::string> args = {"read", "read_trans1_tag_desc"};
    args.insert(args.end(), both.begin(), both.end());
    const Outcome read = dtmhost(args);
    EXPECT_EQ(read.status, 0) << read.err;
    // The device's text is padded with blanks to the variable's 32 characters: the 6 characters of
    // the text plus 26 blanks.
    EXPECT_EQ(read.out, "read_trans1_tag_desc  transducer_block_1 index 2\n"
                        "  trans1_tag_desc = \"d\xC3\xA9vice" + std::string(26, ' ') + "\"\n");
    args = {"write", "write_trans1_tag_desc"};
    args.insert(args.end(), both.begin(), both.end());
    const Outcome write = dtmhost(args);
    EXPECT_EQ(write.status, 0) << write.err;
    // The write sends the host's text as it was set, without padding.
    EXPECT_EQ(write.out, "write_trans1_tag_desc  transducer_block_1 index 2\n  trans1_tag_desc = \"host\"\n");
}

// Each subcommand's help must name --device and show the example from the device test.
TEST(ToolDevicePresets, HelpDescribesTheOptionWithAnExample) {
    for (const char* sub : {"run", "read", "write"}) {
        const Outcome r = dtmhost({sub, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("--device"), std::string::npos) << sub;
        EXPECT_NE(r.out.find("e.g. --device trans1_define_private_code=4711"), std::string::npos) << r.out;
    }
}

// Of a name given twice, the last value wins, for --set and --device alike, as the help says.
TEST(ToolTransfers, TheLastValueOfANameWins) {
    const Outcome write = dtmhost({"write", "write_trans1_access_code", "--set", "trans1_access_code=1", "--set",
                                   "trans1_access_code=2"});
    EXPECT_EQ(write.status, 0) << write.err;
    // The second --set (2) overrides the first (1).
    EXPECT_EQ(write.out, "write_trans1_access_code  transducer_block_1 index 57\n  trans1_access_code = 2\n");
    const Outcome read = dtmhost({"read", "read_trans1_access_code", "--device", "trans1_access_code=3", "--device",
                                  "trans1_access_code=4"});
    EXPECT_EQ(read.status, 0) << read.err;
    // Likewise the second --device (4) is what the read shows.
    EXPECT_EQ(read.out, "read_trans1_access_code  transducer_block_1 index 57\n  trans1_access_code = 4\n");
    for (const char* sub : {"run", "read", "write"}) {
        const std::string help = dtmhost({sub, "--help"}).out;
        for (const char* option : {"--set", "--device"}) {
            // An option's help line is found by its two-blank indent, and it runs up to the next
            // newline.
            const std::size_t at = help.find(std::string("  ") + option);
            ASSERT_NE(at, std::string::npos) << sub << " " << option;
            const std::string line = help.substr(at, help.find('\n', at) - at);
            EXPECT_NE(line.find("the last value of a NAME wins"), std::string::npos) << line;
        }
    }
}

// name labels the test case, args is the command line after the tool name, and says is the
// expected message without its "dtmhost: " prefix.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    std::string says;
};

// A case prints as its command line.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << "dtmhost";
    for (const std::string& a : c.args) *os << ' ' << a;
}

class ToolTransferBadInput : public testing::TestWithParam<BadCase> {};

// Every bad input must end with status 2, print nothing on stdout and print exactly one line on
// stderr.
TEST_P(ToolTransferBadInput, OneLineAndStatus2) {
    const Outcome r = dtmhost(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "dtmhost: " + GetParam().says + "\n");
}

// The limits follow from the variable's size and text length: 256 is one past the 0 to 255 of one
// unsigned byte; -1 falls outside the 0 to 4294967295 of four unsigned bytes; a tab plus 16
// characters makes 17, one over 16, and the message shows the tab as \t.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolTransferBadInput,
    testing::Values(BadCase{"WriteWithAReadCommand", {"write", "read__TRV__software_rev"},
                            "read__TRV__software_rev is a read command"},
                    BadCase{"ReadWhatIsNoCommand", {"read", "__TRV__phys_ident_number"},
                            "__TRV__phys_ident_number is no command"},
                    BadCase{"ReadAnUnknownItem", {"read", "no_such_command"}, "unknown item: no_such_command"},
                    // Nothing is run: no transcript, no command performed.
                    BadCase{"DeviceUnknownVariable", {"run", "enter_access_code", "--device", "nope=1"},
                            "--device nope: no variable of that name"},
                    BadCase{"DeviceVariableNoReadTransfers", {"read", "read_phys_measid", "--device", "local_access_code=1"},
                            "--device local_access_code: no read command transfers it"},
                    BadCase{"DeviceValueBeyondOneByte", {"write", "write_phys_tag_desc", "--device", "phys_measid=256"},
                            "--device phys_measid=256: a 1-byte unsigned variable takes 0 to 255"},
                    BadCase{"DeviceNegativeUnsigned",
                            {"read", "read_func12_AI_batch_information", "--device", "func12_AI_batch_id=-1"},
                            "--device func12_AI_batch_id=-1: a 4-byte unsigned variable takes 0 to 4294967295"},
                    BadCase{"DeviceTextOutsideLatin1",
                            {"run", "GetNumericSoftwareRevision", "--device", "phys_software_rev=\xE2\x82\xAC"},
                            "--device phys_software_rev=\xE2\x82\xAC: the text has characters outside ISO 8859-1"},
                    BadCase{"DeviceTextTooLong",
                            {"run", "GetNumericSoftwareRevision", "--device", "phys_software_rev=\t0123456789ABCDEF"},
                            "--device phys_software_rev=\\t0123456789ABCDEF: \"\\t0123456789ABCDEF\" is longer than 16 "
                            "characters (read_phys_software_rev, physical_block index 8)"},
                    BadCase{"DeviceWithoutText", {"run", "enter_access_code", "--device"},
                            "--device: 1 required TEXT missing"}),
    testsupport::caseName);

}  // namespace
