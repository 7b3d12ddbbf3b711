// Which class of the object-model library each kind's objects are.
#pragma once

#include "catalogue/items.h"
#include "dd/objects.h"

namespace dtm {

// The part as class C where C contains this very part, else null: a host's object may hold parts
// of several classes, and a cast that finds C elsewhere in it must not count.
template <class C, class Part>
C* ownPartAs(Part* part) {
    C* found = dynamic_cast<C*>(part);
    return found && static_cast<Part*>(found) == part ? found : nullptr;
}

// Calls f with a null pointer of the class of the kind's items; for no kind, answers what a
// value-initialised answer of f is (false, null). The one place that says which class each
// kind's objects are.
template <class F>
auto withClassOf(ItemKind kind, F&& f) {
    switch (kind) {
    case ItemKind::Block: return f(static_cast<CDDBlock*>(nullptr));
    case ItemKind::Variable: return f(static_cast<CDDVariable*>(nullptr));
    case ItemKind::Command: return f(static_cast<CDDCommand*>(nullptr));
    case ItemKind::Menu: return f(static_cast<CDDMenu*>(nullptr));
    case ItemKind::Method: return f(static_cast<CDDMethod*>(nullptr));
    case ItemKind::Collection: return f(static_cast<CDDCollection*>(nullptr));
    case ItemKind::Unit: return f(static_cast<CDDUnit*>(nullptr));
    case ItemKind::Refresh: return f(static_cast<CDDRefresh*>(nullptr));
    case ItemKind::None: break;
    }
    return decltype(f(static_cast<CDDVariable*>(nullptr))){};
}

}  // namespace dtm
