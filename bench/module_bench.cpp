// Speed of the module as a host meets it: the catalogue build, a full sweep of every item's
// attributes and validity, the cost of one request per kind, and loading the module in a fresh
// process. Each case runs beside a copy-only baseline in the same run: the same library objects
// and texts created without the module, so the ratio module/baseline holds across machines.
// The sweep and the attribute requests also run beside the finished-object baseline: the fresh
// object copy-assigned from the finished one. Last, the memory of a host holding the catalogue.
#include <benchmark/benchmark.h>
#include <elf.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench_host.h"
#include "reference_host.h"
#include "session.h"

// Declared here so posix_spawn in runProbe hands this process's environment on to the probe
// programs.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Defaults come from build-time macros. main replaces any of them from --module=, --stub=,
// --probe=, --memory-probe= and --summary= before a case runs. The summary file defaults to
// bench-summary.json beside the running executable, found through the /proc/self/exe link.
struct Paths {
    std::string module = DTM_BENCH_MODULE;
    std::string stub = DTM_BENCH_STUB_MODULE;
    std::string probe = DTM_BENCH_LOAD_PROBE;
    std::string memoryProbe = DTM_BENCH_MEMORY_PROBE;
    std::string summary = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-summary.json").string();
} paths;

// A request as a host makes it: by the object's class.
void calculate(AttributeCalculationBase& m, CDDObject* o) {
    // The cast trusts the definition's kind to name the object's real class; it picks the overload
    // for that class. A kind outside the list reaches the CDDObject overload.
    switch (o->getDefinition().getKind()) {
    case ddObjectKindVariable: m.calculateAttributes(0, static_cast<CDDVariable*>(o)); break;
    case ddObjectKindCommand: m.calculateAttributes(0, static_cast<CDDCommand*>(o)); break;
    case ddObjectKindMenu: m.calculateAttributes(0, static_cast<CDDMenu*>(o)); break;
    case ddObjectKindMethod: m.calculateAttributes(0, static_cast<CDDMethod*>(o)); break;
    case ddObjectKindCollection: m.calculateAttributes(0, static_cast<CDDCollection*>(o)); break;
    case ddObjectKindUnit: m.calculateAttributes(0, static_cast<CDDUnit*>(o)); break;
    case ddObjectKindRefresh: m.calculateAttributes(0, static_cast<CDDRefresh*>(o)); break;
    case ddObjectKindBlock: m.calculateAttributes(0, static_cast<CDDBlock*>(o)); break;
    default: m.calculateAttributes(0, o); break;
    }
}

// Only variables, menus and methods get a validity request. For other kinds no validity call is
// made, so their recorded validity trace stays empty.
bool hasValidity(enumDDObjectKind k) {
    return k == ddObjectKindVariable || k == ddObjectKindMenu || k == ddObjectKindMethod;
}

// Returns the module's answer for the three validity kinds. Any other kind returns false without
// calling the module, which is why callers check hasValidity first.
bool validity(AttributeCalculationBase& m, CDDObject* o) {
    switch (o->getDefinition().getKind()) {
    case ddObjectKindVariable: return m.calcVariableValidity(0, static_cast<CDDVariable*>(o));
    case ddObjectKindMenu: return m.calcMenuValidity(0, static_cast<CDDMenu*>(o));
    case ddObjectKindMethod: return m.calcMethodValidity(0, static_cast<CDDMethod*>(o));
    default: return false;
    }
}

// Hands a finished object over as the fresh one the host gave: a copy-assignment, which copies
// types, enumerators, lists and transactions deeply and shares texts as CStrPP shares them.
template <class T>
void assignAs(CDDObject& fresh, const CDDObject& finished) {
    // Casting both sides to T picks T's copy-assignment rather than CDDObject's, so the derived
    // members are copied too. fresh must really be a T; it is a clone of the same item's
    // prototype, so its class matches the finished object's kind.
    static_cast<T&>(fresh) = static_cast<const T&>(finished);
}

// A kind outside the list leaves fresh as it was, so the finished baseline for such an item costs
// only the clone made beforehand.
void assignFinished(CDDObject& fresh, const CDDObject& finished) {
    switch (finished.getDefinition().getKind()) {
    case ddObjectKindVariable: assignAs<CDDVariable>(fresh, finished); break;
    case ddObjectKindCommand: assignAs<CDDCommand>(fresh, finished); break;
    case ddObjectKindMenu: assignAs<CDDMenu>(fresh, finished); break;
    case ddObjectKindMethod: assignAs<CDDMethod>(fresh, finished); break;
    case ddObjectKindCollection: assignAs<CDDCollection>(fresh, finished); break;
    case ddObjectKindUnit: assignAs<CDDUnit>(fresh, finished); break;
    case ddObjectKindRefresh: assignAs<CDDRefresh>(fresh, finished); break;
    case ddObjectKindBlock: assignAs<CDDBlock>(fresh, finished); break;
    default: break;
    }
}

// What a request asked of the host, so the baseline creates the same answers.
struct HostCall {
    // The op names which LightHost method answered, so replayHost can call the same one.
    enum Op { Read, Block, Collection, Member } op;
    CDDDefinition definition;  // the variable, block or collection; for a member its collection
    CStrPP member;
};

// Passes each call through to LightHost and, while trace is set, appends it first. World points
// trace at one item's lists only during that item's single untimed calculation and clears it
// afterwards, so the timed cases record nothing and pay only the null check.
class TracingHost : public bench::LightHost {
public:
    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override {
        if (trace) trace->push_back({HostCall::Read, variable, {}});
        return LightHost::getVariableValue(context, variable);
    }
    CDDBlock* getBlockObject(DDLong context, const CDDDefinition& block) override {
        if (trace) trace->push_back({HostCall::Block, block, {}});
        return LightHost::getBlockObject(context, block);
    }
    CDDCollection* getCollectionObject(DDLong context, const CDDDefinition& collection) override {
        if (trace) trace->push_back({HostCall::Collection, collection, {}});
        return LightHost::getCollectionObject(context, collection);
    }
    CDDObject* getCollectionMember(DDLong context, CDDCollection* collection, CStrPP memberName) override {
        // A member call records its collection's definition, not the object the module passed in.
        // replayHost later finds the host's calculated collection again by that definition's id.
        if (trace) trace->push_back({HostCall::Member, collection->getDefinition(), memberName});
        return LightHost::getCollectionMember(context, collection, memberName);
    }
    std::vector<HostCall>* trace = nullptr;
};

// attributeCalls and validityCalls hold the host calls made by the one traced calculation. The
// baselines and the answers cases replay them to make the same answers without the module.
struct Item {
    std::unique_ptr<CDDObject> prototype;   // the host's copy
    std::unique_ptr<CDDObject> calculated;  // as the module fills it, under the fixed state
    std::vector<HostCall> attributeCalls, validityCalls;
};

// Everything the cases share: the module loaded, one device state, every item calculated once.
struct World {
    // Declared first, so it is destroyed last. ~World's body releases every object and both
    // calculation objects before any member is destroyed.
    dtmhost::LoadedModule loaded{paths.module};
    TracingHost host;
    std::unique_ptr<AttributeCalculationBase> calc;
    std::vector<Item> items;  // in catalogue order
    // Second host, used only for a recorded catalogue build. Its calls drive buildBaseline and the
    // memory probe's sweep.
    bench::RecordingHost build;
    std::unique_ptr<AttributeCalculationBase> recorded;  // its definitions back the recorded calls

    // Four steps in this order. A reference session fixes the device state and calculated
    // collections. The module's object builds its catalogue against the tracing host. Each
    // prototype is calculated once with its host calls traced. A second object builds a catalogue
    // into the recording host.
    World() {
        // The device state: every variable at the value the reference tool reads with no --set.
        {
            // The session lives only in this block, so every value, collection and prototype
            // needed later is copied or cloned out before it closes.
            dtmhost::Session session(paths.module);
            refhost::ReferenceHost& ref = session.host();
            // Sized to the largest prototype id plus one so values[id] indexes directly. For
            // example ids {3, 7, 12} give 13 entries. Ids that are not variables keep a default
            // value.
            host.values.resize(static_cast<std::size_t>(*std::max_element(ref.prototypeOrder().begin(),
                                                                          ref.prototypeOrder().end())) + 1);
            for (DDLong id : ref.prototypeOrder()) {
                const CDDObject* p = ref.prototype(id);
                if (p->getDefinition().getKind() == ddObjectKindVariable)
                    host.values[static_cast<std::size_t>(id)] = ref.currentValue(p->getDefinition());
                // Collections are calculated by the reference session, so getCollectionObject
                // hands the module a filled collection, as a host that had calculated it would.
                if (p->getDefinition().getKind() == ddObjectKindCollection) {
                    auto calculated = session.calculate(id);
                    host.collections[id].reset(static_cast<CDDCollection*>(calculated.object->clone()));
                }
                // Every prototype is kept, whatever its kind. memberObjects is both the source of
                // the item list and what getCollectionMember clones as a member's answer.
                host.memberObjects[id].reset(p->clone());
            }
        }
        calc.reset(loaded.getAttributeCalculation());
        calc->attachHost(&host);
        calc->buildCatalogue();
        // Items follow memberObjects, a std::map, so they come in ascending id order.
        for (const auto& [id, p] : host.memberObjects) {
            Item item;
            item.prototype.reset(p->clone());
            // The prototype stays untouched for fresh clones in every timed pass. The calculated
            // copy is filled once under the fixed state and read by the baselines and the finished
            // cases.
            item.calculated.reset(p->clone());
            // The trace target switches between the two lists so attribute and validity calls stay
            // apart. A request case replays only the list for its own request.
            host.trace = &item.attributeCalls;
            calculate(*calc, item.calculated.get());
            host.trace = &item.validityCalls;
            if (hasValidity(p->getDefinition().getKind())) validity(*calc, item.calculated.get());
            host.trace = nullptr;
            items.push_back(std::move(item));
        }
        // Built against the recording host, so each prototype and set is stored as a copy in
        // build.calls. The object is detached right after the build.
        recorded.reset(loaded.getAttributeCalculation());
        recorded->attachHost(&build);
        recorded->buildCatalogue();
        recorded->detachHost();
    }
    ~World() {
        calc->detachHost();
        items.clear();
        host.collections.clear();
        host.memberObjects.clear();
        build.calls.clear();
        calc.reset();
        recorded.reset();
    }
};

// A function-local static is built on first use, before any case's timed loop, and only when some
// case needs it. The load cases never call it, so filtering down to them skips the whole setup.
World& world() {
    static World w;
    return w;
}

// Creates the answers the request got, as the host would.
void replayHost(bench::LightHost& host, const std::vector<HostCall>& calls) {
    // Creates each recorded answer through the same host method and deletes it at once. The
    // baseline pays the allocations and copies the request caused, without the module. Replaying
    // also bumps the host's counters.
    for (const HostCall& c : calls) {
        switch (c.op) {
        case HostCall::Read: delete host.getVariableValue(0, c.definition); break;
        case HostCall::Block: delete host.getBlockObject(0, c.definition); break;
        case HostCall::Collection: delete host.getCollectionObject(0, c.definition); break;
        // A member call needs a collection object. It is the host's calculated one when the
        // recorded id has one; otherwise it is an empty collection built from the definition, made
        // on the stack for this call only.
        case HostCall::Member: {
            const auto it = host.collections.find(c.definition.getID());
            CDDCollection empty(c.definition);
            delete host.getCollectionMember(0, it != host.collections.end() ? it->second.get() : &empty, c.member);
            break;
        }
        }
    }
}

// ---- Catalogue build ----

template <class Host>
void buildWithModule(benchmark::State& state) {
    // Each iteration makes a new host and a new calculation object so the build starts from
    // nothing. Detaching, deleting and releasing the host sit inside the timed loop, as the
    // baseline's clean-up does.
    World& w = world();
    for (auto _ : state) {
        auto host = std::make_unique<Host>();
        AttributeCalculationBase* calc = w.loaded.getAttributeCalculation();
        calc->attachHost(host.get());
        calc->buildCatalogue();
        calc->detachHost();
        delete calc;
        host.reset();
    }
}

// The same prototypes and sets handed over without the module: each definition made once and
// kept until the end, as the module keeps its own.
template <class Host>
void buildBaseline(benchmark::State& state) {
    // Replays the calls recorded during World's setup into a fresh Host. Each prototype is cloned,
    // registered and deleted right away. Each set is rebuilt from new definitions. One extra
    // definition per prototype is kept until the iteration's end, as the module keeps its own.
    World& w = world();
    for (auto _ : state) {
        auto host = std::make_unique<Host>();
        std::vector<std::unique_ptr<CDDDefinition>> definitions;
        definitions.reserve(w.build.calls.size());
        for (const bench::BuildCall& call : w.build.calls) {
            if (const auto* p = std::get_if<bench::PrototypeCall>(&call)) {
                const CDDDefinition& d = p->prototype->getDefinition();
                definitions.push_back(std::make_unique<CDDDefinition>(d.getID(), d.getName(), d.getKind()));
                const std::unique_ptr<CDDObject> prototype(p->prototype->clone());
                host->registerPrototype(prototype.get());
                continue;
            }
            // The variant has only two alternatives, so anything that is not a prototype call is a
            // set call.
            const auto& s = std::get<bench::SetCall>(call);
            CDDDefinitionSet set;
            for (const CDDDefinition& m : s.members) set.Insert(CDDDefinition(m.getID(), m.getName(), m.getKind()));
            if (s.kind == bench::SetCall::Relations) {
                host->putDependentRelations(s.owner, &set);
                continue;
            }
            // The transaction reference is rebuilt from the recorded number and command, since
            // only those two were kept.
            const CDDTransactionRef ref(s.transaction, s.owner);
            if (s.kind == bench::SetCall::Request)
                host->putTransactionRequestSet(ref, &set);
            else
                host->putTransactionReplySet(ref, &set);
        }
        definitions.clear();
        host.reset();
    }
}

// ---- Full sweep ----

bench::LightHost counts(const bench::LightHost& h) {
    // Copies just the three counters the sweep compares into a fresh host instead of copying the
    // whole host, whose maps hold unique_ptrs.
    bench::LightHost c;
    c.reads = h.reads;
    c.collectionObjects = h.collectionObjects;
    c.members = h.members;
    return c;
}

// Runs perItem on every item, in catalogue order, once per iteration.
template <class PerItem>
void sweep(benchmark::State& state, PerItem perItem) {
    World& w = world();
    for (auto _ : state)
        for (const Item& item : w.items) perItem(w, item);
    // Reports how many items each pass covered, so per-item cost can be read off the time.
    state.counters["items"] = static_cast<double>(w.items.size());
}

void sweepWithModule(benchmark::State& state) {
    World& w = world();
    // Counters are snapshotted first because the shared host has already counted World's setup and
    // any earlier cases.
    const bench::LightHost before = counts(w.host);
    sweep(state, [](World& w, const Item& item) {
        // A fresh clone per item hands the module an uncalculated object, as a host would. The
        // unique_ptr frees it at the end of the item.
        const std::unique_ptr<CDDObject> o(item.prototype->clone());
        calculate(*w.calc, o.get());
        if (hasValidity(o->getDefinition().getKind())) benchmark::DoNotOptimize(validity(*w.calc, o.get()));
    });
    // What one sweep asked of the host.
    const auto perSweep = [&](long now, long then) { return static_cast<double>(now - then) / static_cast<double>(state.iterations()); };
    // Differences are divided by the iteration count. For example 1200 new reads over 10
    // iterations gives 120 reads per sweep.
    state.counters["reads"] = perSweep(w.host.reads, before.reads);
    state.counters["collections"] = perSweep(w.host.collectionObjects, before.collectionObjects);
    state.counters["members"] = perSweep(w.host.members, before.members);
}

// Cloning the finished object makes the same library objects and texts the module's result holds,
// and the replays make the host's answers, all without the module.
void sweepBaseline(benchmark::State& state) {
    sweep(state, [](World& w, const Item& item) {
        const std::unique_ptr<CDDObject> o(item.calculated->clone());
        replayHost(w.host, item.attributeCalls);
        replayHost(w.host, item.validityCalls);
    });
}

// The host's answers alone, created and deleted: part of the module's time that is not its own.
void sweepAnswers(benchmark::State& state) {
    // Timed on its own, the replay gives the part of sweep/module spent in the host. printSummary
    // subtracts it to get the module's own time.
    sweep(state, [](World& w, const Item& item) {
        replayHost(w.host, item.attributeCalls);
        replayHost(w.host, item.validityCalls);
    });
}

// Each item's finished object handed over: no host answers, no validity (a stored answer).
void sweepFinished(benchmark::State& state) {
    // Clone then copy-assign: what a host would pay to hand over a stored finished object instead
    // of asking the module.
    sweep(state, [](World&, const Item& item) {
        const std::unique_ptr<CDDObject> o(item.prototype->clone());
        assignFinished(*o, *item.calculated);
        benchmark::DoNotOptimize(o.get());
    });
}

// ---- One request, per kind: the median over the kind's items ----

struct RequestKind {
    const char* name;
    enumDDObjectKind kind;
    // When set, the case times the kind's validity request instead of its attribute request, and
    // no finished variant is registered.
    bool validity;
};
// Eleven entries. Each kind with validity appears twice, once per request. The names become both
// the registered case names and the summary rows.
constexpr RequestKind kRequestKinds[] = {
    {"variable", ddObjectKindVariable, false}, {"variable_validity", ddObjectKindVariable, true},
    {"command", ddObjectKindCommand, false},   {"menu", ddObjectKindMenu, false},
    {"menu_validity", ddObjectKindMenu, true}, {"method", ddObjectKindMethod, false},
    {"method_validity", ddObjectKindMethod, true}, {"collection", ddObjectKindCollection, false},
    {"unit", ddObjectKindUnit, false},         {"refresh", ddObjectKindRefresh, false},
    {"block", ddObjectKindBlock, false},
};

// nth_element reorders v in place and places the middle element at index size/2. For an even count
// this is the upper of the two middle values: {4, 1, 3, 2} gives index 2, value 3. An empty list
// gives 0.
double median(std::vector<double>& v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Each item's request is timed over a few repeats, as one alone is near the clock's resolution.
constexpr int kRepeats = 8;

// Times one request on each of the kind's items: prepare readies each repeat's object untimed,
// handle is the timed request on it.
template <class Prepare, class Handle>
void timeRequests(benchmark::State& state, RequestKind k, Prepare prepare, Handle handle) {
    // One pass covers every item of the kind. Each item's prepared objects are handled back to
    // back under one clock reading, and the total is divided by kRepeats. The pass is reported as
    // the median of those per-item times, so it stands for one typical request rather than their
    // sum.
    World& w = world();
    std::vector<double> times;
    // The same kRepeats slots are reused for every item. prepare overwrites each slot, releasing
    // what the previous item left there.
    std::vector<std::unique_ptr<CDDObject>> objects(kRepeats);
    for (auto _ : state) {
        times.clear();
        for (const Item& item : w.items) {
            if (item.prototype->getDefinition().getKind() != k.kind) continue;
            // Preparing outside the clock keeps the fresh clone out of the module's time. The
            // baseline's prepare only frees the last object, so its timed clone is what it
            // measures.
            for (auto& o : objects) prepare(o, item);
            const auto t0 = Clock::now();
            for (auto& o : objects) handle(o, item);
            // For example 8 requests taking 4 us in total give 0.5 us for this item.
            times.push_back(seconds(t0, Clock::now()) / kRepeats);
        }
        state.SetIterationTime(median(times));
    }
    // times holds the last pass's items, so this is the number of items of the kind.
    state.counters["items"] = static_cast<double>(times.size());
}

// Replacing the pointer also frees the object the slot held before.
void freshCopy(std::unique_ptr<CDDObject>& o, const Item& item) { o.reset(item.prototype->clone()); }

void requestWithModule(benchmark::State& state, RequestKind k) {
    World& w = world();
    // The object comes freshly cloned from the prototype, so each timed request starts from an
    // uncalculated object.
    timeRequests(state, k, freshCopy, [&](std::unique_ptr<CDDObject>& o, const Item&) {
        if (k.validity)
            benchmark::DoNotOptimize(validity(*w.calc, o.get()));
        else
            calculate(*w.calc, o.get());
    });
}

void requestBaseline(benchmark::State& state, RequestKind k) {
    World& w = world();
    timeRequests(
        state, k, [](std::unique_ptr<CDDObject>& o, const Item&) { o.reset(); },
        [&](std::unique_ptr<CDDObject>& o, const Item& item) {
            if (k.validity) {
                replayHost(w.host, item.validityCalls);
            } else {
                o.reset(item.calculated->clone());
                replayHost(w.host, item.attributeCalls);
            }
        });
}

void requestAnswers(benchmark::State& state, RequestKind k) {
    World& w = world();
    timeRequests(
        state, k, [](std::unique_ptr<CDDObject>&, const Item&) {},
        [&](std::unique_ptr<CDDObject>&, const Item& item) {
            // Only the host's answers for the chosen request, created and deleted; printSummary
            // subtracts this from the module's time.
            replayHost(w.host, k.validity ? item.validityCalls : item.attributeCalls);
        });
}

// The request's object copy-assigned from the finished one; attribute requests only, as a
// validity request hands over no object.
void requestFinished(benchmark::State& state, RequestKind k) {
    // Registered only for attribute requests. The fresh copy is made untimed, then the timed part
    // is one copy-assignment per repeat.
    timeRequests(state, k, freshCopy, [](std::unique_ptr<CDDObject>& o, const Item& item) {
        assignFinished(*o, *item.calculated);
        benchmark::DoNotOptimize(o.get());
    });
}

// ---- Module load in a fresh process ----

// Runs a probe program on the module file in a new process; its output, nothing when it fails.
std::optional<std::string> runProbe(const std::string& program, const std::string& module) {
    // The child's stdout is pointed at the pipe's write end, and the child's copy of the read end
    // is closed. The child's stderr is left alone, so probe errors appear in this process's
    // output.
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {program.c_str(), module.c_str(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading; otherwise read would never see
    // end-of-file, even after the child exits.
    close(out[1]);
    std::string text;
    char buf[64];
    // Reads until end-of-file or an error. The loop is skipped when the spawn failed, so there is
    // no read from a pipe nobody writes.
    for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    // A failed spawn, a wait that did not return this child, an abnormal exit or a nonzero exit
    // status each yield nothing, whatever text was read.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// The nanoseconds from dlopen to the first attribute-calculation object.
std::optional<double> probeLoad(const std::string& module) {
    const auto text = runProbe(paths.probe, module);
    // The probe prints one integer and a newline; stod parses the leading number and ignores the
    // newline.
    return text ? std::optional<double>(std::stod(*text)) : std::nullopt;
}

// Each iteration spawns a new probe. The time reported is the probe's own dlopen-to-object
// measurement, so the spawn and process start-up stay out. A failure marks the case as errored,
// and RatioReporter then ignores it.
void load(benchmark::State& state, const std::string* module) {
    for (auto _ : state) {
        const auto ns = probeLoad(*module);
        if (!ns) {
            state.SkipWithError("the load probe failed");
            break;
        }
        state.SetIterationTime(*ns * 1e-9);
    }
}

// ---- The table of ratios ----

// Bytes the loader maps from the module file (its loadable segments; debug info is not loaded).
std::optional<std::uint64_t> loadedBytes(const std::string& path) {
    // Reads the ELF header and rejects files that are not 64-bit. It walks the program headers
    // from e_phoff in steps of e_phentsize and sums p_memsz of each PT_LOAD segment. memsz
    // includes zero-filled space, so the sum can exceed those segments' bytes in the file.
    std::ifstream in(path, std::ios::binary);
    Elf64_Ehdr header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.e_ident[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    std::uint64_t total = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        in.seekg(static_cast<std::streamoff>(header.e_phoff + static_cast<std::uint64_t>(i) * header.e_phentsize));
        if (!in.read(reinterpret_cast<char*>(&segment), sizeof segment)) return std::nullopt;
        if (segment.p_type == PT_LOAD) total += segment.p_memsz;
    }
    return total;
}

// Each case's time per iteration: the median over repetitions when there are several.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Results are keyed by the registered name, e.g. "sweep/module". A plain run's per-iteration
    // time is stored unless that name already has a median. A median aggregate always overwrites
    // the entry and marks the name, so later plain runs cannot replace it.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const double time = r.real_accumulated_time / static_cast<double>(r.iterations);
            if (r.run_type == Run::RT_Iteration && !medians.count(r.run_name.function_name))
                results[r.run_name.function_name] = time;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medians.insert(r.run_name.function_name);
                results[r.run_name.function_name] = time;
            }
        }
    }
    std::map<std::string, double> results;
    std::set<std::string> medians;
};

struct Target {
    // AbsoluteBelow tests the module's time. RatioAtMost tests module over baseline.
    // OwnRatioAtMost tests the module's time less the host's answers over the finished baseline,
    // and is skipped when the row has no finished time.
    enum Kind { AbsoluteBelow, RatioAtMost, OwnRatioAtMost } kind;
    double value = 0;
};

struct Row {
    std::string label, name;
    std::vector<Target> targets;
};

// Chooses the largest unit that keeps the number at least 1. For example 0.00042 s prints as
// "420.00 us".
std::string fmtTime(double s) {
    char buf[32];
    if (s >= 1e-3)
        std::snprintf(buf, sizeof buf, "%.3f ms", s * 1e3);
    else if (s >= 1e-6)
        std::snprintf(buf, sizeof buf, "%.2f us", s * 1e6);
    else
        std::snprintf(buf, sizeof buf, "%.1f ns", s * 1e9);
    return buf;
}

// Heap bytes in use and resident bytes a fresh process adds by holding the catalogue, and by
// the full sweep after it (the probe's points minus its start).
struct HostMemory {
    double heapHeld = 0, heapSwept = 0, residentHeld = 0, residentSwept = 0;
};

std::optional<HostMemory> probeMemory() {
    const auto text = runProbe(paths.memoryProbe, paths.module);
    if (!text) return std::nullopt;
    double heapStart = 0, heapHeld = 0, heapSwept = 0, rssStart = 0, rssHeld = 0, rssSwept = 0;
    if (std::sscanf(text->c_str(), "%lf %lf %lf %lf %lf %lf", &heapStart, &heapHeld, &heapSwept, &rssStart, &rssHeld,
                    &rssSwept) != 6)
        return std::nullopt;
    // Each figure is its point minus the start. For example a start of 10e6 heap bytes and 14e6
    // held gives heapHeld 4e6.
    return HostMemory{heapHeld - heapStart, heapSwept - heapStart, rssHeld - rssStart, rssSwept - rssStart};
}

// Returns the number of missed targets, counting the loaded-segments limit too. A row is skipped
// without notice when its module or baseline time is missing, as when a filter left that case out
// or it failed.
int printSummary(const std::map<std::string, double>& results) {
    std::vector<Row> rows = {
        {"catalogue build, container keeps nothing", "catalogue_build/light_host", {{Target::AbsoluteBelow, 0.5e-3}}},
        {"catalogue build, reference host", "catalogue_build/reference_host", {}},
        {"full sweep", "sweep", {{Target::RatioAtMost, 2.0}, {Target::OwnRatioAtMost, 2.0}}},
    };
    for (const RequestKind& k : kRequestKinds) rows.push_back({std::string("one request: ") + k.name, std::string("request/") + k.name, {}});
    rows.push_back({"module load, fresh process", "load", {{Target::AbsoluteBelow, 2e-3}}});

    nlohmann::json summary = nlohmann::json::array();
    std::printf("\n%-36s %11s %11s %6s %11s %6s %11s %6s  %s\n", "case", "module", "baseline", "ratio", "finished",
                "ratio", "answers", "own", "target");
    int misses = 0;
    for (const Row& row : rows) {
        const auto m = results.find(row.name + "/module"), b = results.find(row.name + "/baseline");
        if (m == results.end() || b == results.end()) continue;
        // A zero baseline time gives a ratio of 0 rather than a division by zero.
        const double ratio = b->second > 0 ? m->second / b->second : 0;
        // Rows without the host's answers or a finished-object baseline show none (0).
        const auto timeOf = [&](const char* part) {
            const auto it = results.find(row.name + part);
            return it != results.end() ? it->second : 0.0;
        };
        const double answers = timeOf("/answers"), finished = timeOf("/finished");
        // The module's time, and its own time (less the host's answers), over the finished baseline.
        const double finishedRatio = finished > 0 ? m->second / finished : 0;
        // For example module 3 ms, answers 1 ms and finished 1.5 ms give a finished ratio of 2.0
        // and an own ratio of (3 − 1) / 1.5 ≈ 1.33.
        const double ownRatio = finished > 0 ? (m->second - answers) / finished : 0;
        std::string targets;
        // Stays empty when the row checked no target, which becomes null in the JSON rather than
        // true.
        std::optional<bool> allMet;
        for (const Target& t : row.targets) {
            char buf[48];
            bool met = true;
            if (t.kind == Target::AbsoluteBelow) {
                met = m->second < t.value;
                std::snprintf(buf, sizeof buf, "< %s", fmtTime(t.value).c_str());
            } else if (t.kind == Target::RatioAtMost) {
                met = ratio <= t.value;
                std::snprintf(buf, sizeof buf, "ratio <= %.1f", t.value);
            } else {
                // Without a finished time there is no own ratio, so this target is neither shown
                // nor counted.
                if (finished == 0) continue;
                met = ownRatio <= t.value;
                std::snprintf(buf, sizeof buf, "own <= %.1f", t.value);
            }
            targets += (targets.empty() ? "" : ", ") + std::string(buf) + (met ? " met" : " MISSED");
            misses += met ? 0 : 1;
            // value_or(true) starts the conjunction at true for the first target checked.
            allMet = allMet.value_or(true) && met;
        }
        char finishedRatioText[16] = "-", ownRatioText[16] = "-";
        if (finished > 0) {
            std::snprintf(finishedRatioText, sizeof finishedRatioText, "%.2f", finishedRatio);
            std::snprintf(ownRatioText, sizeof ownRatioText, "%.2f", ownRatio);
        }
        std::printf("%-36s %11s %11s %6.2f %11s %6s %11s %6s  %s\n", row.label.c_str(), fmtTime(m->second).c_str(),
                    fmtTime(b->second).c_str(), ratio, finished > 0 ? fmtTime(finished).c_str() : "-",
                    finishedRatioText, answers > 0 ? fmtTime(answers).c_str() : "-", ownRatioText, targets.c_str());
        // Absent parts are written as JSON null rather than 0, so readers can tell a missing
        // measurement from a zero.
        summary.push_back({{"case", row.name}, {"label", row.label}, {"module_seconds", m->second},
                           {"baseline_seconds", b->second}, {"ratio", ratio},
                           {"answers_seconds", answers > 0 ? nlohmann::json(answers) : nlohmann::json()},
                           {"finished_seconds", finished > 0 ? nlohmann::json(finished) : nlohmann::json()},
                           {"finished_ratio", finished > 0 ? nlohmann::json(finishedRatio) : nlohmann::json()},
                           {"own_ratio", finished > 0 ? nlohmann::json(ownRatio) : nlohmann::json()},
                           {"target_met", allMet ? nlohmann::json(*allMet) : nlohmann::json()}});
    }
    std::error_code error;
    // The error_code form does not throw. On failure the size line is not printed and the summary
    // records 0.
    const auto size = std::filesystem::file_size(paths.module, error);
    const auto loaded = loadedBytes(paths.module);
    if (!error) std::printf("%-44s %9.2f MB\n", "module file (with debug info)", static_cast<double>(size) / 1e6);
    if (loaded) {
        // The limit is 5e6 bytes, i.e. 5 decimal megabytes, matching the MB figures printed.
        const bool met = static_cast<double>(*loaded) < 5e6;
        misses += met ? 0 : 1;
        std::printf("%-44s %9.2f MB %32s\n", "module, loaded segments", static_cast<double>(*loaded) / 1e6,
                    met ? "< 5 MB  met" : "< 5 MB  MISSED");
    }
    // The memory probe runs once, after all cases, in its own process, so none of this process's
    // allocations count.
    const auto memory = probeMemory();
    if (memory) {
        std::printf("%-44s %9.2f MB  (resident %.2f MB)\n", "host holding the catalogue, heap in use",
                    memory->heapHeld / 1e6, memory->residentHeld / 1e6);
        std::printf("%-44s %9.2f MB  (resident %.2f MB)\n", "  the same after a full sweep", memory->heapSwept / 1e6,
                    memory->residentSwept / 1e6);
    }
    nlohmann::json memoryJson;
    if (memory)
        memoryJson = {{"heap_held_bytes", memory->heapHeld}, {"heap_swept_bytes", memory->heapSwept},
                      {"resident_held_bytes", memory->residentHeld}, {"resident_swept_bytes", memory->residentSwept}};
    // The summary file is written whether or not targets were met.
    std::ofstream(paths.summary) << nlohmann::json{{"module", paths.module},
                                                   {"module_file_bytes", error ? 0 : size},
                                                   {"module_loaded_bytes", loaded ? *loaded : 0},
                                                   {"host_memory", memoryJson},
                                                   {"cases", summary}}.dump(2)
                                 << "\n";
    std::printf("summary written to %s\n", paths.summary.c_str());
    return misses;
}

// Manual times are far below the wall time of one pass (a pass times every item of a kind; a
// load spawns a process), so these run a fixed number of passes.
constexpr int kRequestPasses = 20;
// Each load iteration spawns one process, hence the fixed count.
constexpr int kLoads = 100;

// Names follow "<row>/<part>", the keys printSummary and RatioReporter look up. The load baseline
// runs the same probe on the stub module.
void registerAll() {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("catalogue_build/light_host/module", buildWithModule<bench::LightHost>)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("catalogue_build/light_host/baseline", buildBaseline<bench::LightHost>)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("catalogue_build/reference_host/module", buildWithModule<refhost::ReferenceHost>)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("catalogue_build/reference_host/baseline", buildBaseline<refhost::ReferenceHost>)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("sweep/module", sweepWithModule)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("sweep/baseline", sweepBaseline)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("sweep/answers", sweepAnswers)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("sweep/finished", sweepFinished)->Unit(benchmark::kMillisecond);
    for (const RequestKind& k : kRequestKinds) {
        RegisterBenchmark((std::string("request/") + k.name + "/module").c_str(), requestWithModule, k)
            ->UseManualTime()->Iterations(kRequestPasses)->Unit(benchmark::kNanosecond);
        RegisterBenchmark((std::string("request/") + k.name + "/baseline").c_str(), requestBaseline, k)
            ->UseManualTime()->Iterations(kRequestPasses)->Unit(benchmark::kNanosecond);
        RegisterBenchmark((std::string("request/") + k.name + "/answers").c_str(), requestAnswers, k)
            ->UseManualTime()->Iterations(kRequestPasses)->Unit(benchmark::kNanosecond);
        if (!k.validity)
            RegisterBenchmark((std::string("request/") + k.name + "/finished").c_str(), requestFinished, k)
                ->UseManualTime()->Iterations(kRequestPasses)->Unit(benchmark::kNanosecond);
    }
    RegisterBenchmark("load/module", load, &paths.module)->UseManualTime()->Iterations(kLoads)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("load/baseline", load, &paths.stub)->UseManualTime()->Iterations(kLoads)->Unit(benchmark::kMicrosecond);
}

}  // namespace

// Own options first (--module=, --stub=, --probe=, --memory-probe=, --summary=); the rest go to the library.
int main(int argc, char** argv) {
    // Own options are pulled out so that benchmark::Initialize does not reject them as
    // unrecognized. argv[0] is always passed on (the i > 0 test) because the library expects the
    // program name first.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        const auto take = [&](const char* prefix, std::string& into) {
            if (a.rfind(prefix, 0) != 0) return false;
            into = a.substr(std::string(prefix).size());
            return true;
        };
        if (i > 0 && (take("--module=", paths.module) || take("--stub=", paths.stub) ||
                      take("--probe=", paths.probe) || take("--memory-probe=", paths.memoryProbe) ||
                      take("--summary=", paths.summary)))
            continue;
        rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    // Initialize removes the flags it knows and lowers restCount. Anything left besides the
    // program name is reported, and the program exits with status 2.
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int misses = printSummary(reporter.results);
    if (misses) std::printf("%d target(s) missed\n", misses);
    benchmark::Shutdown();
    // Returns 0 even when targets are missed; misses show only in the printed count and the
    // summary's target_met fields.
    return 0;
}
