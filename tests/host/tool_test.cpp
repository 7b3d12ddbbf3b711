// dtmhost as users run it: a separate process with arguments, environment and exit status.
#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/registry.h"
#include "test_names.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::string kDeviceKey = R"(HKEY_LOCAL_MACHINE\SOFTWARE\Ruvudi\PB\DTMs\E15\Veredo / 83 / PA / V1.01.xx)";
const std::string kDevicesKey = R"(HKEY_LOCAL_MACHINE\SOFTWARE\Ruvudi\PB\DTMs\E15)";
constexpr uid_t kNobody = 65534;
constexpr int kExecFailed = 127;

// Reads the whole file as raw bytes, with no newline translation.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Splits on '\n' and drops the separators. A final newline adds no empty line: "a\nb\n" and "a\nb"
// both give {"a", "b"}, and "" gives none.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

struct Outcome {
    // Stays -1 when fork fails or waitpid does not return the child.
    int status = -1;
    std::string out, err;
};

// Each test gets its own temporary directory holding the stdout, stderr and registry files. The
// registry file is only named here; it is never created.
class Tool : public testing::Test {
protected:
    // mkdtemp creates the directory and writes the generated name into pattern in place, so
    // pattern is the directory's path afterwards.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dtmhost_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        registry_ = dir_ / "registry.reg";
    }
    // The ToolNoAccess cases leave read-only entries behind. Owner permissions are added back
    // first so remove_all can delete them. The error_code overloads keep a failure during cleanup
    // from throwing.
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    // Every run points the registry at this test's own file, and the module at the build's
    // unless a test says otherwise.
    Outcome run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
            bool asNobody = false, const fs::path& workingDirectory = {}) const {
        // Both files are truncated on every run, so each Outcome holds only that run's output.
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        const pid_t child = ::fork();
        if (child == 0) {
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // If the output files cannot be set up as descriptors 1 and 2, the child exits with
            // kExecFailed before running anything.
            if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0) ::_exit(kExecFailed);
            ::unsetenv("DTM_MODULE");
            ::setenv("DTM_REGISTRY_FILE", registry_.c_str(), 1);
            // DTM_MODULE is unset first so the tool falls back to the build's module. The test's
            // own entries are applied last, so they can override both DTM_MODULE and
            // DTM_REGISTRY_FILE.
            for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
            if (!workingDirectory.empty() && ::chdir(workingDirectory.c_str()) != 0) ::_exit(kExecFailed);
            // Privileges are dropped only when running as root. Supplementary groups and the gid
            // are cleared before setuid, because after setuid the process can no longer change
            // them.
            if (asNobody && ::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(kExecFailed);
            // argv[0] is the tool's own path and the list ends with a null pointer; execv takes
            // non-const char pointers. execv returns only on failure, which leads to kExecFailed.
            std::vector<char*> argv{const_cast<char*>(DTMHOST_PATH)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(DTMHOST_PATH, argv.data());
            ::_exit(kExecFailed);
        }
        int status = 0;
        Outcome r;
        // A normal exit gives its exit code. A child killed by a signal gives 128 plus the signal
        // number.
        if (child > 0 && ::waitpid(child, &status, 0) == child)
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // The output is read even when the run failed, so assertions can print stderr.
        r.out = bytesOf(out);
        r.err = bytesOf(err);
        return r;
    }

    // A non-zero status is reported but does not stop the test. Output that is not JSON makes
    // Json::parse throw.
    Json runJson(const std::vector<std::string>& args) const {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return Json::parse(r.out);
    }

    // Reads the device's key from this test's registry file. An empty optional means the key is
    // absent.
    std::optional<platform::Key> deviceKey() const { return platform::RegistryFile(registry_.string()).read(kDeviceKey); }

    fs::path dir_, registry_;
};

// Gives a canonical path for the build's module, so paths reported by the tool can be compared to
// it whatever form they take.
std::string modulePath() { return fs::weakly_canonical(DTM_MODULE_PATH).string(); }

// ---- bad input ----

struct BadInputCase {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    // Matched as a substring of stderr, not as the whole line.
    const char* says;  // part of the one line on stderr
};

void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

class ToolBadInput : public Tool, public testing::WithParamInterface<BadInputCase> {};

// "@TEXTFILE" in the arguments is replaced by the path of a plain-text file written into the test
// directory, which the tool must refuse to load. Every bad input must give status 2, exactly one
// line on stderr starting with "dtmhost: ", nothing on stdout, and no registry file.
TEST_P(ToolBadInput, OneLineOnStderrAndStatus2) {
    const BadInputCase& c = GetParam();
    std::vector<std::string> args = c.args;
    for (std::string& a : args)
        if (a == "@TEXTFILE") {
            a = (dir_ / "not-a-module.so").string();
            std::ofstream(a) << "plain text\n";
        }
    std::map<std::string, std::string> env = c.env;
    const Outcome r = run(args, env);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("dtmhost: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(registry_)) << "the registry was touched";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolBadInput, testing::Values(
    BadInputCase{"NoSubcommand", {}, {}, "subcommand"},
    BadInputCase{"UnknownSubcommand", {"frobnicate"}, {}, "unknown subcommand: frobnicate"},
    BadInputCase{"UnknownOption", {"info", "--verbose"}, {}, "--verbose"},
    BadInputCase{"ShowWithoutItem", {"show"}, {}, "item"},
    BadInputCase{"UnknownItemName", {"show", "trans1_no_such_thing"}, {}, "unknown item: trans1_no_such_thing"},
    BadInputCase{"ItemIdZero", {"show", "0"}, {}, "unknown item: 0"},
    BadInputCase{"ItemIdPastTheEnd", {"show", "2820"}, {}, "unknown item: 2820"},
    BadInputCase{"OneBadItemAmongGood", {"show", "1", "2", "nope", "--json"}, {}, "unknown item: nope"},
    BadInputCase{"UnknownLanguage", {"show", "1", "--lang", "nl"}, {}, "--lang"},
    BadInputCase{"SetWithoutEquals", {"show", "1", "--set", "trans1_calibration_factor"}, {}, "NAME=VALUE"},
    BadInputCase{"SetWithoutName", {"show", "1", "--set", "=2"}, {}, "NAME=VALUE"},
    BadInputCase{"SetUnknownVariable", {"show", "1", "--set", "nope=2"}, {}, "nope"},
    BadInputCase{"SetOnACommand", {"show", "1", "--set", "read__TRV__software_rev=2"}, {}, "no variable"},
    BadInputCase{"SetFloatToText", {"show", "1", "--set", "trans1_calibration_factor=fast"}, {}, "number"},
    BadInputCase{"SetFloatEmpty", {"show", "1", "--set", "trans1_calibration_factor="}, {}, "number"},
    BadInputCase{"SetIntegerToFraction", {"dump", "--set", "__TRV__software_rev=1.5"}, {}, "integer"},
    BadInputCase{"SetIntegerBeyond32Bits", {"dump", "--set", "__TRV__software_rev=4294967296"}, {}, "integer"},
    BadInputCase{"SetFloatTooNearZero", {"dump", "--set", "trans1_calibration_factor=1e-50"}, {},
                 "trans1_calibration_factor=1e-50: too near 0 for a float variable, which would hold 0"},
    BadInputCase{"DeviceFloatRoundingToInfinity",
                 {"read", "read_trans1_calibration_factor", "--device", "trans1_calibration_factor=3.4028236e+38"}, {},
                 "trans1_calibration_factor=3.4028236e+38: a float variable takes -3.4028235e+38 to 3.4028235e+38"},
    BadInputCase{"DeviceIntegerBeyond64Bits",
                 {"read", "read_trans1_access_code", "--device", "trans1_access_code=4611686018427387905"}, {},
                 "trans1_access_code=4611686018427387905: a 2-byte signed variable takes -32768 to 32767"},
    BadInputCase{"DeviceNegativeBeyond64Bits",
                 {"read", "read_func12_AI_batch_information", "--device", "func12_AI_batch_id=-0x10000000000000000"}, {},
                 "func12_AI_batch_id=-0x10000000000000000: a 4-byte unsigned variable takes 0 to 4294967295"},
    BadInputCase{"SetStringBeyondLatin1", {"show", "1", "--set", "__TRV__phys_software_rev=\xE2\x82\xAC"}, {}, "ISO 8859-1"},
    BadInputCase{"ValidityOfACommand", {"validity", "read__TRV__software_rev"}, {}, "only variables, menus and methods"},
    BadInputCase{"RunAVariable", {"run", "trans1_calibration_factor"}, {}, "no method"},
    BadInputCase{"RunNegativeAbortCheck", {"run", "std_Save", "--abort-at", "-1"}, {}, "--abort-at"},
    BadInputCase{"MissingModule", {"--module", "/nonexistent/libveredo83pa.so", "info"}, {}, "module file not found"},
    BadInputCase{"MissingModuleFromEnvironment", {"register"}, {{"DTM_MODULE", "/nonexistent/lib.so"}}, "module file not found"},
    BadInputCase{"TextFileAsModule", {"register", "--module", "@TEXTFILE"}, {}, "cannot load module"},
    BadInputCase{"ForeignLibraryAsModule", {"unregister", "--module", FOREIGN_LIBRARY_PATH}, {}, "does not export"},
    BadInputCase{"RegisterWithExtraArgument", {"register", "now"}, {}, "now"}),
    testsupport::caseName);
// clang-format on

// ---- catalogue ----

TEST_F(Tool, CatalogueListsEveryItemOnceWithItsKindTypeAndMask) {
    // Every row must have a unique id, and exactly the variable rows carry both registeredType and
    // classMask.
    const Json rows = runJson({"catalogue", "--json"});
    ASSERT_EQ(rows.size(), 2819u);
    std::map<std::string, int> perKind;
    std::map<int, Json> byId;
    for (const Json& row : rows) {
        ++perKind[row["kind"].get<std::string>()];
        EXPECT_TRUE(byId.emplace(row["id"].get<int>(), row).second) << "duplicate " << row.dump();
        EXPECT_EQ(row["kind"] == "variable", row.contains("registeredType") && row.contains("classMask")) << row.dump();
    }
    // The kind counts add up to the row count: 1185 + 858 + 583 + 121 + 31 + 28 + 12 + 1 = 2819.
    EXPECT_EQ(perKind, (std::map<std::string, int>{{"variable", 1185}, {"command", 858}, {"menu", 583}, {"method", 121},
                                                   {"collection", 31}, {"unit", 28}, {"block", 12}, {"refresh", 1}}));
    // 2819 unique ids running from 1 to 2819 means there are no gaps.
    EXPECT_EQ(byId.begin()->first, 1);
    EXPECT_EQ(byId.rbegin()->first, 2819);
    EXPECT_EQ(byId[1], Json::parse(R"({"id":1,"name":"__TRV__phys_software_rev","kind":"variable",
                                       "registeredType":7,"classMask":16384})"));
    EXPECT_EQ(byId[2], Json::parse(R"({"id":2,"name":"read__TRV__software_rev","kind":"command"})"));
    EXPECT_EQ(byId[2813], Json::parse(R"({"id":2813,"name":"DummyUnit","kind":"variable",
                                          "registeredType":4,"classMask":4096})"));
    EXPECT_EQ(byId[982], Json::parse(R"({"id":982,"name":"CR_1940_Tot2","kind":"refresh"})"));
    // Blocks come first, as the module registers them.
    EXPECT_EQ(rows.front()["kind"], "block");
}

TEST_F(Tool, CatalogueSummaryCountsKinds) {
    const Outcome r = run({"catalogue", "--summary"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto text = lines(r.out);
    // One header line plus one line for each of the eight kinds gives 9 lines. Counts are
    // right-aligned under a fixed column.
    ASSERT_EQ(text.size(), 9u) << r.out;
    EXPECT_EQ(text[0], "2819 items");
    EXPECT_NE(r.out.find("variable    1185"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("refresh        1"), std::string::npos) << r.out;
}

// ---- info ----

TEST_F(Tool, InfoGivesTheInformationObjectsAnswers) {
    const Json info = runJson({"info", "--json"});
    EXPECT_EQ(info["getIdentNumber"], 5418);
    EXPECT_EQ(info["getManufacturerId"], 17);
    EXPECT_EQ(info["getManufacturerName"], "Varnholt");
    EXPECT_EQ(info["getDeviceName"], "Veredo / 83 / PA / V1.01.xx");
    EXPECT_EQ(info["getDescription"], "Flow (Mass)");
    EXPECT_EQ(info["getTechnicalDescription"], "1:17;5418,0,1");
    EXPECT_EQ(info["getFunctionMenuName(14)"], "DTM_trend_menu");
    EXPECT_EQ(info["getFunctionMenuName(10007)"], "DTM_trend_menu");
    // Function codes with no menu answer an empty string; they still get a key.
    EXPECT_EQ(info["getFunctionMenuName(10001)"], "");
    EXPECT_EQ(info["getHostItemName(2)"], "phys_tag_desc");
    EXPECT_EQ(info["getHostItemName(3)"], "");
    EXPECT_EQ(info["getParameterNameList"], "");
    // The module found itself where the tool loaded it from: next to the tool.
    EXPECT_EQ(fs::weakly_canonical(info["getModulePath"].get<std::string>()).string(), modulePath());
    const std::string path = info["getModulePath"], base = info["getModuleBasePath"];
    EXPECT_EQ(path, base + ".so");
    // 23 operations, with 23 function codes and 4 host item indices.
    EXPECT_EQ(info.size(), 23u - 2 + 23 + 4);
}

// Empty answers are printed as "" so they cannot be mistaken for a missing line.
TEST_F(Tool, InfoTextViewShowsEmptyAnswersVisibly) {
    const Outcome r = run({"info"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("getIdentNumber: 5418\n"), std::string::npos);
    EXPECT_NE(r.out.find("getFunctionMenuName(3): \"\"\n"), std::string::npos);
}

// The child runs in the module's directory and is given only the file name. The path the module
// reports must resolve to that same file.
TEST_F(Tool, ModuleGivenByBareFileNameIsTheOneInTheWorkingDirectory) {
    const fs::path module = modulePath();
    const Outcome r = run({"info", "--json", "--module", module.filename().string()}, {}, false, module.parent_path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fs::weakly_canonical(Json::parse(r.out)["getModulePath"].get<std::string>()), module);
}

// ---- show, dump, validity, run ----

TEST_F(Tool, ShowByIdAndByNameGiveTheSameObject) {
    // Id 134 and the name trans1_calibration_factor must produce byte-identical output.
    const Outcome byName = run({"show", "trans1_calibration_factor", "--json"});
    const Outcome byId = run({"show", "134", "--json"});
    ASSERT_EQ(byName.status, 0) << byName.err;
    EXPECT_EQ(byName.out, byId.out);
    const Json item = Json::parse(byName.out);
    EXPECT_EQ(item["id"], 134);
    EXPECT_EQ(item["name"], "trans1_calibration_factor");
    EXPECT_EQ(item["kind"], "variable");
    EXPECT_TRUE(item["calculated"].is_boolean());
    EXPECT_TRUE(item["valid"].is_boolean());
    EXPECT_TRUE(item["dependentRelations"].is_array());
}

// Items come out one JSON line each, in the order they were given. Menus and methods carry
// "valid"; commands and refreshes do not have the key.
TEST_F(Tool, ShowGivesOneLinePerItemWithTheKeysOfItsKind) {
    const Outcome r = run({"show", "read__TRV__software_rev", "Menu_File", "std_Save", "CR_1940_Tot2", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto text = lines(r.out);
    ASSERT_EQ(text.size(), 4u);
    const Json command = Json::parse(text[0]), menu = Json::parse(text[1]), method = Json::parse(text[2]),
               refresh = Json::parse(text[3]);
    EXPECT_EQ(command["kind"], "command");
    EXPECT_TRUE(command["requestSet"].is_array() && command["replySet"].is_array());
    EXPECT_FALSE(command.contains("valid"));
    EXPECT_EQ(menu["kind"], "menu");
    EXPECT_TRUE(menu["valid"].is_boolean());
    EXPECT_EQ(method["kind"], "method");
    EXPECT_TRUE(method["valid"].is_boolean());
    EXPECT_EQ(refresh["kind"], "refresh");
    EXPECT_FALSE(refresh.contains("valid"));
}

TEST_F(Tool, ShowTextViewStartsWithTheItem) {
    const Outcome r = run({"show", "trans1_calibration_factor", "--lang", "de"});
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind with position 0 matches only at the start, so this checks a prefix.
    EXPECT_EQ(r.out.rfind("id: 134\nname: trans1_calibration_factor\nkind: variable\n", 0), 0u) << r.out;
}

// Line i must hold id i + 1, which checks both the id order and that no item is missing. The --set
// argument shows that dump accepts settings.
TEST_F(Tool, DumpGivesEveryItemInIdOrder) {
    const Outcome r = run({"dump", "--set", "trans1_calibration_factor=2.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto text = lines(r.out);
    ASSERT_EQ(text.size(), 2819u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Json item = Json::parse(text[i]);
        ASSERT_EQ(item["id"], i + 1);
        ASSERT_TRUE(item["calculated"].is_boolean()) << text[i];
    }
}

// Each line also lists the variables that the validity calculation read.
TEST_F(Tool, ValidityListsTheVariablesRead) {
    const Outcome r = run({"validity", "trans1_calibration_factor", "Menu_File", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto text = lines(r.out);
    ASSERT_EQ(text.size(), 2u);
    const Json first = Json::parse(text[0]);
    EXPECT_EQ(first["name"], "trans1_calibration_factor");
    EXPECT_TRUE(first["valid"].is_boolean());
    EXPECT_TRUE(first["reads"].is_array());
}

TEST_F(Tool, RunReportsResultCallsAndChangedValues) {
    const Json run = runJson({"run", "std_Save", "--json", "--answer", "1", "--suppress-abort"});
    EXPECT_EQ(run["method"], "std_Save");
    EXPECT_TRUE(run["result"].is_number_integer());
    EXPECT_TRUE(run["calls"].is_array());
    EXPECT_TRUE(run["changed"].is_object());
}

// The procedure must ask for the action value and then write it, unchanged, into func2_TOT_channel
// as -12.
TEST_F(Tool, RunHandsTheActionValueToTheProcedure) {
    const Json run = runJson({"run", "method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel", "--json",
                              "--action", "-12"});
    ASSERT_GE(run["calls"].size(), 3u);
    EXPECT_EQ(run["calls"][2], (Json{{"op", "getActionIntValue"}, {"detail", ""}}));
    EXPECT_EQ(run["calls"][3], (Json{{"op", "putIntValue"}, {"detail", "func2_TOT_channel=-12"}}));
}

// The tool takes back the values it prints: the extremes of a float among them.
struct PrintedFloat {
    const char* name;
    const char* value;
};

void PrintTo(const PrintedFloat& c, std::ostream* os) { *os << c.name; }

class ToolPrintedFloat : public Tool, public testing::WithParamInterface<PrintedFloat> {};

// The value supplied with --device is read back and must be printed as exactly the text that was
// given. "1e-45" is the shortest text that rounds to the smallest subnormal.
TEST_P(ToolPrintedFloat, IsReadBackAsItWasGiven) {
    const std::string value = GetParam().value;
    const Outcome r =
        run({"read", "read_trans1_calibration_factor", "--json", "--device", "trans1_calibration_factor=" + value});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(R"({"name":"trans1_calibration_factor","value":)" + value + "}"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolPrintedFloat,
                         testing::Values(PrintedFloat{"Largest", "3.4028235e+38"},
                                         PrintedFloat{"LowestNegative", "-3.4028235e+38"},
                                         PrintedFloat{"SmallestSubnormal", "1e-45"}),
                         testsupport::caseName);

// ---- register, unregister ----

TEST_F(Tool, RegisterAndUnregisterRoundTripInTheGivenRegistry) {
    // Both the stdout line and the registry path must match exactly, showing that
    // DTM_REGISTRY_FILE was honoured.
    const Outcome reg = run({"register"});
    ASSERT_EQ(reg.status, 0) << reg.err;
    EXPECT_EQ(reg.out, "DllRegisterServer: 0x00000000\nregistry file: " + registry_.string() + "\n");

    const auto key = deviceKey();
    ASSERT_TRUE(key.has_value());
    // Exactly five values are written. Collecting them into a map lets each one be checked by
    // name, whatever order they were written in.
    ASSERT_EQ(key->values.size(), 5u);
    std::map<std::string, platform::RegValue> values;
    for (const auto& v : key->values) values.emplace(v.name, v);
    EXPECT_EQ(fs::weakly_canonical(*values.at("DLLPATH").text()).string(), modulePath());
    EXPECT_EQ(*values.at("Description").text(), "Flow (Mass)");
    EXPECT_EQ(*values.at("TechnicalDescription").text(), "1:17;5418,0,1");
    EXPECT_EQ(values.at("BottomBarStyle").number(), 1u);
    EXPECT_EQ(values.at("WriteNotAvailableVariablesToDevice").number(), 1u);

    const Outcome unreg = run({"unregister"});
    ASSERT_EQ(unreg.status, 0) << unreg.err;
    EXPECT_EQ(unreg.out, "DllUnregisterServer: 0x00000000\nregistry file: " + registry_.string() + "\n");
    // Unregistering removes the device's key but leaves its parent key in place.
    EXPECT_FALSE(deviceKey().has_value());
    EXPECT_TRUE(platform::RegistryFile(registry_.string()).read(kDevicesKey).has_value());
    // Nothing left to remove is no failure.
    EXPECT_EQ(run({"unregister"}).status, 0);
}

struct NoAccessCase {
    const char* name;
    const char* subcommand;
    // If false, register runs first so the entry exists, and then its directory and file are made
    // read-only.
    bool blockedByPlainFile;  // else a read-only directory holding the registered entry
    const char* says;         // on stderr, before the registry file's path
};

void PrintTo(const NoAccessCase& c, std::ostream* os) { *os << c.name; }

// The full stderr must be one of these prefixes, then the registry path, then a newline.
constexpr const char* kNotWritten = "dtmhost: cannot write the registry entry to ";
constexpr const char* kNotRemoved = "dtmhost: cannot remove the registry entry from ";

class ToolNoAccess : public Tool, public testing::WithParamInterface<NoAccessCase> {};

// Root ignores file modes: the read-only cases then run the tool as an ordinary user that
// owns the directory.
TEST_P(ToolNoAccess, FailsWithACodeAndLeavesTheFile) {
    const NoAccessCase& c = GetParam();
    fs::path guarded;
    bool asNobody = false;
    // The registry path runs through a regular file, so the directory that should hold it cannot
    // exist.
    if (c.blockedByPlainFile) {
        guarded = dir_ / "blocker";
        std::ofstream(guarded) << "not a directory\n";
        registry_ = guarded / "registry.reg";
    } else {
        registry_ = dir_ / "ro" / "registry.reg";
        fs::create_directory(registry_.parent_path());
        // The entry must be written before the file and its directory are locked.
        ASSERT_EQ(run({"register"}).status, 0);
        guarded = registry_;
        asNobody = ::geteuid() == 0;
        if (asNobody) {
            // The directories and the file are handed over to the unprivileged user that the tool
            // will run as. The test directory keeps others_exec so the path can still be reached.
            for (const fs::path& p : {dir_, registry_.parent_path(), registry_})
                ASSERT_EQ(::chown(p.c_str(), kNobody, kNobody), 0);
            fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_exec);
        }
        // The directory becomes read and search only, and the file read-only, for its owner.
        fs::permissions(registry_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        fs::permissions(registry_, fs::perms::owner_read);
    }
    // Captured so the file can be shown, afterwards, to be byte-for-byte unchanged.
    const std::string before = bytesOf(guarded);

    const Outcome r = run({c.subcommand}, {}, asNobody);
    // kExecFailed here means the child could not set itself up, for example because it failed to
    // drop privileges, so the case is skipped rather than failed.
    if (r.status == kExecFailed) GTEST_SKIP() << "cannot run the tool as an ordinary user";
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    // The failing call's code must appear on stdout, while stderr holds only the one message line.
    EXPECT_NE(r.out.find(": 0x80040201\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, c.says + registry_.string() + "\n");
    EXPECT_EQ(bytesOf(guarded), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolNoAccess,
                         testing::Values(NoAccessCase{"RegisterBelowAPlainFile", "register", true, kNotWritten},
                                         NoAccessCase{"RegisterInReadOnlyDirectory", "register", false, kNotWritten},
                                         NoAccessCase{"UnregisterInReadOnlyDirectory", "unregister", false, kNotRemoved}),
                         testsupport::caseName);

}  // namespace
