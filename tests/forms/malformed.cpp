// Descriptions that must not build. Each FAULT number is compiled on its own and must fail;
// FAULT 0 is the same description without a fault and must build.
#include "items/forms/forms.h"

namespace {

using dtm::Id;
using namespace dtm::forms;

constexpr Member kMembers[] = {{"factor"sv, Id::trans1_calibration_factor, "Factor"sv, ""sv}};
constexpr CollectionRow kCollection{Id::func1, kMembers};

#if FAULT == 1  // a misspelt collection member
constexpr Step kMenu[] = {item(Id::Menu_File), menuItems(), member(kCollection, "Factor"sv)};
#else
constexpr Step kMenu[] = {item(Id::Menu_File), menuItems(), member(kCollection, "factor"sv)};
#endif

}  // namespace

static_assert(std::size(kMenu) > 0);

