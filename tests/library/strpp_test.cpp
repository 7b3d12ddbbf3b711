// CStrPP: the few operations the frame builds paths, keys and reports with, and the
// module's texts as ISO 8859-1 bytes.
#include <gtest/gtest.h>

#include <string>

#include "dd/basics.h"

namespace {

TEST(StrPP, LeftCutsOrKeepsTheWholeText) {
    struct Case {
        int n;
        const char* expected;
    };
    const Case cases[] = {{0, ""}, {2, "ab"}, {3, "abc"}, {10, "abc"}, {-1, "abc"}};
    for (const Case& c : cases) EXPECT_EQ(CStrPP("abc").Left(c.n).str(), c.expected) << c.n;
}

TEST(StrPP, FindLastGivesTheLastPosition) {
    struct Case {
        const char* text;
        const char* what;
        int expected;
    };
    const Case cases[] = {
        {"a.b.c", ".", 3},
        {"/opt/dir.d/module.so", ".", 17},
        {"abcabc", "bc", 4},
        {"abc", ".", -1},
        {"", ".", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(CStrPP(c.text).FindLast(CStrPP(c.what)), c.expected) << c.text;
}

// The base path is the text before the last "."; without one nothing is cut.
TEST(StrPP, LeftOfFindLastStripsTheExtension) {
    for (const auto& [path, base] : {std::pair{"/a.b/module.so", "/a.b/module"}, std::pair{"/a/module", "/a/module"}}) {
        const CStrPP p(path);
        EXPECT_EQ(p.Left(p.FindLast(CStrPP("."))).str(), base);
    }
}

TEST(StrPP, AddStrAppendsAndCopiesStayApart) {
    CStrPP text("ab");
    const CStrPP copy(text);
    text.AddStr(CStrPP("cd"));
    text.AddStr("ef");
    text.AddStr(static_cast<const char*>(nullptr));
    EXPECT_EQ(text.str(), "abcdef");
    EXPECT_EQ(text.Length(), 6);
    EXPECT_EQ(copy.str(), "ab");
    EXPECT_STREQ(text.ptr(), "abcdef");
    EXPECT_STREQ(text.textPtr(), "abcdef");
}

// Copies share their bytes until one changes: a change never shows in another copy.
TEST(StrPP, ChangesStayInTheChangedCopy) {
    CStrPP text("a text longer than a short one");
    CStrPP copy(text);
    CStrPP assigned;
    assigned.assignString(text);
    text.assignText("new");
    copy.AddStr(copy);
    EXPECT_EQ(text.str(), "new");
    EXPECT_EQ(copy.str(), "a text longer than a short onea text longer than a short one");
    EXPECT_EQ(assigned.str(), "a text longer than a short one");
    EXPECT_TRUE(assigned == CStrPP("a text longer than a short one"));

    const CStrPP none;
    CStrPP grown(none);
    grown.AddStr("x");
    EXPECT_STREQ(none.ptr(), "");
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(grown.str(), "x");
}

TEST(StrPP, AssignReplacesTheContent) {
    CStrPP text("old");
    text.assignText("new");
    EXPECT_EQ(text.str(), "new");
    text.assignString(CStrPP("other"));
    EXPECT_EQ(text.str(), "other");
    text.assignText(nullptr);
    EXPECT_EQ(text.str(), "");
}

TEST(StrPP, StrCompareIsByteWiseWithNullAsEmpty) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"abc", "abc", 0}, {"abc", "abd", -1}, {"b", "a", 1},   {"a", "ab", -1},
        {nullptr, "", 0},  {"", nullptr, 0},   {nullptr, "a", -1},
        {"ü", "z", 1},  // 0xFC after every ASCII byte
        {"A", "a", -1},  // case counts
    };
    for (const Case& c : cases) {
        const int r = CStrPP::strCompare(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << (c.a ? c.a : "null") << " vs " << (c.b ? c.b : "null");
    }
}

// Sources are UTF-8; the module's build turns each accented letter into its one ISO 8859-1 byte.
TEST(StrPP, AccentedTextIsIso88591ByteForByte) {
    const CStrPP label("Kalibrierfaktor für Dämpfung");
    const std::string expected = std::string("Kalibrierfaktor f") + '\xFC' + "r D" + '\xE4' + "mpfung";
    EXPECT_EQ(label.Length(), 28);
    EXPECT_EQ(label.str(), expected);
    EXPECT_EQ(static_cast<unsigned char>(label.ptr()[17]), 0xFCu);
    EXPECT_EQ(static_cast<unsigned char>(label.ptr()[21]), 0xE4u);
    EXPECT_EQ(CDDCommonVariant(label).getString().str(), expected);
}

}  // namespace
