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

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome dtmhost(const std::vector<std::string>& args) {
    const fs::path dir = fs::temp_directory_path();
    const fs::path out = dir / ("pa_tool_out_" + std::to_string(::getpid()));
    const fs::path err = dir / ("pa_tool_err_" + std::to_string(::getpid()));
    const pid_t child = ::fork();
    if (child == 0) {
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
        ::setenv("DTM_MODULE", DTM_MODULE_PATH, 1);
        std::vector<char*> argv{const_cast<char*>(DTMHOST_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(DTMHOST_PATH, argv.data());
        ::_exit(127);
    }
    Outcome r;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child) r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto text = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    r.out = text(out);
    r.err = text(err);
    fs::remove(out);
    fs::remove(err);
    return r;
}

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
    const std::string text = "\xC3\xA9" + std::string(32, 'x');
    const Outcome r = dtmhost({"write", "--json", "write_trans1_tag_desc", "write_trans1_alert_key", "--set",
                               "trans1_tag_desc=" + text, "--set", "trans1_alert_key=7"});
    EXPECT_EQ(r.status, 1);
    std::vector<nlohmann::json> lines;
    for (std::size_t at = 0, nl; (nl = r.out.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(nlohmann::json::parse(r.out.substr(at, nl - at)));
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0]["ok"], false);
    EXPECT_EQ(lines[0]["error"], "trans1_tag_desc: \"" + text + "\" is longer than 32 characters");
    EXPECT_TRUE(lines[0]["values"].empty());
    EXPECT_EQ(lines[1]["ok"], true);
    EXPECT_EQ(lines[1]["values"][0]["value"], 7);
}

struct BadCase {
    std::vector<std::string> args;
    std::string says;
};

class ToolTransferBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(ToolTransferBadInput, OneLineAndStatus2) {
    const Outcome r = dtmhost(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "dtmhost: " + GetParam().says + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Tool, ToolTransferBadInput,
    testing::Values(BadCase{{"write", "read__TRV__software_rev"}, "read__TRV__software_rev is a read command"},
                    BadCase{{"read", "__TRV__phys_ident_number"}, "__TRV__phys_ident_number is no command"},
                    BadCase{{"read", "no_such_command"}, "unknown item: no_such_command"}));

}  // namespace
