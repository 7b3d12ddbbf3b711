// dtmhost: the reference host as a command-line tool. It loads the module with dlopen as a
// host frame application does and shows what the module answers.
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <streambuf>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/registry.h"
#include "session.h"
#include "text_view.h"

namespace dtmhost {
namespace {

// Every subcommand fills this one structure; each reads only the fields its own options set, and
// the rest keep the defaults given here.
struct Options {
    std::string module;
    bool json = false;
    bool summary = false;
    std::vector<std::string> items;
    std::vector<std::string> settings;
    std::vector<std::string> devicePresets;
    std::string lang = "en";
    std::vector<int> answers;
    // The abort check, counted from 1, that finds an abort pending; the command line accepts 0 up
    // to the largest int.
    int abortAt = 0;
    bool suppressAbort = false;
    DDLong action = 0;
};

// The command line admits only en, de, fr, it and es; any other code falls back to English.
Lang langOf(const std::string& code) {
    if (code == "de") return Lang::De;
    if (code == "fr") return Lang::Fr;
    if (code == "it") return Lang::It;
    if (code == "es") return Lang::Es;
    return Lang::En;
}

// Converts a module text from Latin-1 to UTF-8 for JSON and terminal output.
std::string utf8(const CStrPP& text) { return latin1ToUtf8(text.str()); }

// Every error is one line on stderr: control characters, those of echoed input among them,
// are shown as escapes.
std::string escapedLine(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Taken as unsigned so bytes from 0x80 up, negative as a signed char, are not mistaken for
        // control characters and pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// Every message gets the tool's prefix and goes to stderr, which does not pass through the checked
// standard output.
void printError(std::string_view text) { std::cerr << "dtmhost: " << escapedLine(text) << '\n'; }

// Standard output through one buffer that keeps the reason of the first failed write (a full
// disk, a reader that went away) and drops all output after it.
class CheckedOutput final : public std::streambuf {
public:
    // Writes what is left; the reason when something could not be written, else 0.
    int finish() {
        // The buffer is emptied even when the write fails. error_ never resets, so every later
        // call returns the same reason.
        writeBuffer();
        return error_;
    }

protected:
    // An EOF argument is a flush request and is answered with not_eof on success. A real character
    // goes through xsputn, so buffering and error handling live in one place.
    int overflow(int c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    // Writes the buffer once 64 KiB have gathered. After the first failure it takes nothing and
    // returns 0, so the stream sets badbit and later output is dropped.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (error_) return 0;
        buffer_.append(text, static_cast<std::size_t>(count));
        if (buffer_.size() >= kBufferSize) writeBuffer();
        return error_ ? 0 : count;
    }
    // Reached by std::flush and std::endl: it writes everything buffered and returns -1 once any
    // write has failed.
    int sync() override { return finish() == 0 ? 0 : -1; }

private:
    static constexpr std::size_t kBufferSize = 1 << 16;

    // A partial write continues with the rest and EINTR retries. Any other failure ends the loop
    // with its errno; a write of 0 bytes counts as EIO so that the loop cannot spin.
    void writeBuffer() {
        std::string_view rest(buffer_);
        while (!rest.empty() && !error_) {
            const ssize_t n = ::write(STDOUT_FILENO, rest.data(), rest.size());
            if (n > 0)
                rest.remove_prefix(static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                error_ = n == 0 ? EIO : errno;
        }
        buffer_.clear();
    }

    std::string buffer_;
    // 0 while every write succeeded, otherwise the errno of the first failure.
    int error_ = 0;
};

// For single results: one JSON line with --json, else the text tree in the chosen language.
void printJsonOrText(const Json& j, const Options& o) {
    if (o.json)
        std::cout << j.dump() << '\n';
    else
        printTree(std::cout, j, langOf(o.lang));
}

// One after the other: JSON Lines, or text blocks parted by an empty line.
class ItemPrinter {
public:
    // Holds a reference, so the options must outlive the printer.
    explicit ItemPrinter(const Options& o) : o_(o) {}
    void operator()(const Json& j) {
        // The blank line goes before every text block except the first, so none trails the output;
        // JSON Lines need no separator.
        if (!o_.json && !first_) std::cout << '\n';
        first_ = false;
        printJsonOrText(j, o_);
    }

private:
    const Options& o_;
    bool first_ = true;
};

// ---- info ----

constexpr DDLong kFunctionCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                     10001, 10002, 10003, 10004, 10005, 10006, 10007};
constexpr DDLong kHostItemIndices[] = {0, 1, 2, 3};

// Asks the information object each of these questions once and keys each answer by the call that
// gave it, arguments included, e.g. "getFunctionMenuName(3)". Text answers are converted to UTF-8;
// numbers stay as they are.
Json infoJson(DeviceInformationBase& info) {
    Json j;
    j["getInfoNumber1"] = info.getInfoNumber1();
    j["getManufacturerId"] = info.getManufacturerId();
    j["getInfoNumber3"] = info.getInfoNumber3();
    j["getInfoNumber4"] = info.getInfoNumber4();
    j["getManufacturerName"] = utf8(info.getManufacturerName());
    j["getIdentNumber"] = info.getIdentNumber();
    j["getInfoNumber7"] = info.getInfoNumber7();
    j["getInfoNumber8"] = info.getInfoNumber8();
    j["getDeviceName"] = utf8(info.getDeviceName());
    j["getDescription"] = utf8(info.getDescription());
    j["getInfoNumber11"] = info.getInfoNumber11();
    j["getHelpFileName"] = utf8(info.getHelpFileName());
    for (DDLong code : kFunctionCodes)
        j["getFunctionMenuName(" + std::to_string(code) + ")"] = utf8(info.getFunctionMenuName(code));
    j["getParameterNameList"] = utf8(info.getParameterNameList());
    CStrPP noName("");
    j["getParameterValue(\"\")"] = utf8(info.getParameterValue(noName));
    for (DDLong index : kHostItemIndices)
        j["getHostItemName(" + std::to_string(index) + ")"] = utf8(info.getHostItemName(index));
    j["getModuleBasePath"] = utf8(info.getModuleBasePath());
    j["getModulePath"] = utf8(info.getModulePath());
    j["getVersionCaption"] = utf8(info.getVersionCaption());
    j["getModuleVersion"] = utf8(info.getModuleVersion());
    j["getVersionString"] = utf8(info.getVersionString());
    j["getTechnicalDescription"] = utf8(info.getTechnicalDescription());
    j["getBuildTime"] = utf8(info.getBuildTime());
    return j;
}

int runInfo(const Options& o) {
    // The unique_ptr owns the information object and is declared after the loaded module, so it is
    // destroyed first, while the module's code is still mapped. A module that gives no object
    // makes the command exit with status 1.
    const LoadedModule loaded(o.module);
    const std::unique_ptr<DeviceInformationBase> info(loaded.getInformation());
    if (!info) {
        printError(o.module + " gave no information object");
        return 1;
    }
    printJsonOrText(infoJson(*info), o);
    return 0;
}

// ---- catalogue ----

Json catalogueRow(const CDDObject& prototype) {
    // Every item gets id, name and kind; variables add their registered type code, -1 when they
    // have none, and the mask of their class bits.
    const CDDDefinition& d = prototype.getDefinition();
    Json row = {{"id", d.getID()}, {"name", d.getName().str()}, {"kind", kindName(d.getKind())}};
    if (const auto* v = dynamic_cast<const CDDVariable*>(&prototype)) {
        row["registeredType"] = v->getTypeInfo() ? static_cast<int>(v->getTypeInfo()->getCode()) : -1;
        row["classMask"] = v->classBits().mask();
    }
    return row;
}

int runCatalogue(const Options& o) {
    Session session(o.module);
    const auto& host = session.host();
    std::vector<Json> rows;
    // Rows follow the host's prototype order, not id order.
    for (DDLong id : host.prototypeOrder()) rows.push_back(catalogueRow(*host.prototype(id)));
    if (o.json) {
        // --json prints one array with one row per line and skips the text summary.
        std::cout << "[\n";
        for (std::size_t i = 0; i < rows.size(); ++i) std::cout << rows[i].dump() << (i + 1 < rows.size() ? ",\n" : "\n");
        std::cout << "]\n";
        return 0;
    }
    // Kinds in the order the catalogue registers them.
    std::vector<std::pair<std::string, int>> counts;
    // Counts kinds in the order each first appears, which a map sorted by name would lose. Kinds
    // variable, command, variable give variable 2, then command 1.
    for (const Json& row : rows) {
        const std::string kind = row["kind"];
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == kind; });
        if (it == counts.end()) it = counts.insert(counts.end(), {kind, 0});
        ++it->second;
    }
    std::cout << rows.size() << " items\n";
    for (const auto& [kind, count] : counts) std::cout << "  " << std::left << std::setw(11) << kind << std::right << std::setw(5) << count << '\n';
    // --summary stops after the counts.
    if (o.summary) return 0;
    for (const Json& row : rows) {
        std::cout << std::setw(5) << row["id"].get<DDLong>() << "  " << std::left << std::setw(10)
                  << row["kind"].get<std::string>() << std::right << "  " << row["name"].get<std::string>();
        if (row.contains("registeredType")) {
            char mask[16];
            // At least four hex digits, e.g. 0x0042; 16 characters hold any unsigned value in this
            // format.
            std::snprintf(mask, sizeof mask, "0x%04X", row["classMask"].get<unsigned>());
            std::cout << "  type " << row["registeredType"].get<int>() << " mask " << mask;
        }
        std::cout << '\n';
    }
    return 0;
}

// ---- show, dump, validity ----

std::vector<DDLong> resolveAll(const Session& session, const std::vector<std::string>& items) {
    std::vector<DDLong> ids;
    // All names are resolved before the first item is printed.
    for (const std::string& item : items) ids.push_back(session.resolveItem(item));
    return ids;
}

int runShow(const Options& o) {
    Session session(o.module);
    // Settings are stored first, so calculated attributes and validity see those values.
    session.applySettings(o.settings);
    const std::vector<DDLong> ids = resolveAll(session, o.items);
    ItemPrinter print(o);
    for (DDLong id : ids) print(session.itemJson(id));
    return 0;
}

int runDump(const Options& o) {
    Session session(o.module);
    session.applySettings(o.settings);
    std::vector<DDLong> ids = session.host().prototypeOrder();
    // Sorted by id, so the output does not depend on catalogue order.
    std::sort(ids.begin(), ids.end());
    for (DDLong id : ids) std::cout << session.itemJson(id).dump() << '\n';
    return 0;
}

// The variables a request read, from the host's record of its calls.
Json variablesRead(const std::vector<refhost::Call>& transcript) {
    Json names = Json::array();
    for (const refhost::Call& call : transcript)
        if (call.op == "getVariableValue") names.push_back(call.detail.substr(0, call.detail.find(' ')));
    return names;
}

int runValidity(const Options& o) {
    Session session(o.module);
    session.applySettings(o.settings);
    const std::vector<DDLong> ids = resolveAll(session, o.items);
    ItemPrinter print(o);
    for (DDLong id : ids) {
        // Cleared for each item, so reads holds only what this item's validity request read.
        session.host().transcript.clear();
        const bool valid = session.validity(id);
        const Json answer = {{"id", id},
                             {"name", session.host().prototype(id)->getDefinition().getName().str()},
                             {"valid", valid},
                             {"reads", variablesRead(session.host().transcript)}};
        print(answer);
    }
    return 0;
}

// ---- run ----

bool sameValue(const CDDCommonVariant& a, const CDDCommonVariant& b) { return a.kind() == b.kind() && a == b; }

// The host's calls of a run, each device reply after the send it answers.
Json runCalls(const refhost::ReferenceHost& host) {
    Json calls = Json::array();
    auto reply = host.deviceReplies.begin();
    // A reply's position is the transcript index it precedes. The index runs up to size()
    // inclusive, so replies after the last call are kept. Calls A and B with a reply at position 1
    // give A, reply, B.
    for (std::size_t i = 0; i <= host.transcript.size(); ++i) {
        for (; reply != host.deviceReplies.end() && reply->position == i; ++reply)
            calls.push_back({{"op", "deviceReply"}, {"detail", latin1ToUtf8(reply->command + ": " + reply->values)}});
        if (i < host.transcript.size())
            calls.push_back({{"op", host.transcript[i].op}, {"detail", latin1ToUtf8(host.transcript[i].detail)}});
    }
    return calls;
}

int runMethod(const Options& o) {
    Session session(o.module);
    session.applySettings(o.settings);
    // The device is preset after the settings are stored.
    session.presetDevice(o.devicePresets);
    // The command line takes exactly one method name, so front() exists.
    const DDLong id = session.resolveItem(o.items.front());
    std::unique_ptr<CDDMethod> method = session.methodObject(id);
    auto& host = session.host();
    // The answers to prompts, the abort check and the action value must be in place before the
    // method runs.
    host.script.answers.assign(o.answers.begin(), o.answers.end());
    host.script.abortAtCheck = o.abortAt;
    host.script.actionValue = o.action;
    // The snapshot and the cleared records come after all setup, so calls and changed show only
    // what the run itself did.
    const auto before = host.values();
    host.transcript.clear();
    host.deviceReplies.clear();
    const DDLong result = session.module().executeMethod(0, method.get(), 0, o.suppressAbort);

    Json calls = runCalls(host);
    Json changed = Json::object();
    // Lists names whose value is new or differs from the snapshot; a name that vanished during the
    // run is not listed.
    for (const auto& [name, value] : host.values()) {
        const auto old = before.find(name);
        if (old == before.end() || !sameValue(old->second, value)) changed[name] = valueJson(value);
    }
    const Json run = {{"method", method->getDefinition().getName().str()},
                      {"result", result},
                      {"calls", std::move(calls)},
                      {"changed", std::move(changed)}};
    if (o.json) {
        std::cout << run.dump() << '\n';
        return 0;
    }
    std::cout << "method: " << run["method"].get<std::string>() << "\ncalls:\n";
    for (const Json& call : run["calls"])
        std::cout << "  " << call["op"].get<std::string>() << (call["detail"].get<std::string>().empty() ? "" : " ")
                  << call["detail"].get<std::string>() << '\n';
    std::cout << "result: " << result << "\nchanged:" << (run["changed"].empty() ? " (none)" : "") << '\n';
    for (const auto& [name, value] : run["changed"].items()) std::cout << "  " << name << " = " << value.dump() << '\n';
    return 0;
}

// ---- read, write ----

// Performs the commands one after the other against the session's device, as preset.
int runTransfers(const Options& o, enumDDCommandOperationType operation) {
    Session session(o.module);
    session.applySettings(o.settings);
    session.presetDevice(o.devicePresets);
    const bool read = operation == ddCommandOperationTypeRead;
    std::vector<std::string> commands;
    // Every command is resolved and checked before the first transfer, so a wrong name, a
    // non-command or a command of the other direction throws BadInput before the device is
    // touched. A command whose plan fails passes here, and perform reports it as a failed outcome.
    for (const std::string& item : o.items) {
        const DDLong id = session.resolveItem(item);
        const CDDDefinition& d = session.host().prototype(id)->getDefinition();
        if (d.getKind() != ddObjectKindCommand) throw BadInput(d.getName().str() + " is no command");
        const refhost::TransferPlan plan = session.device().plan(d.getName().str());
        if (plan.transfer && plan.transfer->operation != operation)
            throw BadInput(d.getName().str() + (read ? " is a write command" : " is a read command"));
        commands.push_back(d.getName().str());
    }
    bool failed = false;
    ItemPrinter print(o);
    // Every command runs even after one fails, and any failure makes the status 1. All of them
    // share one simulated device, so each sees the parameters as the earlier ones left them.
    for (const std::string& command : commands) {
        const refhost::TransferOutcome done = session.device().perform(command, operation, session.host());
        failed = failed || !done.ok;
        Json values = Json::array();
        for (const auto& [name, value] : done.values) values.push_back({{"name", name}, {"value", valueJson(value)}});
        Json j = {{"command", command}, {"where", done.where}, {"ok", done.ok}};
        // The error key is present only on failure.
        if (!done.ok) j["error"] = latin1ToUtf8(done.error);
        j["values"] = std::move(values);
        if (o.json) {
            print(j);
            continue;
        }
        std::cout << command << (done.where.empty() ? "" : "  " + done.where) << '\n';
        if (!done.ok) std::cout << "  failed: " << j["error"].get<std::string>() << '\n';
        for (const Json& v : j["values"]) std::cout << "  " << v["name"].get<std::string>() << " = " << v["value"].dump() << '\n';
    }
    return failed ? 1 : 0;
}

// ---- register, unregister ----

int runRegistration(const Options& o, bool remove) {
    const LoadedModule loaded(o.module);
    const std::int32_t code = remove ? loaded.unregisterServer() : loaded.registerServer();
    char hex[16];
    // The export's return code as eight hex digits; only 0 counts as success.
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
    const std::string file = platform::registryFilePath();
    std::cout << (remove ? "DllUnregisterServer: " : "DllRegisterServer: ") << hex << '\n'
              << "registry file: " << file << '\n';
    if (code == 0) return 0;
    printError((remove ? "cannot remove the registry entry from " : "cannot write the registry entry to ") + file);
    return 1;
}

// ---- command line ----

void addDevicePresets(CLI::App* sub, Options& o) {
    // expected(1) and allow_extra_args(false) make each --device take one value, and TakeAll keeps
    // the values of every occurrence, in order, instead of only the last.
    sub->add_option("--device", o.devicePresets,
                    "Preset the simulated device (NAME=VALUE): VALUE in every field that a read command maps "
                    "NAME to, e.g. --device trans1_define_private_code=4711; repeatable, the last value of a "
                    "NAME wins")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void addSettings(CLI::App* sub, Options& o) {
    sub->add_option("--set", o.settings,
                    "Store a variable's value first (NAME=VALUE); repeatable, the last value of a NAME wins")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

int run(int argc, char** argv) {
    Options o;
    // Set before parsing, so a --module argument or the DTM_MODULE variable overrides it.
    o.module = defaultModulePath();
    CLI::App app{"Reference host of the Veredo / 83 / PA device module"};
    app.name("dtmhost");
    // Exactly one subcommand must be given; fallthrough lets options of the main command, such as
    // --module, follow the subcommand's name.
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--module", o.module, "Module file to load (default: libveredo83pa.so next to dtmhost)")
        ->envname("DTM_MODULE");

    // Every subcommand writes into the one Options, so --json sets o.json whichever subcommand
    // carries it.
    auto* info = app.add_subcommand("info", "Every answer of the information object");
    info->add_flag("--json", o.json, "JSON output");

    auto* catalogue = app.add_subcommand("catalogue", "Every item of the catalogue");
    catalogue->add_flag("--json", o.json, "JSON output");
    catalogue->add_flag("--summary", o.summary, "Only the counts by kind");

    auto* show = app.add_subcommand("show", "Calculated attributes and validity of items");
    show->add_option("item", o.items, "Item id or name")->required();
    show->add_flag("--json", o.json, "JSON Lines output, one object per item");
    show->add_option("--lang", o.lang, "Language of the texts in the text view")
        ->check(CLI::IsMember({"en", "de", "fr", "it", "es"}));
    addSettings(show, o);

    auto* dump = app.add_subcommand("dump", "Every item as JSON Lines, in id order");
    addSettings(dump, o);

    auto* validity = app.add_subcommand("validity", "Validity answers and the variables each one read");
    validity->add_option("item", o.items, "Item id or name")->required();
    validity->add_flag("--json", o.json, "JSON Lines output");
    addSettings(validity, o);

    auto* runCmd = app.add_subcommand("run", "Execute a method and show every host call of the run");
    runCmd->add_option("method", o.items, "Method id or name")->required()->expected(1);
    runCmd->add_option("--answer", o.answers, "Answer to the next user prompt; repeatable")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    runCmd->add_option("--abort-at", o.abortAt, "The abort check (from 1) that finds an abort pending")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    runCmd->add_flag("--suppress-abort", o.suppressAbort, "Run with aborts suppressed");
    runCmd->add_option("--action", o.action, "The action value the host hands to the procedure (default 0)");
    runCmd->add_flag("--json", o.json, "JSON output");
    addSettings(runCmd, o);
    addDevicePresets(runCmd, o);

    auto* readCmd = app.add_subcommand("read", "Perform read commands against a fresh (or preset) simulated device");
    readCmd->add_option("command", o.items, "Read command id or name")->required();
    readCmd->add_flag("--json", o.json, "JSON Lines output, one object per command");
    addSettings(readCmd, o);
    addDevicePresets(readCmd, o);

    auto* writeCmd = app.add_subcommand("write", "Send the host's values with write commands to a fresh (or preset) simulated device");
    writeCmd->add_option("command", o.items, "Write command id or name")->required();
    writeCmd->add_flag("--json", o.json, "JSON Lines output, one object per command");
    addSettings(writeCmd, o);
    addDevicePresets(writeCmd, o);

    auto* reg = app.add_subcommand("register", "Write the module's registry entry");
    auto* unreg = app.add_subcommand("unregister", "Remove the module's registry entry");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help requests end through CLI11, which prints the help and gives the exit status.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        const auto extras = app.remaining();
        // With no subcommand recognized and a first leftover argument that is not an option, the
        // message names that word as an unknown subcommand. Every parse error exits with 2.
        if (!app.get_subcommands().empty() || extras.empty() || extras.front().rfind('-', 0) == 0)
            printError(e.what());
        else
            printError("unknown subcommand: " + extras.front());
        return 2;
    }

    // Only one subcommand can be parsed, so at most one of these runs.
    if (info->parsed()) return runInfo(o);
    if (catalogue->parsed()) return runCatalogue(o);
    if (show->parsed()) return runShow(o);
    if (dump->parsed()) return runDump(o);
    if (validity->parsed()) return runValidity(o);
    if (runCmd->parsed()) return runMethod(o);
    if (readCmd->parsed()) return runTransfers(o, ddCommandOperationTypeRead);
    if (writeCmd->parsed()) return runTransfers(o, ddCommandOperationTypeWrite);
    if (reg->parsed()) return runRegistration(o, false);
    if (unreg->parsed()) return runRegistration(o, true);
    return 2;
}

int runReportingErrors(int argc, char** argv) {
    // BadInput derives from std::runtime_error, so it must be caught first: input errors exit 2
    // with their message as is, and any other exception exits 1 with "failed: " before it.
    try {
        return run(argc, argv);
    } catch (const BadInput& e) {
        printError(e.what());
        return 2;
    } catch (const std::exception& e) {
        printError(std::string("failed: ") + e.what());
        return 1;
    }
}
}  // namespace
}  // namespace dtmhost

int dtmhostMain(int argc, char** argv) {
    // A reader that went away shows as a failed write, reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    // cout writes through this buffer for the whole run. The original buffer is put back before
    // output goes out of scope, so cout never points at a destroyed buffer.
    dtmhost::CheckedOutput output;
    std::streambuf* const original = std::cout.rdbuf(&output);
    int status = dtmhost::runReportingErrors(argc, argv);
    // finish writes what is still buffered, so a failure in the last bytes is caught too; the
    // report goes to stderr and turns the status into 1 even when the command succeeded.
    if (const int error = output.finish()) {
        dtmhost::printError(std::string("cannot write the output: ") + std::strerror(error));
        status = 1;
    }
    std::cout.rdbuf(original);
    return status;
}

// The fuzz target runs the tool in its own process and brings its own main.
#ifndef DTMHOST_NO_MAIN
int main(int argc, char** argv) { return dtmhostMain(argc, argv); }
#endif
