// The step-stream check on small bad streams: each finds its fault at the step that makes it.
#include <gtest/gtest.h>

#include "items/forms/forms.h"

namespace {

using dtm::Id;
using namespace dtm::forms;
using dtm::Cmp;

// A variable, a menu, and the selector used in the conditions. kSel also stands for a variable in
// kEntryNamesVariable, where an action entry must name a method.
constexpr Id kVar = Id::trans1_calibration_factor, kMenu = Id::Menu_File, kSel = Id::trans1_status_access;

// clang-format off
constexpr Step kNoItem[] = {label("x"sv)};
// A command is neither a variable nor a menu, so the stream fails at its first step, index 0.
constexpr Step kCommandItem[] = {item(Id::read_trans1_st_rev)};
constexpr Step kMenuStepOnVariable[] = {item(kVar), menuItems()};
constexpr Step kVariableStepOnMenu[] = {item(kMenu), label("m"sv), cls(2)};
constexpr Step kMenuActionsOnVariable[] = {item(kVar), actionsBegin(Actions::MenuPreRead), actionsEnd()};
// The If is still open when the next item starts, so the fault is reported at that item, index 2,
// and not at the If.
constexpr Step kOpenIf[] = {item(kVar), If(kSel, Cmp::Eq, 1), item(kMenu)};
constexpr Step kElseAlone[] = {item(kVar), Else()};
// The first Else is accepted; the second one, at index 3, is the fault.
constexpr Step kTwoElse[] = {item(kVar), If(kSel, Cmp::Eq, 1), Else(), Else(), EndIf()};
constexpr Step kLooseChain[] = {item(kVar), label("x"sv), OrIf(kSel, Cmp::Eq, 1)};
// Inside a Select, a step before the first Case fails: the label at index 2.
constexpr Step kStepBeforeCase[] = {item(kVar), Select(kSel), label("x"sv), Case(1), EndSelect()};
constexpr Step kCaseInIf[] = {item(kVar), If(kSel, Cmp::Eq, 1), Case(1), EndIf()};
// The Select is never closed, so the fault is reported at index 3, one past the last step, where
// the stream ends.
constexpr Step kOpenSelect[] = {item(kVar), Select(kSel), Case(1)};
// An enumerator given before the enumeration type fails at that enumerator, index 1.
constexpr Step kUntyped[] = {item(kVar), enumerator(1, "one"sv), enumType(1)};
constexpr Step kEntryOutsideList[] = {item(kVar), actionEntry(Id::std_Save)};
constexpr Step kEntryNamesVariable[] = {item(kVar), actionsBegin(Actions::PostEdit), actionEntry(kSel), actionsEnd()};
constexpr Step kReadsMenu[] = {item(kVar), labelOfValue(kMenu)};
// The menu is found inside a default value's expression, at index 2, and not only in a direct
// reference like the one in kReadsMenu.
constexpr Step kValueReadsMenu[] = {item(kVar), floatType(), defaultValue(dtm::readTimes(kMenu, 2))};
constexpr Step kEnumeratorReadsMenu[] = {item(kVar), enumType(1), enumeratorOfValue(1, kMenu)};
constexpr Step kEntryBeforeList[] = {item(kMenu), entry(kVar)};
constexpr Step kMemberOfVariable[] = {item(kMenu), menuItems(), member(kVar, "x"sv)};
// Steps built directly with designated initializers, leaving out the text or name that the op
// needs, so that each fails with TextNotCarried.
constexpr Step kHelpWithoutText[] = {item(kVar), label("x"sv), {.op = Op::Help}};
constexpr Step kLabelWithValue[] = {item(kVar), with({.op = Op::Label}, dtm::v(1))};
constexpr Step kEnumeratorWithoutTexts[] = {item(kVar), enumType(1), {.op = Op::Enumerator, .n = 1}};
constexpr Step kMemberWithoutName[] = {item(kMenu), menuItems(), {.op = Op::MemberEntry, .id = Id::func1}};
// Covers what the checks accept: an If with OrIf and Else, a Select with a DefaultCase, an If
// inside an action list, and menu entries that name a variable, a menu and a method.
constexpr Step kWellFormed[] = {
    item(kVar), label("x"sv), floatType(), defaultValue(dtm::v(1.0)),
        If(kSel, Cmp::Eq, 1), OrIf(kSel, Cmp::Eq, 2), handling(Read, Write), Else(), handling(Read), EndIf(),
        Select(kSel), Case(1), Case(2), help("a"sv), DefaultCase(), help("b"sv), EndSelect(),
        actionsBegin(Actions::PostEdit), If(kSel, Cmp::Eq, 1), actionEntry(Id::std_Save), EndIf(), actionsEnd(),
    item(kMenu), access(ddAccessTypeOnline), menuItems(), entry(kVar), entry(kMenu), entry(Id::std_Save),
};
// clang-format on

struct BadStream {
    const char* title;
    std::span<const Step> stream;
    Fault fault;
    // The index in the stream where the fault is expected; it can equal the stream's size when the
    // fault is only found at the end.
    std::size_t at;
};

constexpr BadStream kBad[] = {
    {"NoItemFirst", kNoItem, Fault::NoItemFirst, 0},
    {"CommandItem", kCommandItem, Fault::NotVariableOrMenu, 0},
    {"MenuStepOnVariable", kMenuStepOnVariable, Fault::MenuStepInVariable, 1},
    {"VariableStepOnMenu", kVariableStepOnMenu, Fault::VariableStepInMenu, 2},
    {"MenuActionsOnVariable", kMenuActionsOnVariable, Fault::MenuStepInVariable, 1},
    {"OpenIfAtNextItem", kOpenIf, Fault::IfNotClosed, 2},
    {"ElseAlone", kElseAlone, Fault::ElseOutsideIf, 1},
    {"TwoElse", kTwoElse, Fault::SecondElse, 3},
    {"LooseChain", kLooseChain, Fault::ChainNotAfterIf, 2},
    {"StepBeforeCase", kStepBeforeCase, Fault::StepBeforeCase, 2},
    {"CaseInIf", kCaseInIf, Fault::CaseOutsideSelect, 2},
    {"OpenSelectAtEnd", kOpenSelect, Fault::SelectNotClosed, 3},
    {"Untyped", kUntyped, Fault::TypeAttributeFirst, 1},
    {"EntryOutsideList", kEntryOutsideList, Fault::ActionsNotOpen, 1},
    {"EntryNamesVariable", kEntryNamesVariable, Fault::ActionNotMethod, 2},
    {"ReadsMenu", kReadsMenu, Fault::ReadsNoVariable, 1},
    {"ValueReadsMenu", kValueReadsMenu, Fault::ReadsNoVariable, 2},
    {"EnumeratorReadsMenu", kEnumeratorReadsMenu, Fault::ReadsNoVariable, 2},
    {"EntryBeforeList", kEntryBeforeList, Fault::EntryBeforeList, 1},
    {"MemberOfVariable", kMemberOfVariable, Fault::MemberNotCollection, 2},
    {"HelpWithoutText", kHelpWithoutText, Fault::TextNotCarried, 2},
    {"LabelWithValue", kLabelWithValue, Fault::TextNotCarried, 1},
    {"EnumeratorWithoutTexts", kEnumeratorWithoutTexts, Fault::TextNotCarried, 2},
    {"MemberWithoutName", kMemberWithoutName, Fault::TextNotCarried, 2},
};

// constexpr, so static_assert can run the checker over every bad stream at compile time; it only
// says whether all cases matched, not which one failed.
constexpr bool allCaught() {
    for (const BadStream& b : kBad) {
        const StepFault f = stepFault(b.stream);
        if (f.fault != b.fault || f.at != b.at) return false;
    }
    return true;
}
static_assert(allCaught());
// The well-formed stream must pass the checker at compile time.
static_assert(checkSteps(kWellFormed));

// The same table at run time, to name the case that goes wrong.
TEST(StepChecks, EachFaultAtItsStep) {
    for (const BadStream& b : kBad) {
        const StepFault f = stepFault(b.stream);
        EXPECT_EQ(f.fault, b.fault) << b.title;
        EXPECT_EQ(f.at, b.at) << b.title;
    }
    // Checks at run time that the well-formed stream reports no fault.
    EXPECT_EQ(stepFault(kWellFormed).fault, Fault::None);
}

}  // namespace
