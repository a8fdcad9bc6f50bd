#include "play/script_line.h"

#include <gtest/gtest.h>

namespace korvel::play {
namespace {

TEST(ScriptLine, SplitsWordsTextsAndNames) {
    QString error;
    auto line = parse_script_line(QStringLiteral("  TAP \"Say \\\"hi\\\" \\\\ now\" @mc_ok 12.5 -3"), &error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->command, "tap");
    ASSERT_EQ(line->args.size(), 4u);
    EXPECT_EQ(line->args[0].what, script_arg::kind::text);
    EXPECT_EQ(line->args[0].value, "Say \"hi\" \\ now");
    EXPECT_EQ(line->args[1].what, script_arg::kind::name);
    EXPECT_EQ(line->args[1].value, "mc_ok");
    EXPECT_EQ(line->args[2].number(), 12.5);
    EXPECT_EQ(line->args[3].number(), -3);
    EXPECT_FALSE(line->args[0].number());
}

TEST(ScriptLine, CommentsBlanksAndBrokenQuotes) {
    QString error;
    EXPECT_FALSE(parse_script_line(QStringLiteral("# a comment"), &error));
    EXPECT_FALSE(parse_script_line(QStringLiteral("   "), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(parse_script_line(QStringLiteral("type \"open"), &error));
    EXPECT_EQ(error, "unterminated quote");
}

}  // namespace
}  // namespace korvel::play
