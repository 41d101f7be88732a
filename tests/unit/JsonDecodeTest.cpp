/*
 * Pins down how JSON text becomes C++ records, using two small structs whose members have telling
 * initial values. The line drawn throughout is between a value of the wrong type, which is dropped
 * and reported while the rest still decodes, and broken JSON or a wrong top level, which fails the
 * whole decode with an error text. The later tests cover version reading, string sharing and the
 * wrappers for lists and single records.
 */
#include "platform/Json.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <limits>

using namespace lantern;

namespace {

// Starts at 7 and "inner" rather than 0 and empty, so a member left alone can be told from one
// that was reset.
struct Inner {
    qint32 level = 7;
    QString name = QStringLiteral("inner");
};
// The names listed here are also the keys looked for in the JSON.
LANTERN_JSON(Inner, level, name)

struct Sample {
    qint32 count = 5;
    double ratio = 1.5;
    bool flag = true;
    QString name = QStringLiteral("initial");
    std::optional<QString> maybe;
    std::vector<QString> tags;
    std::vector<qint32> numbers;
    Inner inner;
    std::vector<Inner> items;
};
LANTERN_JSON(Sample, count, ratio, flag, name, maybe, tags, numbers, inner, items)

std::optional<Sample> decode(
    const QByteArray& text, QString* error = nullptr, jsondecode::DecodeReport* report = nullptr)
{
    // The name "sample" becomes the prefix of the log line about dropped members. That line is
    // written when report is null.
    return decodeJson<Sample>(text, error, QStringLiteral("sample"), report);
}

} // namespace

TEST(JsonDecode, ReadsEveryKindOfMemberAndSkipsUnknownOnes)
{
    // Covers the edges of what is accepted: the whole number 2 for a double, both ends of the
    // 32-bit range, escapes in a text, and an unknown member with nested content that has to be
    // skipped to its end.
    const auto s = decode(R"({"count": -12, "ratio": 2, "flag": false, "name": "caf\u00e9 \"x\"", "maybe": "m",
        "tags": ["a", "b"], "numbers": [2147483647, -2147483648], "inner": {"level": 3},
        "items": [{"name": "one"}, {"level": 9}], "extra": {"deep": [1, {"x": null}, true]}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, -12);
    EXPECT_EQ(s->ratio, 2.0);
    EXPECT_FALSE(s->flag);
    EXPECT_EQ(s->name, QStringLiteral(u"café \"x\""));
    EXPECT_EQ(s->maybe, QStringLiteral("m"));
    EXPECT_EQ(s->tags, (std::vector<QString> { "a", "b" }));
    EXPECT_EQ(
        s->numbers, (std::vector<qint32> { std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min() }));
    EXPECT_EQ(s->inner.level, 3);
    EXPECT_EQ(s->inner.name, QStringLiteral("inner")) << "absent members keep their initial values";
    ASSERT_EQ(s->items.size(), 2u);
    EXPECT_EQ(s->items[0].name, QStringLiteral("one"));
    // An element that names only some members gets the initial values for the others, just as a
    // single record does.
    EXPECT_EQ(s->items[0].level, 7);
    EXPECT_EQ(s->items[1].level, 9);
}

// A type mismatch is not a failure: decode still returns a record, and the report tells what was
// left out.
TEST(JsonDecode, AMemberOfTheWrongTypeKeepsItsInitialValueAndIsReported)
{
    // Each document holds exactly one wrong value, so the loop can expect one dropped member and
    // one path. List positions in a path count from 0: the second item's level is /items[1]/level.
    // A number with a fraction or exponent is wrong for an integer even when its value is whole,
    // as 12.0 is.
    const struct {
        const char* what;
        const char* text;
        const char* path;
    } cases[] = {
        { "text for an integer", R"({"count": "12"})", "/count" },
        { "fraction for an integer", R"({"count": 12.5})", "/count" },
        { "whole float for an integer", R"({"count": 12.0})", "/count" },
        { "exponent for an integer", R"({"count": 1e10})", "/count" },
        { "integer above the field's range", R"({"count": 99999999999})", "/count" },
        { "integer below the field's range", R"({"count": -2147483649})", "/count" },
        { "integer past 64 bits", R"({"count": 123456789012345678901234567890})", "/count" },
        { "number too large for a double", R"({"ratio": 1e400})", "/ratio" },
        { "null for an integer", R"({"count": null})", "/count" },
        { "number for a boolean", R"({"flag": 0})", "/flag" },
        { "number for a text", R"({"name": 12})", "/name" },
        { "null for a text", R"({"name": null})", "/name" },
        { "object for a text", R"({"name": {"a": [1]}})", "/name" },
        { "number for an optional text", R"({"maybe": 3})", "/maybe" },
        { "object for a list", R"({"tags": {}})", "/tags" },
        { "text for a record", R"({"inner": "x"})", "/inner" },
        { "nested member", R"({"items": [{}, {"level": true}]})", "/items[1]/level" },
        { "list element", R"({"tags": ["a", 3, "c"]})", "/tags[1]" },
    };
    // The decode after the loop asks for no report, so its log line is caught here.
    const test::LogCapture quiet;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        jsondecode::DecodeReport report;
        QString error;
        const auto s = decode(QByteArray(c.text), &error, &report);
        ASSERT_TRUE(s) << error.toStdString();
        EXPECT_EQ(report.dropped, 1);
        EXPECT_EQ(report.paths, QStringList { QString::fromLatin1(c.path) });
        // The tags are left out of these checks because the "list element" case does fill them.
        EXPECT_EQ(s->count, 5);
        EXPECT_EQ(s->ratio, 1.5);
        EXPECT_TRUE(s->flag);
        EXPECT_EQ(s->name, QStringLiteral("initial"));
        EXPECT_FALSE(s->maybe.has_value());
        EXPECT_EQ(s->inner.level, 7);
    }

    // A wrong element keeps its place in the list, so later elements keep their positions.
    const auto s = decode(R"({"tags": ["a", 3, "c"], "items": [{"level": 1}, 5, {"level": 3}]})");
    ASSERT_TRUE(s);
    // The number 3 leaves an empty text at index 1, so "c" stays at index 2.
    EXPECT_EQ(s->tags, (std::vector<QString> { "a", "", "c" }));
    ASSERT_EQ(s->items.size(), 3u);
    // The 5 stands where a record belongs, so that element is an Inner with its initial level.
    EXPECT_EQ(s->items[1].level, 7);
    EXPECT_EQ(s->items[2].level, 3);
}

TEST(JsonDecode, OneLogLineNamesTheFirstFewDroppedMembers)
{
    test::LogCapture log;
    // Gives 8 dropped members: seven numbers in a list of texts and one text for count. The null
    // for maybe is not counted, as an optional may be null.
    const QByteArray text(R"({"tags": [1, 2, 3, 4, 5, 6, 7], "count": "x", "maybe": null})");
    ASSERT_TRUE(decode(text));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines().front().text,
        QStringLiteral("sample: ignored 8 member(s) of the wrong type: /tags[0], /tags[1], /tags[2], /tags[3], "
                       "/tags[4], ..."));

    // A caller that asks for the report gets it instead of the line.
    log.clear();
    jsondecode::DecodeReport report;
    ASSERT_TRUE(decode(text, nullptr, &report));
    EXPECT_EQ(report.dropped, 8);
    // The count covers all 8, but the list of paths stops at its limit, so dropped and
    // paths.size() can differ.
    EXPECT_EQ(report.paths.size(), jsondecode::DecodeReport::kKeptPaths);
    EXPECT_TRUE(log.lines().isEmpty());

    ASSERT_TRUE(decode(R"({"count": 1})"));
    EXPECT_TRUE(log.lines().isEmpty()) << "a clean document writes no line";
}

// Stricter than finding a number after the key: the document must also be complete and have an
// object at its top level.
TEST(JsonDecode, ADocumentsVersionIsUsableOnlyAsAThirtyTwoBitInteger)
{
    // The version may stand before or after other members. The document cut off inside a title
    // gives no version although 12 was already readable, so a half-received file can't pass for a
    // usable one.
    const struct {
        const char* text;
        std::optional<qint32> version;
    } cases[] = {
        { R"({"version": 12, "data": []})", 12 },
        { R"({"data": [], "version": -3})", -3 },
        { R"({"version": 99999999999, "singleData": {}})", std::nullopt },
        { R"({"version": 1e300})", std::nullopt },
        { R"({"version": 12.0})", std::nullopt },
        { R"({"version": "12"})", std::nullopt },
        { R"({"version": null})", std::nullopt },
        { R"({"data": []})", std::nullopt },
        { R"({"version": 12, "data": [{"title": "Wall Spi)", std::nullopt },
        { R"([{"version": 12}])", std::nullopt },
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_EQ(documentVersion(QByteArray(c.text), &why), c.version) << c.text;
        // The reason is filled exactly when there is no version, so a caller can rely on either
        // one.
        EXPECT_EQ(why.isEmpty(), c.version.has_value()) << c.text;
    }
}

// Broken syntax fails the decode even inside an unknown member, because skipping a value still
// checks it.
TEST(JsonDecode, ADocumentThatIsNotJsonOrNotAnObjectFails)
{
    // Compare 01 for count here with 12.5 in the wrong-type test: 12.5 is valid JSON of the wrong
    // type and is dropped, while 01 is not JSON at all and fails the document. A complete object
    // followed by more text fails too.
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        { "empty", QByteArray() },
        { "blank", QByteArray(" \n") },
        { "cut in half", QByteArray(R"({"count": 3, "items": [{"level": 1}, {"lev)") },
        { "cut after a value", QByteArray(R"({"count": 3, "name": "x")") },
        { "cut inside an unknown member", QByteArray(R"({"count": 3, "extra": [1, 2)") },
        { "top level an array", QByteArray("[1, 2]") },
        { "top level a number", QByteArray("12") },
        { "top level a text", QByteArray(R"("x")") },
        { "top level null", QByteArray("null") },
        { "text after the document", QByteArray(R"({"count": 3} {"count": 4})") },
        { "garbage after the document", QByteArray(R"({"count": 3} x)") },
        { "bad literal in an unknown member", QByteArray(R"({"extra": tru, "count": 3})") },
        { "bad number in an unknown member", QByteArray(R"({"extra": 1x, "count": 3})") },
        { "bad number in a known member", QByteArray(R"({"count": 01})") },
        { "lone minus", QByteArray(R"({"ratio": -})") },
        { "bad escape", QByteArray(R"({"name": "a\q"})") },
        { "bad escape in an unknown member", QByteArray(R"({"extra": ["a\q"]})") },
        { "missing comma in an unknown list", QByteArray(R"({"extra": [1 2], "count": 3})") },
        { "missing colon", QByteArray(R"({"count" 3})") },
        { "invalid UTF-8", QByteArray("{\"name\": \"\xff\xfe\"}") },
        { "raw control character in a text", QByteArray("{\"name\": \"a\x01z\"}") },
        { "NaN literal", QByteArray(R"({"ratio": NaN})") },
        { "single quotes", QByteArray(R"({'count': 3})") },
        { "HTML error page", QByteArray("<html><body>502 Bad Gateway</body></html>") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(decode(c.text, &error).has_value());
        // A failed decode must leave a reason, whatever the kind of damage.
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(JsonDecode, KeysAreComparedUnescapedAndTheLastDuplicateWins)
{
    const auto s = decode(R"({"c\u006funt": 8, "name": "a", "name": "b"})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, 8);
    EXPECT_EQ(s->name, QStringLiteral("b"));
}

TEST(JsonDecode, RepeatedShortTextsShareOneString)
{
    // Two equal pairs, one short and one over the length limit for pooling.
    const auto s
        = decode(R"({"tags": ["legendary", "legendary", "a text far longer than the pooled ones are allowed to be",
        "a text far longer than the pooled ones are allowed to be"]})");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->tags.size(), 4u);
    // isSharedWith asks whether both strings use the same memory, which plain equality would not
    // show.
    EXPECT_TRUE(s->tags[0].isSharedWith(s->tags[1]));
    EXPECT_EQ(s->tags[2], s->tags[3]);
    // The long texts are equal but stored twice, since they are past the limit.
    EXPECT_FALSE(s->tags[2].isSharedWith(s->tags[3]));
}

TEST(JsonDecode, DataHolderAndArrayWrapper)
{
    auto list = decodeJson<DataHolder<Sample>>(R"({"version":12,"data":[{"count":1}]})");
    ASSERT_TRUE(list);
    // What decides between list and single is whether a usable "data" array was read, not the
    // version or the caller.
    EXPECT_TRUE(list->isList());
    EXPECT_EQ(list->version, 12);
    auto single = decodeJson<DataHolder<Sample>>(R"({"version":3,"singleData":{"name":"x"}})");
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->isList());
    EXPECT_EQ(single->singleData.name, QStringLiteral("x"));
    auto wrongList = decodeJson<DataHolder<Sample>>(R"({"version":3,"data":{"count":1}})");
    ASSERT_TRUE(wrongList);
    EXPECT_FALSE(wrongList->isList()) << "a \"data\" of the wrong type counts as absent";
    auto texts = decodeJson<DataHolder<QString>>(R"({"version":3,"data":["a", "b"]})");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->data, (std::vector<QString> { "a", "b" }));

    EXPECT_EQ(JSONUtil::wrapArray("[1]"), QByteArray("{ \"array\": [1]}"));
    // An empty array is a success with no elements, to be kept apart from the empty optional of a
    // failure.
    auto empty = JSONUtil::getJsonArray<Sample>("[]");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    const test::LogCapture quiet;
    // The second element's count is a text, so it is dropped and the element stays in the list
    // with the initial 5.
    auto two = JSONUtil::getJsonList<Sample>(R"([{"count":1},{"count":"two"}])");
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ(two->at(0).count, 1);
    EXPECT_EQ(two->at(1).count, 5);
    QString error;
    // Put through wrapArray, this text would still be valid JSON, with an object as the "array"
    // member. It has to be refused all the same and not come back as an empty list.
    EXPECT_FALSE(JSONUtil::getJsonArray<Sample>(R"({"count": 1})", &error)) << "the top level must be an array";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(JSONUtil::getJsonArray<Sample>(R"([{"count": 1})", &error));
}

TEST(JsonDecode, TheKernelInUseIsNamed)
{
    // Only asks for some name, so the test doesn't depend on which kernel is in use.
    EXPECT_FALSE(jsondecode::kernelName().isEmpty());
}
