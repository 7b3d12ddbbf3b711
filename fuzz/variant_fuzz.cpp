// CDDCommonVariant's operators on any pair of values: comparisons stay consistent with each
// other, and arithmetic gives a value of the documented kind.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "dd/basics.h"

namespace {

using V = CDDCommonVariant;
using K = V::Kind;

V makeValue(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 8)) {
    case 0: return V();
    case 1: return V(in.ConsumeIntegral<int>());
    case 2: return V::ofLong(in.ConsumeIntegral<DDLong>());
    case 3: return V(in.ConsumeFloatingPoint<float>());
    case 4: return V(in.ConsumeFloatingPoint<double>());
    case 5: return V(in.ConsumeBool());
    case 6: return V(CStrPP(in.ConsumeRandomLengthString(32)));
    case 7: {
        const DDLong element = in.ConsumeIntegral<DDLong>();
        return V(&element);
    }
    default: return V(static_cast<const char*>(nullptr));
    }
}

void check(bool ok) {
    if (!ok) std::abort();
}

bool isKnownKind(K k) { return k >= K::Empty && k <= K::String; }

void exercise(const V& v) {
    check(isKnownKind(v.kind()));
    (void)v.getInt();
    (void)v.getLong();
    (void)v.getBool();
    (void)v.getFloat();
    (void)v.getDouble();
    const std::string text = v.getString().str();
    // The C string ends at the first zero byte a string value may hold.
    check(text.substr(0, text.find('\0')) == v.getCharString());
    if (v.kind() == K::String || v.isEmpty()) return;
    check(!text.empty());
}

// Arithmetic on two numbers gives a number (integral on two integral sides); on anything else
// an empty value.
void checkArithmetic(const V& a, const V& b, const V& r, bool division) {
    exercise(r);
    if (!a.isNumber() || !b.isNumber()) {
        check(r.isEmpty());
        return;
    }
    if (a.isIntegral() && b.isIntegral()) {
        if (division && b.getLong() == 0) {
            check(r.isEmpty());
            return;
        }
        const bool anyLong = a.kind() == K::Long || b.kind() == K::Long;
        check(r.kind() == (anyLong ? K::Long : K::Int));
        return;
    }
    check(r.kind() == K::Double);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const V a = makeValue(in), b = makeValue(in);
    exercise(a);
    exercise(b);

    const bool eq = a == b, ne = a != b, lt = a < b, gt = a > b;
    check(eq != ne);
    check(!(lt && gt) && !(eq && (lt || gt)));
    check((b == a) == eq && (b < a) == gt && (b > a) == lt);
    // A copy equals its original unless the value compares with nothing (NaN).
    const V copy = a;
    check((copy == a) == (a == a));

    checkArithmetic(a, b, a + b, false);
    checkArithmetic(a, b, a - b, false);
    checkArithmetic(a, b, a * b, false);
    checkArithmetic(a, b, a / b, true);
    return 0;
}
