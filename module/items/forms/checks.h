// Compile-time checks of descriptions: a step stream whose steps do not fit its item's kind, whose
// conditions or action lists are not balanced, or that names items of the wrong kind does not
// build. bind functions check their argument while compiling; `static_assert(checkSteps(kX))`
// checks a stream where it is defined.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "catalogue/item_facts.h"
#include "items/forms/steps.h"

namespace dtm::forms {

enum class Fault : std::uint8_t {
    None,
    NoItemFirst,         // a stream starts with item()
    NotVariableOrMenu,   // item() names a variable or a menu
    MenuStepInVariable,  // a menu step in a variable's description
    VariableStepInMenu,  // a variable step in a menu's description
    IfNotClosed,         // If without EndIf
    ElseOutsideIf,       // Else or EndIf without If
    SecondElse,          // two Else in one If
    ChainNotAfterIf,     // OrIf or AndIf not right after If
    SelectNotClosed,     // Select without EndSelect
    CaseOutsideSelect,   // Case, DefaultCase or EndSelect outside a Select
    StepBeforeCase,      // a step between Select and its first Case
    TypeAttributeFirst,  // a type attribute before the type
    ActionsNotClosed,    // an action list opened and not closed
    ActionsNotOpen,      // an action entry or end outside an action list
    ActionNotMethod,     // an action names no method
    ReadsNoVariable,     // a condition or value reads no variable
    EntryNotListable,    // a menu entry names an item a menu cannot list
    EntryBeforeList,     // a menu entry before menuItems()
    MemberNotCollection, // member() names no collection
    TextNotCarried,      // a text step carries no text
};

struct StepFault {
    Fault fault = Fault::None;
    std::size_t at = 0;  // index of the step in the stream
};

namespace check {

constexpr bool isVariable(Id id) { return facts::kind(id) == ItemKind::Variable; }

constexpr bool variableOnly(const Step& s) {
    switch (s.op) {
    case Op::Class: case Op::Type: case Op::Handling: case Op::ResetHandling: case Op::Grant: case Op::ConstantUnit:
    case Op::Default: case Op::Initial: case Op::Min: case Op::Max: case Op::DisplayFormat: case Op::EditFormat:
    case Op::FormatText: case Op::PutDisplayFormat: case Op::PutEditFormat: case Op::Enumerator: case Op::Enumerators:
    case Op::BitEnumerator: case Op::BitEnumerators: case Op::Dedicated:
        return true;
    case Op::Actions: case Op::ActionsBegin: return s.a <= static_cast<std::uint8_t>(Actions::PostWrite);
    default: return false;
    }
}

constexpr bool menuOnly(const Step& s) {
    switch (s.op) {
    case Op::Access: case Op::MenuItems: case Op::Entry: case Op::MemberEntry: return true;
    case Op::Actions: case Op::ActionsBegin: return s.a >= static_cast<std::uint8_t>(Actions::MenuPreRead);
    default: return false;
    }
}

constexpr bool needsType(Op op) {
    switch (op) {
    case Op::Default: case Op::Initial: case Op::Min: case Op::Max: case Op::DisplayFormat: case Op::EditFormat:
    case Op::PutDisplayFormat: case Op::PutEditFormat: case Op::Enumerator: case Op::Enumerators:
    case Op::BitEnumerator: case Op::BitEnumerators: case Op::Dedicated:
        return true;
    default: return false;
    }
}

// The ops whose texts the step engine keeps: it counts each step's text slots from what the step
// carries, so a text op carrying anything else would read another step's slot.
constexpr bool takesTexts(Op op) {
    switch (op) {
    case Op::Label: case Op::LabelTextOnly: case Op::Help: case Op::ConstantUnit: case Op::DisplayFormat:
    case Op::EditFormat: case Op::FormatText: case Op::Enumerator: case Op::BitEnumerator: case Op::Dedicated:
    case Op::MemberEntry:
        return true;
    default: return false;
    }
}

constexpr bool valueReadsVariables(const Value& x) {
    if (x.reads() && !isVariable(x.var)) return false;
    return x.kind != Value::DifferenceDivided || isVariable(x.var2());
}

constexpr bool readsVariables(const Step& s) {
    switch (s.op) {
    case Op::If:
        if (s.condition()) {
            bool ok = true;
            forEachRead(*s.condition(), [&](Id v) { ok = ok && isVariable(v); });
            return ok;
        }
        [[fallthrough]];
    case Op::OrIf: case Op::AndIf: return isVariable(s.id) && valueReadsVariables(s.value());
    case Op::Select: case Op::LabelOfValue: return isVariable(s.id);
    case Op::Enumerator: return s.b != kTextOfValue || isVariable(s.id);
    default: return valueReadsVariables(s.value());
    }
}

}  // namespace check

// The first fault of a stream of variables and menus, or Fault::None.
constexpr StepFault stepFault(std::span<const Step> stream) {
    enum Frame : std::uint8_t { IfFrame, ElseFrame, SelectFrame, CaseFrame };
    std::array<Frame, 32> frames{};
    std::size_t depth = 0;
    bool isMenu = false, typed = false, listed = false, inActions = false;
    const auto closeItem = [&]() -> Fault {
        if (depth > 0) return frames[depth - 1] <= ElseFrame ? Fault::IfNotClosed : Fault::SelectNotClosed;
        if (inActions) return Fault::ActionsNotClosed;
        return Fault::None;
    };
    if (!stream.empty() && stream[0].op != Op::Item) return {Fault::NoItemFirst, 0};
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const Step& s = stream[i];
        const auto fault = [&](Fault f) { return StepFault{f, i}; };
        if (s.op == Op::Item) {
            if (i > 0)
                if (const Fault f = closeItem(); f != Fault::None) return {f, i};
            const ItemKind kind = facts::kind(s.id);
            if (kind != ItemKind::Variable && kind != ItemKind::Menu) return fault(Fault::NotVariableOrMenu);
            isMenu = kind == ItemKind::Menu;
            typed = listed = inActions = false;
            depth = 0;
            continue;
        }
        if (!isMenu && check::menuOnly(s)) return fault(Fault::MenuStepInVariable);
        if (isMenu && check::variableOnly(s)) return fault(Fault::VariableStepInMenu);
        if (!check::readsVariables(s)) return fault(Fault::ReadsNoVariable);
        if (check::takesTexts(s.op) && s.carries != Carries::Texts) return fault(Fault::TextNotCarried);
        if (check::needsType(s.op) && !typed) return fault(Fault::TypeAttributeFirst);
        // Within a Select only a Case may follow the Select itself.
        if (depth > 0 && frames[depth - 1] == SelectFrame && s.op != Op::Case && s.op != Op::DefaultCase &&
            s.op != Op::EndSelect)
            return fault(Fault::StepBeforeCase);
        switch (s.op) {
        case Op::Type: typed = true; break;
        case Op::MenuItems: listed = true; break;
        case Op::Entry: {
            const ItemKind k = facts::kind(s.id);
            if (k != ItemKind::Variable && k != ItemKind::Menu && k != ItemKind::Method)
                return fault(Fault::EntryNotListable);
            if (!listed) return fault(Fault::EntryBeforeList);
            break;
        }
        case Op::MemberEntry:
            if (facts::kind(s.id) != ItemKind::Collection) return fault(Fault::MemberNotCollection);
            if (!listed) return fault(Fault::EntryBeforeList);
            break;
        case Op::Actions:
            for (Id m : s.ids())
                if (facts::kind(m) != ItemKind::Method) return fault(Fault::ActionNotMethod);
            break;
        case Op::ActionsBegin:
            if (inActions) return fault(Fault::ActionsNotClosed);
            inActions = true;
            break;
        case Op::ActionEntry:
            if (!inActions) return fault(Fault::ActionsNotOpen);
            if (facts::kind(s.id) != ItemKind::Method) return fault(Fault::ActionNotMethod);
            break;
        case Op::ActionsEnd:
            if (!inActions) return fault(Fault::ActionsNotOpen);
            inActions = false;
            break;
        case Op::If:
            if (depth == frames.size()) return fault(Fault::IfNotClosed);
            frames[depth++] = IfFrame;
            break;
        case Op::OrIf:
        case Op::AndIf: {
            const Op before = stream[i - 1].op;
            if (before != Op::If && before != Op::OrIf && before != Op::AndIf) return fault(Fault::ChainNotAfterIf);
            if (stream[i - 1].condition()) return fault(Fault::ChainNotAfterIf);
            break;
        }
        case Op::Else:
            if (depth == 0 || frames[depth - 1] > ElseFrame) return fault(Fault::ElseOutsideIf);
            if (frames[depth - 1] == ElseFrame) return fault(Fault::SecondElse);
            frames[depth - 1] = ElseFrame;
            break;
        case Op::EndIf:
            if (depth == 0 || frames[depth - 1] > ElseFrame) return fault(Fault::ElseOutsideIf);
            --depth;
            break;
        case Op::Select:
            if (depth == frames.size()) return fault(Fault::SelectNotClosed);
            frames[depth++] = SelectFrame;
            break;
        case Op::Case:
        case Op::DefaultCase:
            if (depth == 0 || frames[depth - 1] < SelectFrame) return fault(Fault::CaseOutsideSelect);
            frames[depth - 1] = CaseFrame;
            break;
        case Op::EndSelect:
            if (depth == 0 || frames[depth - 1] < SelectFrame) return fault(Fault::CaseOutsideSelect);
            --depth;
            break;
        default: break;
        }
    }
    if (const Fault f = closeItem(); f != Fault::None) return {f, stream.size()};
    return {};
}

constexpr bool checkSteps(std::span<const Step> stream) { return stepFault(stream).fault == Fault::None; }

// A stream checked while compiling; each fault stops the build with its own message.
struct CheckedSteps {
    std::span<const Step> steps;

    template <std::size_t N>
    consteval CheckedSteps(const Step (&s)[N]) : steps(s) { require(); }
    template <std::size_t N>
    consteval CheckedSteps(const std::array<Step, N>& s) : steps(s) { require(); }

    consteval void require() const {
        // clang-format off
        switch (stepFault(steps).fault) {
        case Fault::None: break;
        case Fault::NoItemFirst: throw "malformed description: a stream starts with item()";
        case Fault::NotVariableOrMenu: throw "malformed description: item() names a variable or a menu";
        case Fault::MenuStepInVariable: throw "malformed description: a menu step in a variable's description";
        case Fault::VariableStepInMenu: throw "malformed description: a variable step in a menu's description";
        case Fault::IfNotClosed: throw "malformed description: If without EndIf";
        case Fault::ElseOutsideIf: throw "malformed description: Else or EndIf without If";
        case Fault::SecondElse: throw "malformed description: two Else in one If";
        case Fault::ChainNotAfterIf: throw "malformed description: OrIf or AndIf not right after If(variable, ...)";
        case Fault::SelectNotClosed: throw "malformed description: Select without EndSelect";
        case Fault::CaseOutsideSelect: throw "malformed description: Case, DefaultCase or EndSelect outside a Select";
        case Fault::StepBeforeCase: throw "malformed description: a step between Select and its first Case";
        case Fault::TypeAttributeFirst: throw "malformed description: a type attribute before the type";
        case Fault::ActionsNotClosed: throw "malformed description: an action list opened and not closed";
        case Fault::ActionsNotOpen: throw "malformed description: an action entry or end outside an action list";
        case Fault::ActionNotMethod: throw "malformed description: an action names no method";
        case Fault::ReadsNoVariable: throw "malformed description: a condition or value reads no variable";
        case Fault::EntryNotListable: throw "malformed description: a menu entry names an item a menu cannot list";
        case Fault::EntryBeforeList: throw "malformed description: a menu entry before menuItems()";
        case Fault::MemberNotCollection: throw "malformed description: member() names no collection";
        case Fault::TextNotCarried: throw "malformed description: a text step carries no text";
        }
        // clang-format on
    }
};

// Rows of another form, checked while compiling: every row's item has the form's kind (and
// whatever else `Check` asks).
template <class Row, auto Check>
struct CheckedRows {
    std::span<const Row> rows;

    template <std::size_t N>
    consteval CheckedRows(const Row (&r)[N]) : rows(r) { require(); }
    template <std::size_t N>
    consteval CheckedRows(const std::array<Row, N>& r) : rows(r) { require(); }
    consteval CheckedRows(std::span<const Row> r) : rows(r) { require(); }

    consteval void require() const {
        if (!Check(rows)) throw "malformed description: a row names an item of another kind";
    }
};

template <class Row, ItemKind Kind>
constexpr bool rowsOfKind(std::span<const Row> rows) {
    for (const Row& r : rows)
        if (facts::kind(r.id) != Kind) return false;
    return true;
}

}  // namespace dtm::forms
