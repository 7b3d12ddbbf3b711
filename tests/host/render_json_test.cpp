// What the tool shows of library objects: kinds of values kept, texts converted, every
// attribute named after its operation.
#include "render_json.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host_objects.h"
#include "test_names.h"
#include "text_view.h"
#include "texts.h"

namespace {

using dtmhost::Json;
using dtmhost::Lang;

// ---- values ----

struct ValueCase {
    // Used by PrintTo and testsupport::caseName for test names and failure messages.
    const char* name;
    CDDCommonVariant value;
    const char* json;
};

// Makes gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ValueJson : public testing::TestWithParam<ValueCase> {};

// Compares the exact dumped text. Integers stay integers, whole floats keep ".0", and 0.1f prints
// as "0.1" rather than the longer digits of its widening to double. The Latin-1 string comes out
// as the UTF-8 JSON string in the expectation.
TEST_P(ValueJson, KeepsTheKind) { EXPECT_EQ(dtmhost::valueJson(GetParam().value).dump(), GetParam().json); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ValueJson, testing::Values(
    ValueCase{"Empty", CDDCommonVariant(), "null"},
    ValueCase{"Int", CDDCommonVariant(-7), "-7"},
    ValueCase{"Long", CDDCommonVariant::ofLong(2147483647), "2147483647"},
    ValueCase{"WholeFloat", CDDCommonVariant(1.0f), "1.0"},
    ValueCase{"FloatShowsItsOwnDigits", CDDCommonVariant(0.1f), "0.1"},
    ValueCase{"WholeDouble", CDDCommonVariant(1.0), "1.0"},
    ValueCase{"LargeDouble", CDDCommonVariant(1e21), "1e+21"},
    ValueCase{"Bool", CDDCommonVariant(true), "true"},
    ValueCase{"Latin1String", CDDCommonVariant("Gr\xFC\xDF" "e"), "\"Grüße\""}),
    testsupport::caseName);
// clang-format on

// ---- texts ----

struct LanguageCase {
    // Text with language parts. The first part is untagged; every further part starts with a tag
    // such as |de|.
    const char* name;
    const char* text;
    Lang lang;
    const char* part;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class LanguagePart : public testing::TestWithParam<LanguageCase> {};

// Per the cases: a missing language falls back to the English part; a leading |en| tag is
// accepted; untagged text is returned whole; tabs and line feeds are kept while trailing spaces
// go; the last part runs to the end; an unknown tag stays part of the text.
TEST_P(LanguagePart, PicksThePartOfTheLanguage) {
    EXPECT_EQ(dtmhost::languagePart(GetParam().text, GetParam().lang), GetParam().part);
}

// Spaces before each tag are not part of the text before it, so "Calibration factor  " yields
// "Calibration factor". Spanish is tagged sp here and es in the next case; both are asked for with
// Lang::Es.
constexpr const char* kLabel = "Calibration factor  |de|Kalibrierfaktor  |fr|Facteur  |it|Fattore  |sp|Factor";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LanguagePart, testing::Values(
    LanguageCase{"English", kLabel, Lang::En, "Calibration factor"},
    LanguageCase{"German", kLabel, Lang::De, "Kalibrierfaktor"},
    LanguageCase{"French", kLabel, Lang::Fr, "Facteur"},
    LanguageCase{"Italian", kLabel, Lang::It, "Fattore"},
    LanguageCase{"SpanishTaggedSp", kLabel, Lang::Es, "Factor"},
    LanguageCase{"SpanishTaggedEs", "On|es|Encendido", Lang::Es, "Encendido"},
    LanguageCase{"MissingPartFallsBackToEnglish", "Flow  |de|Durchfluss", Lang::It, "Flow"},
    LanguageCase{"EnglishTagged", "|en|Save|de|Speichern", Lang::En, "Save"},
    LanguageCase{"Untagged", "Flow (Mass)", Lang::De, "Flow (Mass)"},
    LanguageCase{"EmptyText", "", Lang::Fr, ""},
    LanguageCase{"LineFeedsAndTabsStay", "&Save \tCtrl+S\nnow  |de|&Speichern", Lang::En, "&Save \tCtrl+S\nnow"},
    LanguageCase{"LastPartToTheEnd", "A|de|B  |fr|C c ", Lang::Fr, "C c"},
    LanguageCase{"UnknownTagIsText", "a |nl| b|de|c", Lang::En, "a |nl| b"}),
    testsupport::caseName);
// clang-format on

TEST(Texts, Utf8ToLatin1TakesOnlyWhatOneByteHolds) {
    // Two-byte sequences become the single byte they encode. Anything above one byte, a cut-short
    // sequence, or a lone byte that is not valid UTF-8 gives nullopt rather than a partial result.
    EXPECT_EQ(dtmhost::utf8ToLatin1("Gr\xC3\xBC\xC3\x9F" "e"), std::optional<std::string>("Gr\xFC\xDF" "e"));
    EXPECT_EQ(dtmhost::utf8ToLatin1("\xC2\xB0"), std::optional<std::string>("\xB0"));
    EXPECT_EQ(dtmhost::utf8ToLatin1("\xE2\x82\xAC"), std::nullopt);  // the euro sign
    EXPECT_EQ(dtmhost::utf8ToLatin1("\xC3"), std::nullopt);          // cut short
    EXPECT_EQ(dtmhost::utf8ToLatin1("\xFC"), std::nullopt);          // Latin-1 given as UTF-8
    // The reverse always succeeds: bytes below 0x80 stay as they are, and each higher byte becomes
    // two.
    EXPECT_EQ(dtmhost::latin1ToUtf8("N\xB0 \xE4\xAD"), "N\xC2\xB0 \xC3\xA4\xC2\xAD");
}

// ---- items ----

CDDDefinition def(DDLong id, const char* name, enumDDObjectKind kind) { return CDDDefinition(id, CStrPP(name), kind); }

// A fully calculated float variable with every attribute set, so that each one appears under its
// own key in the expected JSON. The label carries a Latin-1 byte, which the output converts to
// UTF-8.
CDDVariable calibrationFactor() {
    CDDVariable v(def(134, "trans1_calibration_factor", ddObjectKindVariable));
    v.putLabel(CStrPP("Calibration factor  |de|Kalibrierfaktor  |fr|Facteur d'\xE9talonnage"));
    v.putHelp(CStrPP(""));
    // The class shows as a list of numbers, here [14].
    v.getClass()->putClassInfo(ddVariableClassTypeContained, true);
    auto* type = new CDDType(ddVariableTypeFloat);
    type->putScalingFactor(1.0);
    type->putDisplayFormat(CStrPP("%G"));
    type->putEditFormat(CStrPP("%G"));
    type->putMaxRangeNo(0);
    type->putMinValues(0, CDDCommonVariant(0.1));
    type->putMaxValues(0, CDDCommonVariant(9.9));
    type->putDefaultValue(CDDCommonVariant(1));
    v.setTypeInfo(type);
    v.putHandling(ddVariableHandlingTypeRead, true);
    // Only handlings set to true are listed, so the output has "read" alone.
    v.putHandling(ddVariableHandlingTypeWrite, false);
    auto* post = new CDDDefinitionList;
    post->Add(def(92, "method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive", ddObjectKindMethod));
    v.setPostEditActions(post);
    // A Latin-1 byte, shown as UTF-8 in the output.
    v.putConstantUnit(CStrPP("\xB5s"));
    v.putAttributesAvailable(true);
    return v;
}

// valid and dependentRelations are not held by the object: they come from the facts passed in, and
// dependent relations are shown by name.
TEST(ItemJson, VariableShowsEveryAttributeItHolds) {
    const std::vector<CDDDefinition> relations = {def(19, "UnitRelation", ddObjectKindUnit)};
    dtmhost::ItemFacts facts;
    facts.valid = false;
    facts.dependentRelations = &relations;
    EXPECT_EQ(dtmhost::itemJson(calibrationFactor(), facts), Json::parse(R"({
        "id": 134, "name": "trans1_calibration_factor", "kind": "variable", "calculated": true, "valid": false,
        "label": "Calibration factor  |de|Kalibrierfaktor  |fr|Facteur d'étalonnage", "help": "",
        "class": [14],
        "type": {"code": 0, "scalingFactor": 1.0, "displayFormat": "%G", "editFormat": "%G", "maxRangeNo": 0,
                 "min": 0.1, "max": 9.9, "default": 1},
        "handling": ["read"],
        "actions": {"postEdit": ["method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive"]},
        "constantUnit": "µs",
        "dependentRelations": ["UnitRelation"]})"));
}

// A variable never filled: unset texts, type, handling, actions and unit are left out, and so is
// valid because no facts were given. calculated is false, and dependentRelations is still an empty
// array.
TEST(ItemJson, NeverSetTextsAndListsAreAbsent) {
    CDDVariable v(def(3, "__TRV__software_rev", ddObjectKindVariable));
    const Json j = dtmhost::itemJson(v);
    for (const char* key : {"label", "help", "type", "handling", "actions", "constantUnit", "valid"})
        EXPECT_FALSE(j.contains(key)) << key;
    EXPECT_EQ(j["calculated"], false);
    EXPECT_EQ(j["dependentRelations"], Json::array());
}

// Each kind of entry shows value, description (tagged text kept as stored) and help "" when unset.
// The bit value 0x8000 appears as decimal 32768, and the dedicated value as 2.5.
TEST(ItemJson, EnumeratorsBitEnumeratorsAndDedicatedValues) {
    CDDVariable v(def(40, "trans1_flow_direction", ddObjectKindVariable));
    auto* type = new CDDType(ddVariableTypeEnumerated);
    type->putMaxEnumIndex(1);
    CDDEnumerator e;
    e.putValue(1);
    e.putDescription(CStrPP("forward  |de|vorw\xE4rts"));
    type->getEnumeratorSet()->Add(e);
    CDDBitEnumerator b(0x8000);
    b.putDescription(CStrPP("Alarm"));
    type->getBitEnumeratorSet()->Add(b);
    CDDDedicatedValue d(CDDCommonVariant(2.5f));
    d.putDescription(CStrPP("half"));
    type->getDedicatedValues()->Add(d);
    v.setTypeInfo(type);
    const Json t = dtmhost::itemJson(v)["type"];
    EXPECT_EQ(t["enumerators"], Json::parse(R"([{"value": 1, "description": "forward  |de|vorwärts", "help": ""}])"));
    EXPECT_EQ(t["bitEnumerators"], Json::parse(R"([{"value": 32768, "description": "Alarm", "help": ""}])"));
    EXPECT_EQ(t["dedicatedValues"], Json::parse(R"([{"value": 2.5, "description": "half", "help": ""}])"));
    EXPECT_EQ(t["maxEnumIndex"], 1);
}

// No slot is set, so the key is absent. The empty request list shows as []. A reference item shows
// the variable's name and mask, and a constant its value. requestSet is an empty array when the
// facts give none, while replySet comes from the facts.
TEST(ItemJson, CommandShowsAddressingTransactionsAndSets) {
    CDDCommand c(def(2, "read__TRV__software_rev", ddObjectKindCommand));
    c.putBlock(CDDBlock(def(1201, "physical_block", ddObjectKindBlock), ddBlockKind0));
    c.setIndex(new CDDIndex(8));
    c.putOperation(ddCommandOperationTypeRead);
    auto* reply = new CDDDataItemList;
    CDDDataItem item;
    item.putKind(ddDataItemTypeReference);
    item.getReference()->putDefinition(def(1, "__TRV__phys_software_rev", ddObjectKindVariable));
    item.putMask(0);
    reply->Add(item);
    CDDDataItem constant;
    constant.putKind(ddDataItemTypeConstant);
    constant.putConstantValue(CDDCommonVariant(3));
    reply->Add(constant);
    CDDTransaction t(0);
    t.setReply(reply);
    auto* set = new CDDTransactionSet;
    set->Insert(t);
    c.setTransactionSet(set);
    const std::vector<CDDDefinition> replySet = {def(1, "__TRV__phys_software_rev", ddObjectKindVariable)};
    dtmhost::ItemFacts facts;
    facts.replySet = &replySet;
    const Json j = dtmhost::itemJson(c, facts);
    EXPECT_EQ(j["block"], "physical_block");
    EXPECT_FALSE(j.contains("slot"));
    EXPECT_EQ(j["index"], 8);
    EXPECT_EQ(j["operation"], "read");
    EXPECT_EQ(j["transactions"], Json::parse(R"([{"number": 0, "request": [], "reply": [
        {"kind": "reference", "variable": "__TRV__phys_software_rev", "mask": 0},
        {"kind": "constant", "constant": 3}]}])"));
    EXPECT_EQ(j["requestSet"], Json::array());
    EXPECT_EQ(j["replySet"], Json::parse(R"(["__TRV__phys_software_rev"])"));
}

// The menu's access shows as a word and item qualifications as numbers. The one action list set,
// though empty, appears as {"preRead": []}; unset lists are left out.
TEST(ItemJson, MenuShowsAccessItemsAndActions) {
    CDDMenu m(def(16, "Menu_File", ddObjectKindMenu));
    m.putLabel(CStrPP("&File|de|&Datei"));
    m.putAccess(ddAccessTypeOffline);
    auto* items = new CDDMenuItemList;
    CDDMenuItem entry(def(17, "std_Save", ddObjectKindMethod));
    entry.putQualification(ddMenuItemQualificationTypeReadOnly, true);
    items->Add(entry);
    m.setMenuItems(items);
    m.setPreReadActions(new CDDDefinitionList);
    const Json j = dtmhost::itemJson(m, {.valid = true});
    EXPECT_EQ(j["valid"], true);
    EXPECT_EQ(j["access"], "offline");
    EXPECT_EQ(j["items"], Json::parse(R"([{"item": "std_Save", "qualification": [1]}])"));
    EXPECT_EQ(j["actions"], Json::parse(R"({"preRead": []})"));
}

// The method's class shows as [14] and its access as a word. The block shows type, number and
// kind. The unit and its reread set show names. A refresh's empty changed set is [] while its
// unset reread is absent. A collection member shows "" for an unset description and help.
TEST(ItemJson, OtherKinds) {
    CDDMethod method(def(17, "std_Save", ddObjectKindMethod));
    method.getClass()->putClassInfo(ddMethodClass14, true);
    method.putAccess(ddAccessTypeOnline);
    EXPECT_EQ(dtmhost::itemJson(method)["class"], Json::parse("[14]"));
    EXPECT_EQ(dtmhost::itemJson(method)["access"], "online");

    CDDBlock block(def(1201, "physical_block", ddObjectKindBlock), ddBlockKind0);
    block.putType(1);
    block.putNumber(0);
    EXPECT_EQ(dtmhost::itemJson(block), Json::parse(R"({"id": 1201, "name": "physical_block", "kind": "block",
        "calculated": false, "blockType": 1, "number": 0, "blockKind": 0})"));

    CDDUnit unit(def(19, "UnitRelation", ddObjectKindUnit));
    unit.putUnit(def(5, "unit_var", ddObjectKindVariable));
    auto* reread = new CDDVariableDefinitionSet;
    reread->Insert(def(6, "value_var", ddObjectKindVariable));
    unit.setReread(reread);
    EXPECT_EQ(dtmhost::itemJson(unit)["unit"], "unit_var");
    EXPECT_EQ(dtmhost::itemJson(unit)["reread"], Json::parse(R"(["value_var"])"));

    CDDRefresh refresh(def(982, "CR_1940_Tot2", ddObjectKindRefresh));
    refresh.setChanged(new CDDVariableDefinitionSet);
    EXPECT_EQ(dtmhost::itemJson(refresh)["changed"], Json::array());
    EXPECT_FALSE(dtmhost::itemJson(refresh).contains("reread"));

    CDDCollection collection(def(30, "std_matrix", ddObjectKindCollection));
    CDDMember member(CStrPP("A1"));
    member.putDefinition(def(134, "trans1_calibration_factor", ddObjectKindVariable));
    collection.getMemberSet()->Add(member);
    EXPECT_EQ(dtmhost::itemJson(collection)["members"],
              Json::parse(R"([{"name": "A1", "item": "trans1_calibration_factor", "description": "", "help": ""}])"));
}

// A host's object with parts of two item classes: each part shows as its own class.
TEST(ItemJson, EachPartOfAnObjectOfTwoClassesShowsAsItsOwnClass) {
    // twoPartObject builds one object that holds both a block part and a variable part for the
    // given definition.
    const CDDDefinition block = def(1201, "physical_block", ddObjectKindBlock);
    const std::unique_ptr<CDDObject> object =
        testsupport::twoPartObject(dtm::ItemKind::Block, dtm::ItemKind::Variable, block);
    CDDVariable& variablePart = *dynamic_cast<CDDVariable*>(object.get());
    variablePart.putLabel(CStrPP("Label"));
    // The whole object shows as a block: the label set on its variable part does not appear.
    EXPECT_EQ(dtmhost::itemJson(*object), Json::parse(R"({"id": 1201, "name": "physical_block", "kind": "block",
        "calculated": false, "blockKind": 0})"));
    EXPECT_EQ(dtmhost::itemJson(variablePart)["label"], "Label");
}

// ---- text view ----

TEST(TextView, ShowsTheChosenLanguageOfTaggedTextsOnly) {
    // The text view with Lang::Fr reduces the label to its French part. An empty help prints as
    // "". Nested keys are indented two spaces, and lists of names print on one line.
    std::ostringstream out;
    Json j = dtmhost::itemJson(calibrationFactor());
    // Only certain keys, such as label and description, are read as tagged. displayFormat prints
    // as stored even with a tag in it.
    j["type"]["displayFormat"] = "a|de|b";  // not a tagged text: shown as it is
    dtmhost::printTree(out, j, Lang::Fr);
    const std::string text = out.str();
    EXPECT_NE(text.find("\nlabel: Facteur d'étalonnage\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nhelp: \"\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  displayFormat: a|de|b\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nhandling: read\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nactions:\n  postEdit: method_float_sync__"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  default: 1\n"), std::string::npos) << text;
}

TEST(TextView, ListsOfObjectsAreBulleted) {
    std::ostringstream out;
    // Each object in a list starts with "- " at two spaces, and its further keys align four spaces
    // in. Its description shows the German part.
    dtmhost::printTree(out, Json::parse(R"({"items": [{"item": "a", "description": "x|de|y"}, {"item": "b"}]})"), Lang::De);
    EXPECT_EQ(out.str(), "items:\n  - item: a\n    description: y\n  - item: b\n");
}

}  // namespace
