// Objects of a host's own classes, as a hostile host hands them over.
#pragma once

#include <memory>
#include <type_traits>

#include "frame/item_classes.h"

namespace testsupport {

template <class C>
C libraryObject(const CDDDefinition& d) {
    if constexpr (std::is_same_v<C, CDDBlock>)
        return C(d, ddBlockKind0);
    else
        return C(d);
}

// A host's class with parts of two item classes, each on the same definition.
template <class A, class B>
class TwoParts final : public A, public B {
public:
    explicit TwoParts(const CDDDefinition& d) : A(libraryObject<A>(d)), B(libraryObject<B>(d)) {}
};

// An object of TwoParts<class of `handed`, class of `other`> on the definition, as the part of
// class `handed`, which owns the whole (deleted through it); null for two kinds alike.
inline std::unique_ptr<CDDObject> twoPartObject(dtm::ItemKind handed, dtm::ItemKind other, const CDDDefinition& d) {
    return dtm::withClassOf(handed, [&]<class A>(A*) {
        return dtm::withClassOf(other, [&]<class B>(B*) {
            if constexpr (std::is_same_v<A, B>)
                return std::unique_ptr<CDDObject>();  // two parts of one class would be ambiguous
            else
                return std::unique_ptr<CDDObject>(static_cast<A*>(new TwoParts<A, B>(d)));
        });
    });
}

// The part of `object` of the class of `kind`'s items, wherever in the object it lies.
inline const CDDObject& partOf(dtm::ItemKind kind, const CDDObject& object) {
    return *dtm::withClassOf(kind, [&]<class C>(C*) -> const CDDObject* { return dynamic_cast<const C*>(&object); });
}

}  // namespace testsupport
