// The item forms: one engine each for variables and menus (step streams), commands (rows)
// and methods (rows with a procedure body run through the host's method services).
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/command_table.h"
#include "frame/attribute_calculation.h"
#include "frame/helpers.h"
#include "items/forms/steps.h"

namespace dtm::forms {

// ---- Variables and menus ----

// Bindings for every item described in a step stream (variables and menus).
std::vector<ItemBinding> bindSteps(std::span<const Step> stream);

// ---- Commands ----

// Every command with an address in the one command table (catalogue/command_table.inc).
std::vector<ItemBinding> bindCommandTable();

// Older form: a command described beside its subsystem. Its variables, constants and operation
// must be the table's and the table must give it no address (checked when bound); its masks stand
// where the table gives none. New commands get their address and masks in the table instead.
using DataItem = commands::DataItem;

inline constexpr std::size_t kMaxDataItems = 12;

struct CommandRow {
    Id id{};
    Id block{};         // the addressed block, or
    std::int32_t slot = 0;  // a slot number when no block is given
    std::int32_t index = 0;
    enumDDCommandOperationType operation = ddCommandOperationTypeRead;
    DataItem items[kMaxDataItems]{};  // in field order; unused entries stay empty

    std::span<const DataItem> dataItems() const;
};

std::vector<ItemBinding> bindCommands(std::span<const CommandRow> rows);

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

std::vector<ItemBinding> bindBlocks(std::span<const BlockRow> rows);

// ---- Unit relations with a fixed unit variable ----

struct UnitRow {
    Id id{};
    Id unit{};                   // the variable whose value selects the unit
    std::span<const Id> reread;  // the variables expressed in it, in insertion order
};

std::vector<ItemBinding> bindUnits(std::span<const UnitRow> rows);

// ---- Methods ----

class MethodRun;
struct MethodRow;
using MethodBody = void (*)(MethodRun& run, const MethodRow& row);

struct MethodRow {
    Id id{};
    std::string_view label;  // "" for none; set once
    enumDDMethodClass classBit = ddMethodClass14;
    enumDDAccessType access = ddAccessTypeOffline;
    MethodBody body = nullptr;  // nullptr: the procedure has no statements
    std::string_view help;      // set only where hasHelp
    bool hasHelp = false;
    // Parameters of a family body (source and target of a copy, and the like).
    Id source{}, target{};
};

std::vector<ItemBinding> bindMethods(std::span<const MethodRow> rows);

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

    // The procedure's locals by name, handed over before a message.
    using Locals = std::initializer_list<std::pair<const char*, CDDCommonVariant>>;
    int displayMessage(const CStrPP& text, Locals locals = {});
    void displayMessageNoWait(const CStrPP& text);
    void delayWithMessage(const CStrPP& text, Locals locals = {});
    int editVariableValue(const CStrPP& prompt, Id variable, Locals locals = {});
    DDLong variableId(Id variable);
    void sendRead(Id command);
    void sendWrite(Id command);
    // Names the procedure the host runs when this run aborts; no abort check.
    bool registerAbortMethod(Id method);
    // Shows the text and leaves the body for the abort path at once: no abort check, no
    // abortMethod, whatever suppressAbort says.
    [[noreturn]] void abortWithMessage(const CStrPP& text);

private:
    void handOverLocals(Locals locals);
    void abortCheck();

    AttributeCalculation& ac_;
    MethodServices* services_;
    bool suppressAbort_;
    CDDCommonVariant statement_;
    OwnedTemporaries temporaries_;
};

// The frame of every body: services, begin, statements, abort handler, tail.
DDLong runMethod(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument, bool suppressAbort,
                 MethodBody body, const MethodRow& row);

// Family bodies shared by many procedures.
void copyActionIntToTarget(MethodRun& run, const MethodRow& row);  // getActionIntValue -> putIntValue(target)

// Reads the source with one get operation, writes it to the target with the matching put
// operation, then asks the host to keep the values.
template <auto Get, auto Put>
void copySourceToTarget(MethodRun& run, const MethodRow& row) {
    const auto value = (run.*Get)(row.source);
    (run.*Put)(row.target, value);
    run.saveValues();
}
inline constexpr MethodBody copyIntSourceToTarget = copySourceToTarget<&MethodRun::intValue, &MethodRun::putInt>;
inline constexpr MethodBody copyLongSourceToTarget = copySourceToTarget<&MethodRun::longValue, &MethodRun::putLong>;
inline constexpr MethodBody copyFloatSourceToTarget = copySourceToTarget<&MethodRun::floatValue, &MethodRun::putFloat>;

}  // namespace dtm::forms
