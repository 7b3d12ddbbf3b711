// The diagnostic code table of the actual and the previous condition.
#include <algorithm>

#include "device_fixture.h"

namespace device_test {
namespace {

class ConditionCodes : public DeviceTest {};

std::vector<DDLong> codeValues() {
    std::vector<DDLong> out;
    for (DDLong v = 0; v <= 103; ++v) {
        const bool gap = v == 7 || (v >= 42 && v <= 47) || (v >= 59 && v <= 69) || v == 71 ||
                         (v >= 73 && v <= 77) || (v >= 80 && v <= 95) || v == 100;
        if (!gap) out.push_back(v);
    }
    return out;
}

// The list is built from the range 0 to 103 with the gaps taken out, so the 63 expected values and
// their ascending order come from a single definition.
TEST_F(ConditionCodes, ActualConditionOffersEveryCodeInAscendingOrder) {
    const auto var = variable(Id::phys_actual_error_code);
    EXPECT_EQ(enumValues(*var), codeValues());
    // 0..103 gives 104 values; the gaps remove 1 + 6 + 11 + 1 + 5 + 16 + 1 = 41 of them, which
    // leaves 63.
    EXPECT_EQ(enumValues(*var).size(), 63u);
    // The index stays 0 although the values go up to 103.
    EXPECT_EQ(var->getTypeInfo()->maxEnumIndex(), 0);
    EXPECT_EQ(var->getTypeInfo()->size(), 2);
    // Reading the enumeration table must not call the host at all.
    EXPECT_TRUE(host().transcript.empty());
}

// The previous-condition table must match the actual one row by row, with rows 72, 78 and 79
// dropped, so the two tables cannot drift apart.
TEST_F(ConditionCodes, PreviousConditionIsTheSameTableWithoutThreeCodes) {
    const auto actual = variable(Id::phys_actual_error_code);
    const auto previous = variable(Id::phys_prev_sys_cond);
    std::vector<CDDEnumerator> expected;
    // Value, description and help are kept together in each expected row, so an index i in the
    // loop below pairs whole rows by position.
    for (const CDDEnumerator& e : actual->getTypeInfo()->enumerators().items())
        if (e.getValue() != 72 && e.getValue() != 78 && e.getValue() != 79) expected.push_back(e);
    const auto& rows = previous->getTypeInfo()->enumerators().items();
    // 63 actual rows less the three removed codes gives 60; the loop below indexes expected with
    // the same i, so a wrong count would read past its end.
    ASSERT_EQ(rows.size(), 60u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].getValue());
        EXPECT_EQ(rows[i].getValue(), expected[i].getValue());
        EXPECT_EQ(rows[i].getDescription(), expected[i].getDescription());
        EXPECT_EQ(rows[i].getHelp(), expected[i].getHelp());
    }
    // The variable-level help is shared even though the label differs.
    EXPECT_EQ(previous->help(), actual->help());
    EXPECT_EQ(previous->label()->str(), "Prev.Sys.Cond.  |de|Alt.Syst.Zust.");
}

struct RowCase {
    DDLong value;
    std::string description;
    std::string helpStart;  // "" for an empty help
};

TEST_F(ConditionCodes, RowsKeepTheirOwnTexts) {
    // This single byte is spliced into the German descriptions and help texts wherever the table
    // carries it between words.
    const std::string shy = "\xAD";
    // Rows 4 and 28, and rows 16 and 17, share identical texts; the cases check that each copy
    // still carries the full text.
    const RowCase cases[] = {
        {0, "System Ok  |de|System Ok  |fr|Système Ok  |it|Sistema Ok", ""},
        {4, "E001: ROM / RAM failure  (S)  |de|E001: ROM" + shy + "/RAM" + shy + "Fehler (S)",
         "E001: ROM / RAM failure  (S).\n  System Failure. "},
        {28, "E001: ROM / RAM failure  (S)  |de|E001: ROM" + shy + "/RAM" + shy + "Fehler (S)",
         "E001: ROM / RAM failure  (S).\n  System Failure. "},
        {16, "E379/E380: Oscillation frequency out of range (S)  |de|E379/E380: Oscillation frequency out of range (S)",
         "E379/E380: Oscillation frequency out of range (S).\n  System error. "},
        {17, "E379/E380: Oscillation frequency out of range (S)  |de|E379/E380: Oscillation frequency out of range (S)",
         "E379/E380: Oscillation frequency out of range (S).\n  System error. "},
        // The sensor group's text with the amplifier group's help.
        {48, "E385/E386/E387: El. Dyn. Sensor failure (S)  |de|E385/E386/E387: El. Dyn. Sensor failure (S)",
         "E388/E389/E390: Amplifier failure (S).\n  System error. Amplifier error Remedy: Contact your Varnholt service organisation.  |de|E388/E389/E390: Amplifier failure (S).\n  Systemfehler. Fehler im Messverstärker  Behebung: Kontaktieren Sie Ihre zuständige   Varnholt" + shy + "Serviceorganisation. "},
        {29, "L-VOLT.COMUNIC(COM LOW VOLT)  |de|U-SPG.KOMMUNIK(COM LOW VOLT)  |fr|TENS.BASS.COM(COM LOW VOLT)  |it|V ALTA COM-MOD(COM LOW VOLT)", ""},
        {72, "E501: New amplifier software loaded.  |de|E501: New amplifier software loaded.",
         "E501: New amplifier software loaded.\n  Process error. "},
        {78, "E121: SW. Compatibility, AMP-I/O Modul.  |de|E121: SW. Compatibility, AMP-I/O Modul.",
         "E121: SW. Compatibility, AMP-I/O Modul.\n  System error. "},
        {99, "E601: Positive zero return active (S)  |de|E601: Positive zero return active (S)",
         "E601: Positive zero return active (S).\n  System error Positive"},
        {101, "E692: Simulation Volume flow active (S)  |de|E692: Simulation Volume flow active (S)",
         "E692: Simulation Volume flow active (S).\n  System error. Simulation is active. Remedy: Switch off simulation.  |de|E692: Simulation Volume flow active (S).\n  Systemfehler. Simulation ist aktiv. Behebung: Simulation ausschalten."},
        {103, "E692: Simulation Volume flow active (S)  |de|E692: Simulation Volumenfluss aktiv (S)",
         "E692: Simulation Volume flow active (S).\n  System error. Simulation is active. Remedy: Switch off simulation.  |de|E692: Simulation Volumenfluss aktiv (S).\n  Systemfehler. Simulation ist aktiv. Behebung: Simulation ausschalten."},
    };
    const auto var = variable(Id::phys_actual_error_code);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.value);
        const auto& rows = var->getTypeInfo()->enumerators().items();
        // Rows are looked up by value, not by position, so gaps in the value range do not shift
        // the cases.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const CDDEnumerator& e) { return e.getValue() == c.value; });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->getDescription().str(), c.description);
        // An empty helpStart means the whole help must be empty; otherwise only the help's prefix
        // is compared, because the full texts are long.
        if (c.helpStart.empty())
            EXPECT_EQ(row->getHelp().str(), "");
        else
            EXPECT_EQ(row->getHelp().str().substr(0, c.helpStart.size()), c.helpStart);
    }
}

TEST_F(ConditionCodes, EveryHelpHasAnEnglishAndAGermanPartOrNone) {
    // These 16 rows carry no help at all; every other row must have both an English and a German
    // part.
    const std::vector<DDLong> withoutHelp = {0, 3, 25, 26, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41};
    const auto var = variable(Id::phys_actual_error_code);
    for (const CDDEnumerator& e : var->getTypeInfo()->enumerators().items()) {
        SCOPED_TRACE(e.getValue());
        const std::string h = e.getHelp().str();
        // A row in the list only has to have an empty help; none of the language checks apply to
        // it.
        if (std::find(withoutHelp.begin(), withoutHelp.end(), e.getValue()) != withoutHelp.end()) {
            EXPECT_EQ(h, "");
            continue;
        }
        // Each part opens with the row's code and names the kind of fault; the German part its remedy.
        const auto de = h.find("|de|");
        ASSERT_NE(de, std::string::npos);
        EXPECT_EQ(h.find('|', de + 1), de + 3) << "no further language part";
        // "Remedy:" is searched in the whole help, while "Behebung:" is searched only from the
        // German tag onward.
        EXPECT_NE(h.find("Remedy:"), std::string::npos);
        EXPECT_NE(h.find("Behebung:", de), std::string::npos);
        // Row 48 carries the amplifier group's help, so its German part is searched for "E388";
        // every other row must repeat the first four characters of its own description, such as
        // "E001".
        EXPECT_NE(h.find(e.getValue() == 48 ? "E388" : e.getDescription().str().substr(0, 4), de), std::string::npos);
        // The German part has to name the fault kind on a new line, either as a system fault or as
        // a process fault.
        EXPECT_TRUE(h.find("\n  System", de) != std::string::npos || h.find("\n  Prozess", de) != std::string::npos);
    }
}

TEST_F(ConditionCodes, OverviewHelpListsTheCodesEnglishThenGerman) {
    const std::string help = variable(Id::phys_actual_error_code)->help()->str();
    const std::string start =
              "E001: ROM / RAM failure  (S).\n  System Failure. Error when accessing the program memory (ROM) or the   "
              "random access memory (RAM) of the processor. Remedy: Replace the amplifier board.\n  E011: Amplifier "
              "EEPROM failure (S).\n  System Failure. Measuring amplifier has faulty EEPROM Remedy: Replace the "
              "amplifier board. \n  E012: ";
    // Only a fixed prefix is compared; the full text is checked entry by entry in the tests
    // further down.
    EXPECT_EQ(help.substr(0, start.size()), start);
    const auto de = help.find("|de|");
    ASSERT_NE(de, std::string::npos);
    // No bar follows the tag, so the help has exactly one German part.
    EXPECT_EQ(help.find("|", de + 4), std::string::npos);
    EXPECT_EQ(help.back(), '\n');
    const std::vector<std::string> codes = {
        "E001", "E011", "E012", "E031", "E032", "E041", "E042", "E051", "E111", "E205",
        "E206", "E261", "E379/E380", "E381/E382", "E383/E384", "E385/E386/E387", "E388/E389/E390", "E586",
        "E587", "E588", "E601", "E691", "E692", "E700", "E701", "E702", "E703/E704", "E705", "E731"};
    // There are two passes, one over the English range [0, de) and one over the German range [de,
    // size). Each code plus ':' has to appear in the listed order, because the search resumes one
    // character after the previous match, and every match has to stay before the end of its range.
    for (const auto& [from, to] : {std::pair{std::size_t{0}, de}, std::pair{de, help.size()}}) {
        std::size_t at = from;
        for (const std::string& code : codes) {
            SCOPED_TRACE(code);
            // Appending ':' keeps a combined code such as "E379/E380" from matching through one of
            // its own parts.
            const auto found = help.find(code + ":", at);
            ASSERT_LT(found, to);
            at = found + 1;
        }
    }
    // Codes with a row but no entry.
    for (const char* code : {"E321", "E461", "E463", "E693", "E501", "E121", "E061"})
        EXPECT_EQ(help.find(code), std::string::npos) << code;
    // The German half joins E042 and E051 by two blanks only, after E042's own closing blank.
    EXPECT_NE(help.find("austauschen.   E051: ", de), std::string::npos);
    // The overview's E692 title says "measure" where row 101's description says "Volume".
    EXPECT_NE(help.find("E692: Simulation measure flow active (S)."), std::string::npos);
}

// The English part of the overview's one entry that no row carries.
const std::string kE588 =
    "E588: Noise level too high (P).\n  Process error. Overdriving of the internal analog to digital converter. "
    "A continuation of   the measurement is no longer possible! Causes: - Cavitation - Extreme pressure pulses "
    "- High   gas flow velocity.  Remedy: Change or improve process conditions, e.g. by reducing the flow "
    "velocity.";

// Where an entry of the overview ends: the blanks its row help has after the text stay, less the
// two that stand before "|de|"; the German entries keep theirs whole.
TEST_F(ConditionCodes, OverviewEntriesKeepTheirRowsClosingBlanks) {
    const std::string help = variable(Id::phys_actual_error_code)->help()->str();
    // The total length and the position of the tag are pinned, so any change in the joining blanks
    // or line feeds shows up here first.
    EXPECT_EQ(help.size(), 16311u);
    EXPECT_EQ(help.find("|de|"), 7920u) << "English part";
    const std::string de = help.substr(help.find("|de|"));
    struct Boundary {
        std::string text;
        bool german;
    };
    const Boundary cases[] = {
        {"Remedy: Replace the amplifier board.\n  E011: ", false},                  // row ends in two blanks
        {"Remedy: Replace the amplifier board. \n  E012: ", false},                 // row ends in three
        {"measuring system   without network interruption). \n  E031: ", false},
        {"Plug Kirmel into I/Oboard\n  E032: ", false},
        {"Plug Vontra into I/Oboard \n  E042: ", false},
        {"Remedy: Reduce flow \n  E731: ", false},
        {"carried out at ``zero flow'' only (v = 0 m/s).\n  |de|E001: ", false},    // last entry, row ends in two
        {kE588 + "\n  E601: ", false},                                                 // no row carries E588
        {"Remedy: Switch off simulation \n  E692: Simulation measure flow active (S).\n  System error. "
         "Simulation is active. Remedy: Switch off simulation.\n  E700: ", false},
        {"Behebung: Verstärkerplatine austauschen. \n  E012: ", true},
        {"Behebung: Simulation ausschalten: \n  E692: Simulation measure flow active (S).\n  Systemfehler. "
         "Simulation ist aktiv. Behebung: Simulation ausschalten.\n  E700: ", true},
        {"Behebung: Prozessbedingungen ändern oder verbessern. \n  E588: ", true},
    };
    for (const Boundary& c : cases) {
        SCOPED_TRACE(c.text);
        // Each boundary text must be found, and it has to lie on the expected side of the tag.
        const auto at = help.find(c.text);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(at > help.find("|de|"), c.german);
        // Searching again from at + 1 makes sure the boundary text occurs only once.
        EXPECT_EQ(help.find(c.text, at + 1), std::string::npos) << "once only";
    }
    const std::string end = "dass der Nullpunktabgleich nur bei ``Durchfluss null'' durchgeführt wird (v = 0 m/s). \n";
    // The German half ends in a blank followed by a line feed.
    EXPECT_EQ(de.substr(de.size() - end.size()), end) << "the German part's last entry";
}

// Every entry but E588 repeats the help of a row with its code: the English half is made of them
// alone; the German half holds each German part, in the same order.
TEST_F(ConditionCodes, OverviewEntriesRepeatTheirRowHelps) {
    const std::string help = variable(Id::phys_actual_error_code)->help()->str();
    const auto de = help.find("|de|");
    ASSERT_NE(de, std::string::npos);
    const auto var = variable(Id::phys_actual_error_code);
    // This does a linear search by value and returns an empty string when no row has that value.
    const auto rowHelp = [&](DDLong value) {
        for (const CDDEnumerator& e : var->getTypeInfo()->enumerators().items())
            if (e.getValue() == value) return e.getHelp().str();
        return std::string();
    };
    // Entry, and the row whose help it repeats (0 for E588, which no row carries).
    const std::pair<const char*, DDLong> entries[] = {
        {"E001", 4}, {"E011", 5}, {"E012", 8}, {"E031", 9}, {"E032", 10}, {"E041", 11}, {"E042", 12},
        {"E051", 35}, {"E111", 13}, {"E205", 15}, {"E206", 14}, {"E261", 24}, {"E379/E380", 16},
        {"E381/E382", 18}, {"E383/E384", 20}, {"E385/E386/E387", 22}, {"E388/E389/E390", 49}, {"E586", 52},
        {"E587", 2}, {"E588", 0}, {"E601", 99}, {"E691", 1}, {"E692", 101}, {"E700", 96}, {"E701", 54},
        {"E702", 55}, {"E703/E704", 56}, {"E705", 53}, {"E731", 70}};
    std::string english;
    // The first German entry must start directly after the four characters of "|de|".
    std::size_t germanAt = de + 4;  // where the next German entry must start
    bool afterE588 = false;         // E588's German part lies between, not checked here
    for (const auto& [code, row] : entries) {
        SCOPED_TRACE(code);
        if (row == 0) {
            // E588 has no row, so its fixed English text is appended with the same "\n  " joint as
            // every other entry.
            english += kE588 + "\n  ";
            afterE588 = true;
            continue;
        }
        std::string h = rowHelp(row);
        const std::string rowTitle = "E692: Simulation Volume flow active (S).";
        // The rewrite happens only for row 101 and replaces every copy of the title in both
        // halves. The search restarts at the replaced spot, and that is safe because the new title
        // does not contain the old one.
        for (auto at = h.find(rowTitle); row == 101 && at != std::string::npos; at = h.find(rowTitle, at))
            h.replace(at, rowTitle.size(), "E692: Simulation measure flow active (S).");
        const auto split = h.find("|de|");
        ASSERT_NE(split, std::string::npos);
        const std::string en = h.substr(0, split);
        // Each row's English part ends in two blanks before "|de|"; those two blanks are dropped
        // and replaced by the line feed and indent that the overview uses between entries.
        ASSERT_EQ(en.substr(en.size() - 2), "  ") << "blanks before the German tag";
        english += en.substr(0, en.size() - 2) + "\n  ";
        const std::string german = h.substr(split + 4);
        // German parts are searched forward from the end of the previous match, so each one must
        // come after the one before it.
        const auto at = help.find(german, germanAt);
        ASSERT_NE(at, std::string::npos);
        // The separator is empty before the first German entry, two blanks before E051 (joined to
        // E042 without a line feed), and "\n  " otherwise.
        const std::string separator = germanAt == de + 4 ? "" : std::string(code) == "E051" ? "  " : "\n  ";
        // Right after E588 the gap holds E588's German text instead of a separator, so that gap is
        // not compared.
        if (!afterE588) {
            EXPECT_EQ(help.substr(germanAt, at - germanAt), separator);
        }
        afterE588 = false;
        germanAt = at + german.size();
    }
    // The whole English half must be exactly the concatenation built in the loop, with E588
    // included.
    EXPECT_EQ(help.substr(0, de), english);
    EXPECT_EQ(help.substr(germanAt), "\n") << "nothing after the last entry but its line feed";
}

}  // namespace
}  // namespace device_test
