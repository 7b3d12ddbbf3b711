// Descriptions that must not build. Each FAULT number is compiled on its own and must fail;
// FAULT 0 is the same description without a fault and must build.
#include "items/forms/forms.h"

namespace {

using dtm::Id;
using namespace dtm::forms;

constexpr Member kMembers[] = {{"factor"sv, Id::trans1_calibration_factor, "Factor"sv, ""sv}};
constexpr CollectionRow kCollection{Id::func1, kMembers};
constexpr Id kMethods[] = {Id::std_Save};

// clang-format off
constexpr Step kStream[] = {
    item(Id::Menu_File),
        menuItems(),
#if FAULT == 1  // a misspelt collection member
        member(kCollection, "Factor"sv),
#else
        member(kCollection, "factor"sv),
#endif
#if FAULT == 2  // a variable step on a menu
        floatType(),
#endif
#if FAULT == 9  // a menu entry naming an item a menu cannot list
        entry(Id::read_trans1_st_rev),
#endif
    item(Id::trans1_calibration_factor),
        label("Factor"sv),
#if FAULT == 5  // a type attribute before the type
        defaultValue(dtm::v(1.0)),
#endif
        floatType(),
#if FAULT == 3  // If without EndIf
        If(Id::trans1_status_access, Cmp::Eq, 2), handling(Read, Write),
#else
        If(Id::trans1_status_access, Cmp::Eq, 2), handling(Read, Write), EndIf(),
#endif
#if FAULT == 4  // Case outside a Select
        Case(1),
#endif
#if FAULT == 6  // an action list opened and not closed
        actionsBegin(Actions::PostEdit), actionEntry(Id::std_Save),
#endif
#if FAULT == 7  // an action naming no method
        actions(Actions::PostEdit, std::span<const Id>(&kCollection.id, 1)),
#else
        actions(Actions::PostEdit, kMethods),
#endif
#if FAULT == 8  // a condition reading no variable
        If(Id::Menu_File, Cmp::Eq, 1), EndIf(),
#endif
#if FAULT == 11  // Else without If
        Else(),
#endif
#if FAULT == 13  // a help step without its text
        {.op = Op::Help},
#endif
#if FAULT == 12  // Select without EndSelect
        Select(Id::trans1_status_access), Case(1), label("x"sv),
#endif
};
// clang-format on

#if FAULT == 10  // a method row whose item is a variable: the method engine does not fit it
constexpr MethodRow kRows[] = {{.id = Id::trans1_calibration_factor}};
#else
constexpr MethodRow kRows[] = {{.id = Id::std_Save}};
#endif

}  // namespace

std::size_t boundItems() { return bindSteps(kStream).size() + bindMethods(kRows).size(); }
