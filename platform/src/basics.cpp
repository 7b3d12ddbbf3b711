/*
 * Implements CStrPP text handling and the conversions, comparisons and arithmetic of
 * CDDCommonVariant. CStrPP keeps its text in a shared buffer of constant text, or none for empty
 * text, so copies share storage and a change installs a new buffer. The variant getters convert
 * between kinds, and VariantOps reads the variant's fields directly to compare and compute. A pair
 * that cannot compare reports 2, and a pair that cannot compute gives an empty variant.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "dd/basics.h"

// The vtables and type information of the classes here are emitted here, and only here.
void CDDPersistent::anchorInLibrary() const {}
void CStrPP::anchorInLibrary() const {}
void CDDCommonVariant::anchorInLibrary() const {}

// An empty view gives a null buffer, so empty texts allocate nothing.
CStrPP::Buffer CStrPP::make(std::string_view text) {
    return text.empty() ? nullptr : std::make_shared<const std::string>(text);
}

// The union's destructor does not destroy its member, which is what keeps the text alive through
// exit.
const std::string& CStrPP::empty() {
    // Never destroyed: a host thread may still read an empty text while the process exits.
    static const union Never {
        Never() : text() {}
        ~Never() {}
        std::string text;
    } none;
    return none.text;
}

// For example, appending "c" to "ab" installs a new "abc" buffer, while copies keep the old "ab".
void CStrPP::append(std::string_view more) {
    if (more.empty()) return;
    // Never in place: other copies may share the buffer.
    auto joined = std::make_shared<std::string>();
    joined->reserve(str().size() + more.size());
    joined->append(str()).append(more);
    text_ = std::move(joined);
}

// A negative n, or an n at least the length, returns the whole text: "abc".Left(2) is "ab", but
// Left(5) and Left(-1) are "abc".
CStrPP CStrPP::Left(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= str().size()) return *this;
    return CStrPP(std::string_view(str()).substr(0, static_cast<std::size_t>(n)));
}

// Searching for an empty text gives the length, since rfind matches it at the end: "abc" gives 3.
int CStrPP::FindLast(const CStrPP& what) const {
    const auto pos = str().rfind(what.str());
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

// A null pointer compares as an empty text.
int CStrPP::strCompare(const char* a, const char* b) {
    return std::strcmp(a ? a : "", b ? b : "");
}

CDDCommonVariant CDDCommonVariant::ofLong(DDLong v) {
    CDDCommonVariant r;
    r.kind_ = Kind::Long;
    r.i_ = v;
    return r;
}

int CDDCommonVariant::getInt() const { return static_cast<int>(getLong()); }

// Floating values truncate toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN and values out of
// range, such as 3e9, give 0 because the negated range test catches them.
DDLong CDDCommonVariant::getLong() const {
    switch (kind_) {
    case Kind::Int:
    case Kind::Long:
    case Kind::Bool:
        return static_cast<DDLong>(i_);
    case Kind::Float:
    case Kind::Double:
        // Out-of-range doubles would be undefined in a plain cast.
        if (!(d_ > -2147483649.0 && d_ < 2147483648.0)) return 0;
        return static_cast<DDLong>(d_);
    default:
        return 0;
    }
}

// A string is true whenever it is non-empty, so "0" is true.
bool CDDCommonVariant::getBool() const {
    if (kind_ == Kind::Float || kind_ == Kind::Double) return d_ != 0.0;
    if (kind_ == Kind::String) return !s_.empty();
    return i_ != 0;
}

double CDDCommonVariant::getDouble() const {
    if (kind_ == Kind::Float || kind_ == Kind::Double) return d_;
    if (isIntegral()) return static_cast<double>(i_);
    return 0.0;
}

// Floating values print with %g, so 1234567.0 becomes "1.23457e+06".
CStrPP CDDCommonVariant::getString() const {
    char buf[64];
    switch (kind_) {
    case Kind::String:
        return CStrPP(s_);
    case Kind::Int:
    case Kind::Long:
    case Kind::Bool:
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(i_));
        return CStrPP(buf);
    case Kind::Float:
    case Kind::Double:
        std::snprintf(buf, sizeof buf, "%g", d_);
        return CStrPP(buf);
    default:
        return CStrPP();
    }
}

// The pointer stays valid only until the next call on the same object, which overwrites text_.
const char* CDDCommonVariant::getCharString() const {
    text_ = getString().str();
    return text_.c_str();
}

struct VariantOps {
    using V = CDDCommonVariant;
    using K = V::Kind;

    static bool floating(const V& v) { return v.kind_ == K::Float || v.kind_ == K::Double; }

    // -1, 0, 1, or 2 when the pair does not compare.
    static int compare(const V& a, const V& b) {
        if (a.kind_ == K::Empty && b.kind_ == K::Empty) return 0;
        if (a.kind_ == K::String && b.kind_ == K::String) {
            const int c = a.s_.compare(b.s_);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        if (!a.isNumber() || !b.isNumber()) return 2;
        if (floating(a) || floating(b)) {
            const double x = a.getDouble(), y = b.getDouble();
            if (x < y) return -1;
            if (x > y) return 1;
            return x == y ? 0 : 2;  // NaN compares with nothing
        }
        return a.i_ < b.i_ ? -1 : (a.i_ > b.i_ ? 1 : 0);
    }

    template <class IntOp, class FloatOp>
    static V arith(const V& a, const V& b, IntOp iop, FloatOp fop) {
        if (!a.isNumber() || !b.isNumber()) return V();
        if (floating(a) || floating(b)) return V(fop(a.getDouble(), b.getDouble()));
        const auto r = iop(a.i_, b.i_);
        if (!r) return V();
        // Wrap to 32 bits without overflow in signed arithmetic.
        const auto wrapped = static_cast<DDLong>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*r)));
        return (a.kind_ == K::Long || b.kind_ == K::Long) ? V::ofLong(wrapped) : V(static_cast<int>(wrapped));
    }
};

using Opt = std::optional<std::int64_t>;

// A pair reporting 2 is unequal under != and neither less nor greater, so a NaN is != itself.
bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b) { return VariantOps::compare(a, b) == 0; }
bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) { return VariantOps::compare(a, b) != 0; }
bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b) { return VariantOps::compare(a, b) == -1; }
bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b) { return VariantOps::compare(a, b) == 1; }

CDDCommonVariant operator+(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return VariantOps::arith(a, b, [](std::int64_t x, std::int64_t y) -> Opt { return x + y; },
                             [](double x, double y) { return x + y; });
}
CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return VariantOps::arith(a, b, [](std::int64_t x, std::int64_t y) -> Opt { return x - y; },
                             [](double x, double y) { return x - y; });
}
CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    // Operands are 32-bit, so the 64-bit product cannot overflow.
    return VariantOps::arith(a, b, [](std::int64_t x, std::int64_t y) -> Opt { return x * y; },
                             [](double x, double y) { return x * y; });
}
// Integer division truncates toward zero, so 7 / -2 is -3, and a zero divisor gives an empty
// variant. Dividing -2147483648 by -1 gives 2147483648 in 64 bits, which wraps back to
// -2147483648. Floating division by zero follows IEEE, giving infinity or NaN.
CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return VariantOps::arith(a, b, [](std::int64_t x, std::int64_t y) -> Opt { return y == 0 ? Opt() : Opt(x / y); },
                             [](double x, double y) { return x / y; });
}
