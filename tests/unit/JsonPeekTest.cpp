/*
 * Checks a quick read of one top-level integer that does without a full decode. Its answer is
 * Found or Absent when the text alone settles it and Unknown when a decode has to judge.
 */
#include "platform/JsonPeek.h"

#include <gtest/gtest.h>

using namespace lantern;

namespace {

using Outcome = JsonIntPeek::Outcome;

// The value counts for Found alone; the test doesn't look at it for the other outcomes.
struct PeekCase {
    const char* json;
    Outcome outcome;
    qint32 value;
};

class JsonPeekTest : public ::testing::TestWithParam<PeekCase> { };

TEST_P(JsonPeekTest, ReadsTheTopLevelVersionOnly)
{
    const PeekCase& c = GetParam();
    const JsonIntPeek peek = peekTopLevelInt(QByteArray(c.json), QLatin1StringView("version"));
    // Compared as integers, so a failure prints both outcomes as plain numbers.
    EXPECT_EQ(int(peek.outcome), int(c.outcome)) << c.json;
    if (c.outcome == Outcome::Found) {
        EXPECT_EQ(peek.value, c.value) << c.json;
    }
}

// The limits show in pairs: 2147483647 is Found and 2147483648, one past the 32-bit range, is
// Unknown. An escaped key is Unknown rather than Absent, since it might spell the name. A version
// of 3 before an unclosed list is Unknown too, so the peek can't stop at the first match.
INSTANTIATE_TEST_SUITE_P(Documents, JsonPeekTest,
    ::testing::Values(PeekCase { R"({"version": 12, "data": []})", Outcome::Found, 12 },
        PeekCase { " \n{ \"updated\" : \"x\" ,\"version\":-3 }", Outcome::Found, -3 },
        // Nested members of the same name, inside objects, arrays and strings, are not the version.
        PeekCase { R"({"data": [{"version": 99}], "note": "\"version\": 98", "version": 7})", Outcome::Found, 7 },
        PeekCase { R"({"a": {"b": [1, {"version": 5}]}, "c": "}]{[\\"})", Outcome::Absent, 0 },
        // Repeated at the top level: the last one counts, as when decoding.
        PeekCase { R"({"version": 1, "version": 2})", Outcome::Found, 2 }, PeekCase { R"({})", Outcome::Absent, 0 },
        PeekCase { R"({"version": 2147483647})", Outcome::Found, 2147483647 },
        // Anything only a decode can judge.
        PeekCase { R"({"version": 2147483648})", Outcome::Unknown, 0 },
        PeekCase { R"({"version": 1.5})", Outcome::Unknown, 0 },
        PeekCase { R"({"version": 1e3})", Outcome::Unknown, 0 },
        PeekCase { R"({"version": "12"})", Outcome::Unknown, 0 },
        PeekCase { R"({"version": null})", Outcome::Unknown, 0 },
        PeekCase { R"({"versio\u006e": 4})", Outcome::Unknown, 0 },
        PeekCase { R"([{"version": 1}])", Outcome::Unknown, 0 },
        PeekCase { R"({"version": 3, "data": [1, 2)", Outcome::Unknown, 0 },
        PeekCase { R"({"data": "never ends)", Outcome::Unknown, 0 }, PeekCase { "", Outcome::Unknown, 0 },
        PeekCase { "not json", Outcome::Unknown, 0 }));

} // namespace
