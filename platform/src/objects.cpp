#include "dd/objects.h"

const CDDNamedVariant* CDDNamedVariantList::getNext(const CDDNamedVariant* v) const {
    if (!v || items_.empty() || v < &items_.front() || v >= &items_.back()) return nullptr;
    return v + 1;
}

void CDDClassBits::putBit(int bit, bool on) {
    if (bit < 0 || bit >= 32) return;
    const std::uint32_t m = 1u << bit;
    bits_ = on ? (bits_ | m) : (bits_ & ~m);
}

CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    for (auto& m : items_)
        if (m.getName() == name) return &m;
    return nullptr;
}

CDDMemberSet* CDDCollection::getMemberSet() {
    if (!members_) members_.reset(new CDDMemberSet);
    return members_.get();
}
