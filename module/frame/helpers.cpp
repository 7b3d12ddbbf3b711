/*
 * Implements the store that owns host objects, string joining, and the helpers that clear class
 * bits and handling rights.
 */
#include "frame/helpers.h"

namespace dtm {

OwnedTemporaries::~OwnedTemporaries() {
    // The vector holds the newest objects, so it is emptied back to front first, then the stack
    // array from its last slot.
    for (auto it = more_.rbegin(); it != more_.rend(); ++it) delete *it;
    while (count_ > 0) delete first_[--count_];
}

void OwnedTemporaries::addObject(CDDPersistent* object) {
    // Null is ignored, so add can wrap a host call that answers nothing.
    if (!object) return;
    if (count_ < kOnStack) {
        first_[count_++] = object;
        return;
    }
    try {
        more_.push_back(object);
    } catch (...) {
        delete object;  // not kept, so not to be lost
        throw;
    }
}

CStrPP concatStrings(const CStrPP& left, const CStrPP& right) {
    // Each overload copies the left text and appends the right, and leaves both arguments
    // unchanged.
    CStrPP joined(left);
    joined.AddStr(right);
    return joined;
}

CStrPP concatStrings(const CStrPP& left, const char* right) {
    CStrPP joined(left);
    joined.AddStr(right);
    return joined;
}

CStrPP concatStrings(const char* left, const CStrPP& right) {
    CStrPP joined(left);
    joined.AddStr(right);
    return joined;
}

namespace {
// The class bits the module's items use, in the order they are cleared.
constexpr int kResetBits[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};
}  // namespace

void resetVariableClass(CDDVariableClass* cls) {
    // Each bit number is cast to the library's class enum and cleared in list order.
    for (int bit : kResetBits) cls->putClassInfo(static_cast<enumDDVariableClassType>(bit), false);
}

void resetHandling(CDDVariable* variable) {
    variable->putHandling(ddVariableHandlingTypeWrite, false);
    variable->putHandling(ddVariableHandlingTypeRead, false);
}

void resetMethodClass(CDDMethodClass* cls) {
    for (int bit : kResetBits) cls->putClassInfo(static_cast<enumDDMethodClass>(bit), false);
}

}  // namespace dtm
