// JSON reading and writing, MD5 digests and mail addresses.

#include "runtime/net/json.h"
#include "runtime/net/md5.h"
#include "runtime/net/system_links.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>

namespace korvel {
namespace {

TEST(Json, ParsesAnyValueAndRefusesBrokenText) {
    const struct {
        QString text;
        QJsonValue value;
    } good[] = {
        {R"({"a":1,"b":[true,null]})", QJsonObject{{"a", 1}, {"b", QJsonArray{true, QJsonValue::Null}}}},
        {"[1, 2.5]", QJsonArray{1, 2.5}},
        {R"("caf\u00e9")", QString("café")},
        {"  -3.5 ", -3.5},
        {"null", QJsonValue::Null},
    };
    for (const auto& g : good) {
        QString error = "stale";
        const auto parsed = parse_json(g.text, &error);
        ASSERT_TRUE(parsed) << g.text.toStdString();
        EXPECT_EQ(*parsed, g.value) << g.text.toStdString();
        EXPECT_TRUE(error.isEmpty());
    }
    for (const QString bad : {"", "{", "1,2", "[1]]", "{'a':1}", "tru"}) {
        QString error;
        EXPECT_FALSE(parse_json(bad, &error)) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Json, WritesCompactTextThatReadsBack) {
    const QJsonObject o{{"level", "3"}, {"say", "a \"quote\"\n"}, {"n", 0.1}};
    EXPECT_EQ(write_json(o), R"({"level":"3","n":0.1,"say":"a \"quote\"\n"})");
    EXPECT_EQ(write_json(QString("x")), R"("x")");
    EXPECT_EQ(write_json(2.5), "2.5");
    EXPECT_EQ(*parse_json(write_json(o, true)), QJsonValue(o));
}

TEST(Md5, HexDigestOfTheUtf8Bytes) {
    const std::pair<QString, QString> table[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ñandú", "97e5094e8302a2129151f075165779e2"},
    };
    for (const auto& [text, digest] : table) EXPECT_EQ(md5_hex(text), digest) << text.toStdString();
}

TEST(Links, MailFieldsAreEncodedAndRecorded) {
    recorded_links links;
    links.open_url("http://127.0.0.1:8080/");
    links.open_mail("ana@example.org", "Hi & bye?", "line 1\nline 2");
    links.open_mail("ana@example.org", "", "");
    EXPECT_EQ(links.opened(), QStringList({"http://127.0.0.1:8080/",
                                           "mailto:ana@example.org?subject=Hi%20%26%20bye%3F&body=line%201%0Aline%202",
                                           "mailto:ana@example.org"}));
}

}  // namespace
}  // namespace korvel
