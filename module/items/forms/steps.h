// The vocabulary in which variables and menus are described: a flat stream of steps per
// subsystem, each item's description starting with item(Id::...). One engine runs it.
//
// Groups (label, help, class, type, handling, action lists, unit) are single steps that carry
// their defaults-first sequence; conditions are If(condition) ... Else ... EndIf (the one condition
// language, frame/conditions.h), If/OrIf/AndIf chains folded left to right, and
// Select/Case/DefaultCase/EndSelect, each comparison reading its variable anew.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/items.h"
#include "frame/conditions.h"

namespace dtm::forms {

using namespace std::string_view_literals;

using dtm::Cmp;

enum class Op : std::uint8_t {
    Item,
    // Groups of variables and menus.
    Label, LabelOnlyEmpty, LabelOfValue, Help, Class, Type, Handling, ResetHandling, Grant, Actions, ActionsBegin,
    ActionEntry, ActionsEnd, ConstantUnit, Access,
    // Type attributes.
    Default, Initial, Min, Max, DisplayFormat, EditFormat, FormatText, PutDisplayFormat, PutEditFormat, Enumerator,
    Enumerators, BitEnumerator, BitEnumerators, Dedicated,
    // Menu entries.
    MenuItems, Entry, MemberEntry,
    // Control.
    If, OrIf, AndIf, Else, EndIf, Select, Case, DefaultCase, EndSelect,
    // The second half of a label chosen by a condition: the text alone.
    LabelTextOnly,
};

// Action list kinds: variables use the first five, menus the last four.
enum class Actions : std::uint8_t { PreEdit, PostEdit, PostRead, PreWrite, PostWrite, MenuPreRead, MenuPostRead,
                                    MenuPreWrite, MenuPostWrite };

enum Handling : std::uint8_t { Read = 1, Write = 2 };

struct EnumRow {
    std::int32_t value;
    std::string_view description;
    std::string_view help;
};

// What a step carries beside its header: ops use different parts, which share storage so that
// the tables stay small. The constructors below set the tag, the accessors read by it.
enum class Carries : std::uint8_t { Nothing, Texts, Value, Ids, Rows, Condition };

// Pointers and sizes apart (two string_views would add 8 bytes to every step); an empty text
// keeps no pointer, which saves its relocation.
struct Texts {
    const char* textData = nullptr;
    const char* text2Data = nullptr;
    std::uint32_t textSize = 0, text2Size = 0;

    constexpr Texts(std::string_view t, std::string_view t2 = {})
        : textData(t.empty() ? nullptr : t.data()), text2Data(t2.empty() ? nullptr : t2.data()),
          textSize(static_cast<std::uint32_t>(t.size())), text2Size(static_cast<std::uint32_t>(t2.size())) {}
    constexpr std::string_view text() const { return {textData, textSize}; }
    constexpr std::string_view text2() const { return {text2Data, text2Size}; }
};

union Payload {
    Texts texts;
    Value value;
    std::span<const Id> ids;
    std::span<const EnumRow> rows;
    const Condition* condition;
    constexpr Payload() : condition(nullptr) {}
    constexpr Payload(Texts t) : texts(t) {}
    constexpr Payload(Value x) : value(x) {}
    constexpr Payload(std::span<const Id> x) : ids(x) {}
    constexpr Payload(std::span<const EnumRow> x) : rows(x) {}
    constexpr Payload(const Condition* c) : condition(c) {}
};

// Enumerator: the description is the text of the current value of the step's id.
constexpr std::uint8_t kTextOfValue = 1;

struct Step {
    Op op;
    std::uint8_t a = 0;  // class bits, type code, handling order, action kind, access, qualification, compare op
    std::uint8_t b = 0;  // second class bit; for Handling the second right; kTextOfValue
    Carries carries = Carries::Nothing;
    std::int32_t n = 0;  // size, enumerator value, dedicated value, case constant
    std::int32_t m = 0;  // max enum index / range count
    Id id{};             // item, variable read, entry, collection
    Payload payload{};

    constexpr std::string_view text() const { return carries == Carries::Texts ? payload.texts.text() : ""sv; }
    constexpr std::string_view text2() const { return carries == Carries::Texts ? payload.texts.text2() : ""sv; }
    constexpr Value value() const { return carries == Carries::Value ? payload.value : Value{}; }
    constexpr std::span<const Id> ids() const { return carries == Carries::Ids ? payload.ids : std::span<const Id>{}; }
    constexpr std::span<const EnumRow> list() const {
        return carries == Carries::Rows ? payload.rows : std::span<const EnumRow>{};
    }
    constexpr const Condition* condition() const { return carries == Carries::Condition ? payload.condition : nullptr; }
};
// Every step is in a table; a step that grows costs pages to relocate at every load.
static_assert(sizeof(Step) <= 40);

// A step with its payload, tagged with what it carries.
constexpr Step with(const Step& s, Carries c, Payload p) { return {s.op, s.a, s.b, c, s.n, s.m, s.id, p}; }
constexpr Step with(const Step& s, Texts t) { return with(s, Carries::Texts, t); }
constexpr Step with(const Step& s, Value x) { return with(s, Carries::Value, x); }
constexpr Step with(const Step& s, std::span<const Id> ids) { return with(s, Carries::Ids, ids); }
constexpr Step with(const Step& s, std::span<const EnumRow> rows) { return with(s, Carries::Rows, rows); }
constexpr Step with(const Step& s, const Condition& c) { return with(s, Carries::Condition, &c); }

// ---- Item start ----
constexpr Step item(Id id) { return {.op = Op::Item, .id = id}; }

// ---- Texts: "" first, then the item's own text ----
constexpr Step label(std::string_view t) { return with({.op = Op::Label}, Texts{t}); }
constexpr Step labelEmpty() { return {.op = Op::LabelOnlyEmpty}; }
constexpr Step labelText(std::string_view t) { return with({.op = Op::LabelTextOnly}, Texts{t}); }
constexpr Step labelOfValue(Id var) { return {.op = Op::LabelOfValue, .id = var}; }
constexpr Step help(std::string_view t) { return with({.op = Op::Help}, Texts{t}); }
constexpr Step constantUnit(std::string_view t) { return with({.op = Op::ConstantUnit}, Texts{t}); }

// ---- Class bits, after the reset; one bit or two in the item's order ----
constexpr Step cls(int bit) { return {.op = Op::Class, .a = static_cast<std::uint8_t>(bit), .b = 0xFF}; }
constexpr Step cls(int bit, int bit2) {
    return {.op = Op::Class, .a = static_cast<std::uint8_t>(bit), .b = static_cast<std::uint8_t>(bit2)};
}

// ---- Type with its defaults ----
// Numbers: rangeCount -1 for no range, 0 for one range at index 0.
constexpr Step floatType(int rangeCount = -1) { return {.op = Op::Type, .a = ddVariableTypeFloat, .n = -1, .m = rangeCount}; }
constexpr Step integerType(int size, int rangeCount = -1) {
    return {.op = Op::Type, .a = ddVariableTypeInteger, .n = size, .m = rangeCount};
}
constexpr Step unsignedType(int size, int rangeCount = -1) {
    return {.op = Op::Type, .a = ddVariableTypeUnsigned, .n = size, .m = rangeCount};
}
constexpr Step enumType(int size, int maxEnumIndex = 0) {
    return {.op = Op::Type, .a = ddVariableTypeEnumerated, .n = size, .m = maxEnumIndex};
}
constexpr Step bitEnumType(int size, int maxBitEnumIndex = 0) {
    return {.op = Op::Type, .a = ddVariableTypeBitEnumerated, .n = size, .m = maxBitEnumIndex};
}
constexpr Step stringType(int size) { return {.op = Op::Type, .a = ddVariableTypeString, .n = size}; }
constexpr Step timeStampType() { return {.op = Op::Type, .a = ddVariableTypeTimeStamp, .n = -1}; }

constexpr Step defaultValue(Value x) { return with({.op = Op::Default}, x); }
constexpr Step initialValue(Value x) { return with({.op = Op::Initial}, x); }
constexpr Step minValue(Value x) { return with({.op = Op::Min}, x); }
constexpr Step maxValue(Value x) { return with({.op = Op::Max}, x); }
// Own formats, stored without the percent sign.
constexpr Step displayFormat(std::string_view f) { return with({.op = Op::DisplayFormat}, Texts{f}); }
constexpr Step editFormat(std::string_view f) { return with({.op = Op::EditFormat}, Texts{f}); }
// A format chosen by a condition: set the format text in the branches, hand it on after.
constexpr Step formatText(std::string_view f) { return with({.op = Op::FormatText}, Texts{f}); }
constexpr Step putDisplayFormat() { return {.op = Op::PutDisplayFormat}; }
constexpr Step putEditFormat() { return {.op = Op::PutEditFormat}; }
constexpr Step enumerator(int value, std::string_view description, std::string_view helpText = ""sv) {
    return with({.op = Op::Enumerator, .n = value}, Texts{description, helpText});
}
// An enumerator whose description is the text of a variable's current value.
constexpr Step enumeratorOfValue(int value, Id var, std::string_view helpText = ""sv) {
    return with({.op = Op::Enumerator, .b = kTextOfValue, .n = value, .id = var}, Texts{""sv, helpText});
}
constexpr Step enumerators(std::span<const EnumRow> rows) { return with({.op = Op::Enumerators}, rows); }
constexpr Step bitEnumerator(int bit, std::string_view description, std::string_view helpText = ""sv) {
    return with({.op = Op::BitEnumerator, .n = bit}, Texts{description, helpText});
}
constexpr Step bitEnumerators(std::span<const EnumRow> rows) { return with({.op = Op::BitEnumerators}, rows); }
constexpr Step dedicatedValue(int x, std::string_view description, std::string_view helpText = ""sv) {
    return with({.op = Op::Dedicated, .n = x}, Texts{description, helpText});
}

// ---- Handling, after the reset; rights in the item's order ----
constexpr Step handling(Handling first) { return {.op = Op::Handling, .a = first}; }
constexpr Step handling(Handling first, Handling second) { return {.op = Op::Handling, .a = first, .b = second}; }
// Conditional handling: resetHandling(), then grant() in the branches.
constexpr Step resetHandlingStep() { return {.op = Op::ResetHandling}; }
constexpr Step grant(Handling right) { return {.op = Op::Grant, .a = right}; }

// ---- Action lists of method items ----
constexpr Step actions(Actions kind, std::span<const Id> methods) {
    return with({.op = Op::Actions, .a = static_cast<std::uint8_t>(kind)}, methods);
}
// A list with conditional entries.
constexpr Step actionsBegin(Actions kind) { return {.op = Op::ActionsBegin, .a = static_cast<std::uint8_t>(kind)}; }
constexpr Step actionEntry(Id method) { return {.op = Op::ActionEntry, .id = method}; }
constexpr Step actionsEnd() { return {.op = Op::ActionsEnd}; }

// ---- Menus ----
constexpr Step access(enumDDAccessType a) { return {.op = Op::Access, .a = static_cast<std::uint8_t>(a)}; }
constexpr Step menuItems() { return {.op = Op::MenuItems}; }
constexpr std::uint8_t kNoQualification = 0;
constexpr Step entry(Id listed, std::uint8_t qualification = kNoQualification) {
    return {.op = Op::Entry, .a = qualification, .id = listed};
}
constexpr Step readOnly(Id listed) { return entry(listed, ddMenuItemQualificationTypeReadOnly); }
// A collection member, shown with the member's description and help.
constexpr Step member(Id collection, std::string_view memberName, std::uint8_t qualification = kNoQualification) {
    return with({.op = Op::MemberEntry, .a = qualification, .id = collection}, Texts{memberName});
}

// ---- Conditions ----
constexpr Step ifCmp(Op op, Id var, Cmp cmp, Value constant) {
    return with({.op = op, .a = static_cast<std::uint8_t>(cmp), .id = var}, constant);
}
constexpr Step If(Id var, Cmp cmp, int constant) { return ifCmp(Op::If, var, cmp, v(constant)); }
constexpr Step If(Id var, Cmp cmp, Value constant) { return ifCmp(Op::If, var, cmp, constant); }
constexpr Step OrIf(Id var, Cmp cmp, int constant) { return ifCmp(Op::OrIf, var, cmp, v(constant)); }
constexpr Step OrIf(Id var, Cmp cmp, Value constant) { return ifCmp(Op::OrIf, var, cmp, constant); }
constexpr Step AndIf(Id var, Cmp cmp, int constant) { return ifCmp(Op::AndIf, var, cmp, v(constant)); }
// A condition of the one condition language, named at namespace scope:
//   constexpr Condition kBoth = anyOf(allOf(eq(Id::a, 1), eq(Id::b, 2)), allOf(eq(Id::c, 3), eq(Id::d, 4)));
//   If(kBoth), ..., Else(), ..., EndIf()
constexpr Step If(const Condition& c) { return with({.op = Op::If}, c); }
constexpr Step Else() { return {.op = Op::Else}; }
constexpr Step EndIf() { return {.op = Op::EndIf}; }
constexpr Step Select(Id var) { return {.op = Op::Select, .id = var}; }
constexpr Step Case(int constant) { return {.op = Op::Case, .n = constant}; }
constexpr Step DefaultCase() { return {.op = Op::DefaultCase}; }
constexpr Step EndSelect() { return {.op = Op::EndSelect}; }

}  // namespace dtm::forms
