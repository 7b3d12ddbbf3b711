#include "frame/helpers.h"

namespace dtm {

OwnedTemporaries::~OwnedTemporaries() {
    delete object_;
    delete next_;
}

void OwnedTemporaries::addObject(CDDPersistent* object) {
    if (object_) {
        auto* node = new OwnedTemporaries;
        node->next_ = next_;
        node->object_ = object_;
        next_ = node;
    }
    object_ = object;
}

CStrPP concatStrings(const CStrPP& left, const CStrPP& right) {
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
