// Helpers every item function uses.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "dd/objects.h"

namespace dtm {

// Owns the objects a callback, rule or method body receives from the host until the
// function ends, and deletes them newest first. The first few are kept on the caller's stack,
// so that most requests allocate nothing to keep them.
class OwnedTemporaries {
public:
    OwnedTemporaries() = default;
    OwnedTemporaries(const OwnedTemporaries&) = delete;
    OwnedTemporaries& operator=(const OwnedTemporaries&) = delete;
    ~OwnedTemporaries();

    // Takes ownership and hands the pointer back, so a call can wrap the expression.
    template <class T>
    T* add(T* object) {
        addObject(object);
        return object;
    }

private:
    void addObject(CDDPersistent* object);
    static constexpr std::size_t kOnStack = 8;
    std::array<CDDPersistent*, kOnStack> first_{};
    std::size_t count_ = 0;            // in first_
    std::vector<CDDPersistent*> more_;  // after the first kOnStack
};

CStrPP concatStrings(const CStrPP& left, const CStrPP& right);
CStrPP concatStrings(const CStrPP& left, const char* right);
CStrPP concatStrings(const char* left, const CStrPP& right);

// Clear the bits and rights an item callback sets, before it sets its own.
void resetVariableClass(CDDVariableClass* cls);
void resetHandling(CDDVariable* variable);
void resetMethodClass(CDDMethodClass* cls);

}  // namespace dtm
