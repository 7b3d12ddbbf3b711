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

struct Step {
    Op op;
    std::uint8_t a = 0;  // class bits, type code, handling order, action kind, access, qualification, compare op
    std::uint8_t b = 0;  // second class bit; for Handling the second right
    std::int32_t n = 0;  // size, enumerator value, case constant, compare constant
    std::int32_t m = 0;  // max enum index / range count
    Id id{};             // item, variable read, entry, collection
    Value value{};
    std::string_view text, text2;
    std::span<const Id> ids{};
    std::span<const EnumRow> list{};
    const Condition* condition = nullptr;  // If(condition)
};

// ---- Item start ----
constexpr Step item(Id id) { return {.op = Op::Item, .id = id}; }

// ---- Texts: "" first, then the item's own text ----
constexpr Step label(std::string_view t) { return {.op = Op::Label, .text = t}; }
constexpr Step labelEmpty() { return {.op = Op::LabelOnlyEmpty}; }
constexpr Step labelText(std::string_view t) { return {.op = Op::LabelTextOnly, .text = t}; }
constexpr Step labelOfValue(Id var) { return {.op = Op::LabelOfValue, .id = var}; }
constexpr Step help(std::string_view t) { return {.op = Op::Help, .text = t}; }
constexpr Step constantUnit(std::string_view t) { return {.op = Op::ConstantUnit, .text = t}; }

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

constexpr Step defaultValue(Value x) { return {.op = Op::Default, .value = x}; }
constexpr Step initialValue(Value x) { return {.op = Op::Initial, .value = x}; }
constexpr Step minValue(Value x) { return {.op = Op::Min, .value = x}; }
constexpr Step maxValue(Value x) { return {.op = Op::Max, .value = x}; }
// Own formats, stored without the percent sign.
constexpr Step displayFormat(std::string_view f) { return {.op = Op::DisplayFormat, .text = f}; }
constexpr Step editFormat(std::string_view f) { return {.op = Op::EditFormat, .text = f}; }
// A format chosen by a condition: set the format text in the branches, hand it on after.
constexpr Step formatText(std::string_view f) { return {.op = Op::FormatText, .text = f}; }
constexpr Step putDisplayFormat() { return {.op = Op::PutDisplayFormat}; }
constexpr Step putEditFormat() { return {.op = Op::PutEditFormat}; }
constexpr Step enumerator(int value, std::string_view description, std::string_view helpText = ""sv) {
    return {.op = Op::Enumerator, .n = value, .text = description, .text2 = helpText};
}
// An enumerator whose description is the text of a variable's current value.
constexpr Step enumeratorOfValue(int value, Id var, std::string_view helpText = ""sv) {
    return {.op = Op::Enumerator, .n = value, .value = readText(var), .text2 = helpText};
}
constexpr Step enumerators(std::span<const EnumRow> rows) { return {.op = Op::Enumerators, .list = rows}; }
constexpr Step bitEnumerator(int bit, std::string_view description, std::string_view helpText = ""sv) {
    return {.op = Op::BitEnumerator, .n = bit, .text = description, .text2 = helpText};
}
constexpr Step bitEnumerators(std::span<const EnumRow> rows) { return {.op = Op::BitEnumerators, .list = rows}; }
constexpr Step dedicatedValue(Value x, std::string_view description, std::string_view helpText = ""sv) {
    return {.op = Op::Dedicated, .value = x, .text = description, .text2 = helpText};
}

// ---- Handling, after the reset; rights in the item's order ----
constexpr Step handling(Handling first) { return {.op = Op::Handling, .a = first}; }
constexpr Step handling(Handling first, Handling second) { return {.op = Op::Handling, .a = first, .b = second}; }
// Conditional handling: resetHandling(), then grant() in the branches.
constexpr Step resetHandlingStep() { return {.op = Op::ResetHandling}; }
constexpr Step grant(Handling right) { return {.op = Op::Grant, .a = right}; }

// ---- Action lists of method items ----
constexpr Step actions(Actions kind, std::span<const Id> methods) {
    return {.op = Op::Actions, .a = static_cast<std::uint8_t>(kind), .ids = methods};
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
    return {.op = Op::MemberEntry, .a = qualification, .id = collection, .text = memberName};
}

// ---- Conditions ----
constexpr Step ifCmp(Op op, Id var, Cmp cmp, Value constant) {
    return {.op = op, .a = static_cast<std::uint8_t>(cmp), .id = var, .value = constant};
}
constexpr Step If(Id var, Cmp cmp, int constant) { return ifCmp(Op::If, var, cmp, v(constant)); }
constexpr Step If(Id var, Cmp cmp, Value constant) { return ifCmp(Op::If, var, cmp, constant); }
constexpr Step OrIf(Id var, Cmp cmp, int constant) { return ifCmp(Op::OrIf, var, cmp, v(constant)); }
constexpr Step OrIf(Id var, Cmp cmp, Value constant) { return ifCmp(Op::OrIf, var, cmp, constant); }
constexpr Step AndIf(Id var, Cmp cmp, int constant) { return ifCmp(Op::AndIf, var, cmp, v(constant)); }
// A condition of the one condition language, named at namespace scope:
//   constexpr Condition kBoth = anyOf(allOf(eq(Id::a, 1), eq(Id::b, 2)), allOf(eq(Id::c, 3), eq(Id::d, 4)));
//   If(kBoth), ..., Else(), ..., EndIf()
constexpr Step If(const Condition& c) { return {.op = Op::If, .condition = &c}; }
constexpr Step Else() { return {.op = Op::Else}; }
constexpr Step EndIf() { return {.op = Op::EndIf}; }
constexpr Step Select(Id var) { return {.op = Op::Select, .id = var}; }
constexpr Step Case(int constant) { return {.op = Op::Case, .n = constant}; }
constexpr Step DefaultCase() { return {.op = Op::DefaultCase}; }
constexpr Step EndSelect() { return {.op = Op::EndSelect}; }

}  // namespace dtm::forms
