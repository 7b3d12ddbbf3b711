// Object-model library: strings, values and the library's codes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The original platform had a 32-bit long; ids, context arguments and masks keep that width.
using DDLong = std::int32_t;

// The library's classes are exported whatever visibility the code that includes this header is
// built with.
#define DDLIB_API __attribute__((visibility("default")))

// Declared by every polymorphic class of the library and defined in the library: as the
// class's first virtual function that is not inline, it places the class's vtable and type
// information, and the code they lead to, in libddlib.so alone, so that an object a module
// made or filled outlives the module. Destructors, copies and moves stay inline.
#define DDLIB_ANCHORED void anchorInLibrary() const override

// Every library object is released through its virtual deleting destructor.
class DDLIB_API CDDPersistent {
public:
    virtual ~CDDPersistent() = default;

private:
    virtual void anchorInLibrary() const;
};

// A byte string; the module's texts are ISO 8859-1. Copies share one buffer until one of them
// changes, so handing a text or a definition on costs no copy of its bytes.
class DDLIB_API CStrPP : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    CStrPP() = default;
    CStrPP(const char* text) : text_(make(text ? std::string_view(text) : std::string_view())) {}
    CStrPP(std::string_view text) : text_(make(text)) {}
    CStrPP(const CStrPP&) = default;
    CStrPP& operator=(const CStrPP&) = default;
    CStrPP(CStrPP&&) = default;
    CStrPP& operator=(CStrPP&&) = default;
    ~CStrPP() override = default;

    const char* ptr() const { return str().c_str(); }
    virtual const char* textPtr() const { return str().c_str(); }
    int Length() const { return static_cast<int>(str().size()); }
    // The first n bytes; a negative n gives the whole text, as a failed FindLast means "no cut".
    CStrPP Left(int n) const;
    // Position of the last occurrence, -1 when there is none.
    int FindLast(const CStrPP& what) const;
    void AddStr(const CStrPP& other) { append(other.str()); }
    void AddStr(const char* text) { append(text ? std::string_view(text) : std::string_view()); }
    virtual void assignString(const CStrPP& other) { text_ = other.text_; }
    virtual void assignText(const char* text) { *this = CStrPP(text); }

    // Byte-wise comparison, 0 when equal; null counts as the empty text.
    static int strCompare(const char* a, const char* b);

    const std::string& str() const { return text_ ? *text_ : empty(); }
    friend bool operator==(const CStrPP& a, const CStrPP& b) { return a.str() == b.str(); }

private:
    using Buffer = std::shared_ptr<const std::string>;
    // Made by the library's code, so that the buffer's control block is the library's too.
    static Buffer make(std::string_view text);
    static const std::string& empty();
    void append(std::string_view more);

    Buffer text_;  // null: the empty text
};

// A value of any kind.
//
// Rules for mixed kinds:
// - Int, Long, Float, Double and Bool are numbers (Bool counts as 0 or 1). Two numbers compare
//   numerically; arithmetic on two integer kinds gives an Int (Long if either side is Long),
//   wrapping in 32 bits; with a Float or Double side it gives a Double.
// - Two strings compare byte-wise; two empty values are equal.
// - Any other pair (empty or string against a number, empty against string) is unequal and
//   neither less nor greater; arithmetic on it gives an empty value.
// - Integer division by zero gives an empty value; floating division follows IEEE.
class DDLIB_API CDDCommonVariant : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    enum class Kind { Empty, Int, Long, Float, Double, Bool, String };

    CDDCommonVariant() = default;
    CDDCommonVariant(int v) : kind_(Kind::Int), i_(v) {}
    CDDCommonVariant(float v) : kind_(Kind::Float), d_(v) {}
    CDDCommonVariant(double v) : kind_(Kind::Double), d_(v) {}
    CDDCommonVariant(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}
    CDDCommonVariant(const char* v) : kind_(Kind::String), s_(v ? v : "") {}
    CDDCommonVariant(const CStrPP& v) : kind_(Kind::String), s_(v.str()) {}
    // A value of the platform's 32-bit long kind.
    static CDDCommonVariant ofLong(DDLong v);
    // An identifier-array value from the address of its first element: holds that element as a
    // long (the value is taken at construction, so the array need not outlive it).
    explicit CDDCommonVariant(const DDLong* first) : kind_(Kind::Long), i_(first ? *first : 0) {}
    CDDCommonVariant(const CDDCommonVariant&) = default;
    CDDCommonVariant& operator=(const CDDCommonVariant&) = default;
    ~CDDCommonVariant() override = default;

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ != Kind::Empty && kind_ != Kind::String; }
    bool isIntegral() const { return kind_ == Kind::Int || kind_ == Kind::Long || kind_ == Kind::Bool; }

    int getInt() const;
    DDLong getLong() const;
    bool getBool() const;
    double getDouble() const;
    float getFloat() const { return static_cast<float>(getDouble()); }
    // The text of a string value; numbers in their usual decimal form; "" for an empty value.
    CStrPP getString() const;
    const char* getCharString() const;

private:
    Kind kind_ = Kind::Empty;
    std::int64_t i_ = 0;
    double d_ = 0.0;
    std::string s_;
    mutable std::string text_;  // backs getCharString
    friend struct VariantOps;
};

DDLIB_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API CDDCommonVariant operator+(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b);

// Library codes.
enum enumDDObjectKind {
    ddObjectKindVariable = 0,
    ddObjectKindCommand = 1,
    ddObjectKindMenu = 2,
    ddObjectKindEditDisplay = 3,
    ddObjectKindMethod = 4,
    ddObjectKindRefresh = 5,
    ddObjectKindUnit = 6,
    ddObjectKindWriteAsOne = 7,
    ddObjectKindArray = 8,
    ddObjectKindCollection = 9,
    ddObjectKindItemArray = 10,
    ddObjectKindConnection = 11,
    ddObjectKindBlock = 12,
    ddObjectKindRecord = 13,
    ddObjectKindVariableList = 15,
    ddObjectKindResponseCodes = 18,
};

enum enumDDVariableType {
    ddVariableTypeFloat = 0,
    ddVariableTypeDouble = 1,
    ddVariableTypeInteger = 2,
    ddVariableTypeUnsigned = 3,
    ddVariableTypeEnumerated = 4,
    ddVariableTypeBitEnumerated = 5,
    ddVariableTypeIndex = 6,
    ddVariableTypeString = 7,
    ddVariableTypeTimeStamp = 18,
};

enum enumDDVariableClassType {
    ddVariableClassTypeService = 2,
    ddVariableClassTypeDynamic = 9,
    ddVariableClassTypeDiagnostic = 10,
    ddVariableClassType11 = 11,
    ddVariableClassTypeLocal = 12,
    ddVariableClassType13 = 13,
    ddVariableClassTypeContained = 14,
    ddVariableClassTypeOutput = 15,
    ddVariableClassType16 = 16,
    ddVariableClassType18 = 18,
};

enum enumDDMethodClass {
    ddMethodClass2 = 2,
    ddMethodClass9 = 9,
    ddMethodClass10 = 10,
    ddMethodClass11 = 11,
    ddMethodClass12 = 12,
    ddMethodClass13 = 13,
    ddMethodClass14 = 14,
    ddMethodClass15 = 15,
    ddMethodClass16 = 16,
    ddMethodClass18 = 18,
};

enum enumDDVariableHandlingType { ddVariableHandlingTypeWrite = 0, ddVariableHandlingTypeRead = 1 };
enum enumDDAccessType { ddAccessTypeOnline = 0, ddAccessTypeOffline = 1 };
enum enumDDBlockKind { ddBlockKind0 = 0 };
enum enumDDCommandOperationType { ddCommandOperationTypeRead = 2, ddCommandOperationTypeWrite = 3 };
enum enumDDDataItemType { ddDataItemTypeConstant = 0, ddDataItemTypeReference = 1 };
enum enumDDMenuItemQualificationType { ddMenuItemQualificationTypeReadOnly = 1, ddMenuItemQualificationType3 = 3 };
