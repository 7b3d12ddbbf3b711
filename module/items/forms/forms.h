// The item forms: one engine each for variables and menus (step streams), commands (rows)
// and methods (rows with a statement stream run through the host's method services).
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/command_table.h"
#include "frame/attribute_calculation.h"
#include "frame/helpers.h"
#include "items/forms/checks.h"
#include "items/forms/procedure.h"
#include "items/forms/steps.h"
#include "items/forms/text_slots.h"

namespace dtm::forms {

// ---- Binding ----

// A form's callbacks take the row they read as the type it is; the frame's (frame/bindings.h)
// take it untyped. The frame's are made here from the form's, for the type of the row bound, so
// that a function cannot be bound to a row of another type.
template <class Row>
using RowCalc = CDDObject* (*)(AttributeCalculation& ac, DDLong context, CDDObject* object, const Row& row);
template <class Row>
using RowExec = DDLong (*)(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument,
                           bool suppressAbort, const Row& row);

template <class Row, RowCalc<Row> calc>
CDDObject* untypedCalc(AttributeCalculation& ac, DDLong context, CDDObject* object, const void* row) {
    return calc(ac, context, object, *static_cast<const Row*>(row));
}
template <class Row, RowExec<Row> exec>
DDLong untypedExec(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument,
                   bool suppressAbort, const void* row) {
    return exec(ac, context, method, callArgument, suppressAbort, *static_cast<const Row*>(row));
}

// Item `id` bound to `row`, calculated by `calc` and, for a method, run by `exec`.
template <class Row, RowCalc<Row> calc>
ItemBinding binding(DDLong id, const Row& row) {
    return {id, untypedCalc<Row, calc>, nullptr, &row};
}
template <class Row, RowCalc<Row> calc, RowExec<Row> exec>
ItemBinding binding(DDLong id, const Row& row) {
    return {id, untypedCalc<Row, calc>, untypedExec<Row, exec>, &row};
}

// The one bind function of the row forms: each row's item gets the form's callback.
template <class Row, RowCalc<Row> calc>
std::vector<ItemBinding> bindRows(std::span<const Row> rows) {
    std::vector<ItemBinding> bindings;
    bindings.reserve(rows.size());
    for (const Row& r : rows) bindings.push_back(binding<Row, calc>(num(r.id), r));
    return bindings;
}

// The callbacks of rows with slots for their texts also take the slots.
template <class Row>
using TextsCalc = CDDObject* (*)(AttributeCalculation& ac, DDLong context, CDDObject* object, const Row& row,
                                 TextSlots texts);
template <class Row>
using TextsExec = DDLong (*)(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument,
                             bool suppressAbort, const Row& row, TextSlots texts);

// The row and slots a RowWithTexts holds, handed to the form's callback.
template <class Row, TextsCalc<Row> calc>
CDDObject* calcWithTexts(AttributeCalculation& ac, DDLong context, CDDObject* object, const RowWithTexts& bound) {
    return calc(ac, context, object, *static_cast<const Row*>(bound.row), bound.texts);
}
template <class Row, TextsExec<Row> exec>
DDLong execWithTexts(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument,
                     bool suppressAbort, const RowWithTexts& bound) {
    return exec(ac, context, method, callArgument, suppressAbort, *static_cast<const Row*>(bound.row), bound.texts);
}

// The same for rows with texts: each binding points to its row's RowWithTexts, with the slots
// slotsOf(row) makes. Methods also give their `exec`.
template <class Row, TextsCalc<Row> calc, TextsExec<Row>... exec>
std::vector<ItemBinding> bindRowsWithTexts(std::span<const Row> rows, TextSlots (*slotsOf)(const Row&)) {
    std::vector<ItemBinding> bindings;
    bindings.reserve(rows.size());
    for (const Row& r : rows)
        bindings.push_back(binding<RowWithTexts, calcWithTexts<Row, calc>, execWithTexts<Row, exec>...>(
            num(r.id), *storeRowWithTexts(&r, slotsOf(r))));
    return bindings;
}

// ---- Variables and menus ----

// Bindings for every item described in a step stream (variables and menus).
// The stream is checked while compiling (checks.h).
std::vector<ItemBinding> bindSteps(CheckedSteps stream);

// ---- Commands ----

// Every command of the one command table (catalogue/command_table.inc).
std::vector<ItemBinding> bindCommandTable();

// ---- Blocks ----

// Block type codes as the library takes them.
enum class BlockType : int { Physical = 0, Transducer = 1, Function = 2 };

// A block number chosen by another variable's current value: the row's number when the
// comparison holds, `otherwise` when it fails. Without a variable the number is constant.
struct BlockNumberChoice {
    Id variable{};
    Cmp cmp = Cmp::Eq;
    std::int32_t constant = 0;
    DDLong otherwise = 0;
};

struct BlockRow {
    Id id{};
    BlockType type = BlockType::Function;
    DDLong number = 0;
    BlockNumberChoice choice{};
};

using BlockRows = CheckedRows<BlockRow, rowsOfKind<BlockRow, ItemKind::Block>>;
std::vector<ItemBinding> bindBlocks(BlockRows rows);

// ---- Unit relations ----

// A unit variable chosen by the selector's current value: the first case whose value equals it.
struct UnitCase {
    std::int32_t value = 0;
    Id unit{};
};

struct UnitRow {
    Id id{};
    Id unit{};                   // the variable whose value selects the unit; with a selector, the
                                 // unit when no case matches (none: no unit is named)
    std::span<const Id> reread;  // the variables expressed in it, in insertion order
    // A chosen unit: the selector is read once per calculation and compared with the cases in order.
    Id selector{};
    std::span<const UnitCase> cases{};
};

// ---- The refresh relation ----

struct RefreshRow {
    Id id{};
    std::span<const Id> reread;   // read again, in insertion order,
    std::span<const Id> changed;  // when one of these changes
};

// ---- Collections ----

struct Member {
    std::string_view name;
    Id item{};
    std::string_view description;
    std::string_view help;  // "" for none; always handed over
};

// A collection: a named member array. Menus name a member through member(collection, "name"),
// which does not build when the collection has no member of that name.
struct CollectionRow {
    Id id{};
    std::span<const Member> members;

    constexpr bool has(std::string_view name) const {
        for (const Member& m : members)
            if (m.name == name) return true;
        return false;
    }
};

// A menu entry for a member of a described collection, checked while compiling.
consteval Step member(const CollectionRow& collection, std::string_view memberName,
                      std::uint8_t qualification = kNoQualification) {
    if (!collection.has(memberName)) throw "the collection has no member of that name";
    return member(collection.id, memberName, qualification);
}

// Rows of the relation and collection forms name items of the right kinds.
constexpr bool checkUnits(std::span<const UnitRow> rows) {
    for (const UnitRow& r : rows) {
        if (facts::kind(r.id) != ItemKind::Unit) return false;
        if (r.unit != Id{} && facts::kind(r.unit) != ItemKind::Variable) return false;
        if ((r.selector == Id{}) != r.cases.empty() || (r.selector == Id{} && r.unit == Id{})) return false;
        if (r.selector != Id{} && facts::kind(r.selector) != ItemKind::Variable) return false;
        for (const UnitCase& c : r.cases)
            if (facts::kind(c.unit) != ItemKind::Variable) return false;
        for (Id v : r.reread)
            if (facts::kind(v) != ItemKind::Variable) return false;
    }
    return true;
}

constexpr bool checkRefreshes(std::span<const RefreshRow> rows) {
    for (const RefreshRow& r : rows) {
        if (facts::kind(r.id) != ItemKind::Refresh) return false;
        for (std::span<const Id> list : {r.reread, r.changed})
            for (Id v : list)
                if (facts::kind(v) != ItemKind::Variable) return false;
    }
    return true;
}

constexpr bool checkCollections(std::span<const CollectionRow> rows) {
    for (const CollectionRow& r : rows) {
        if (facts::kind(r.id) != ItemKind::Collection) return false;
        for (std::size_t i = 0; i < r.members.size(); ++i) {
            if (r.members[i].name.empty() || facts::kind(r.members[i].item) == ItemKind::None) return false;
            for (std::size_t j = 0; j < i; ++j)
                if (r.members[j].name == r.members[i].name) return false;
        }
    }
    return true;
}

std::vector<ItemBinding> bindUnits(CheckedRows<UnitRow, checkUnits> rows);
std::vector<ItemBinding> bindRefreshes(CheckedRows<RefreshRow, checkRefreshes> rows);
std::vector<ItemBinding> bindCollections(CheckedRows<CollectionRow, checkCollections> rows);

// ---- Methods ----

struct MethodRow {
    Id id{};
    std::string_view label;  // "" for none; set once
    enumDDMethodClass classBit = ddMethodClass14;
    enumDDAccessType access = ddAccessTypeOffline;
    std::string_view help;  // set only where hasHelp
    bool hasHelp = false;
    // The procedure's statements (procedure.h), none for a procedure that does nothing, and its
    // locals in declaration order.
    std::span<const ProcStep> steps{};
    std::span<const ProcLocal> locals{};
};

constexpr bool methodRowsFit(std::span<const MethodRow> rows) {
    for (const MethodRow& r : rows)
        if (facts::kind(r.id) != ItemKind::Method || !checkProcedure(r.steps, r.locals)) return false;
    return true;
}

using MethodRows = CheckedRows<MethodRow, methodRowsFit>;

// The slots of a method row's texts: its own (label, help, then its locals' names), then its
// statements'.
enum MethodText : std::size_t { MethodLabel, MethodHelp, FirstLocalName };
TextSlots methodTexts(const MethodRow& row);

// The thrown abort: leaves the statements of a body at once.
struct MethodAborted {
    int code = 0;
};

// One run of a procedure: the host's method services and the run protocol. Statements go
// through the statement value; the abort check follows exactly the operations that need it.
class MethodRun {
public:
    MethodRun(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument, bool suppressAbort,
              MethodServices* services);

    AttributeCalculation& ac() { return ac_; }
    MethodServices& services() { return *services_; }
    OwnedTemporaries& temporaries() { return temporaries_; }
    CStrPP name(Id id) const { return ac_.definition(id).getName(); }

    int actionIntValue();
    DDLong actionLongValue();
    int intValue(Id variable);
    DDLong longValue(Id variable);
    float floatValue(Id variable);
    bool putInt(Id variable, int value);
    bool putLong(Id variable, DDLong value);
    bool putFloat(Id variable, float value);
    void saveValues() { services_->saveValues(); }
    CStrPP valueText(DDLong value);

    // The procedure's locals by name pass to the host, which owns the collection, before the
    // message, the delay or the prompt.
    int displayMessage(const CStrPP& text, std::unique_ptr<CVBCollection> locals);
    void displayMessageNoWait(const CStrPP& text);
    void delayWithMessage(const CStrPP& text, std::unique_ptr<CVBCollection> locals);
    int editVariableValue(const CStrPP& prompt, Id variable, std::unique_ptr<CVBCollection> locals);
    DDLong variableId(Id variable);
    void sendRead(Id command);
    void sendWrite(Id command);
    // Names the procedure the host runs when this run aborts; no abort check.
    bool registerAbortMethod(Id method);
    // Shows the text and leaves the body for the abort path at once: no abort check, no
    // abortMethod, whatever suppressAbort says.
    [[noreturn]] void abortWithMessage(const CStrPP& text);

private:
    void abortCheck();

    AttributeCalculation& ac_;
    MethodServices* services_;
    bool suppressAbort_;
    CDDCommonVariant statement_;
    OwnedTemporaries temporaries_;
};

// The frame of every procedure: services, begin, the row's statements, abort handler, tail.
// `texts` are the row's (methodTexts); a row run without them asks the text table each time.
DDLong runMethod(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument, bool suppressAbort,
                 const MethodRow& row, TextSlots texts = {});

// Runs the row's statement stream (procedure.h).
void runProcedureSteps(MethodRun& run, const MethodRow& row, TextSlots texts);

// A method's attributes: its label, help, class, access and validity.
CDDObject* calcMethod(AttributeCalculation& ac, DDLong context, CDDObject* object, const MethodRow& row,
                      TextSlots texts);

// Each method's binding points to its RowWithTexts (methodTexts); `run` runs it: runMethod, or
// one that does more around it.
template <TextsExec<MethodRow> run = runMethod>
std::vector<ItemBinding> bindMethods(MethodRows rows) {
    return bindRowsWithTexts<MethodRow, calcMethod, run>(rows.rows, methodTexts);
}

}  // namespace dtm::forms
