#include "play/command_line.h"

#include <gtest/gtest.h>
#include <vector>

namespace korvel::play {

TEST(CommandLine, StageSizesAreTwoPositiveWholeNumbers) {
    struct row {
        const char* text;
        int width, height;  // 0 0: refused
    };
    for (const row& r : {row{"480x800", 480, 800}, row{"1080x1920", 1080, 1920}, row{"480", 0, 0}, row{"0x800", 0, 0},
                         row{"-480x800", 0, 0}, row{"480x800x2", 0, 0}, row{"4a0x800", 0, 0}, row{"x", 0, 0}}) {
        const auto size = parse_stage_size(QString::fromLatin1(r.text));
        if (r.width == 0) {
            EXPECT_FALSE(size.has_value()) << r.text;
        } else {
            ASSERT_TRUE(size.has_value()) << r.text;
            EXPECT_EQ(size->width, r.width);
            EXPECT_EQ(size->height, r.height);
        }
    }
}

TEST(CommandLine, OptionsComeInPairsAndUnknownOnesAreLeftToTheProgram) {
    struct row {
        std::vector<const char*> args;
        const char* refused;  // null: taken
    };
    const std::vector<row> rows{
        {{"--size", "300x500", "--seed", "42", "--storage", "here"}, nullptr},
        {{"--size"}, "each option takes a value"},
        {{"--size", "big"}, "--size takes WxH"},
        {{"--seed", "-"}, "--seed takes a whole number"},
        {{"--colour", "red"}, "unknown option"},
        {{"--help"}, "help"},
    };
    for (const row& r : rows) {
        std::vector<char*> argv{const_cast<char*>("program")};
        for (const char* a : r.args) argv.push_back(const_cast<char*>(a));
        common_options common{.size = {480, 800}};
        QString storage;
        const option_error refused =
            read_options(int(argv.size()), argv.data(), common, [&](const QString& flag, const QString& value) {
                if (flag != "--storage") return option_error(QStringLiteral("unknown option"));
                storage = value;
                return option_error();
            });
        if (!r.refused) {
            EXPECT_FALSE(refused.has_value()) << refused.value_or(QString()).toStdString();
            EXPECT_EQ(common.size.width, 300);
            EXPECT_EQ(common.seed, 42u);
            EXPECT_EQ(storage, "here");
        } else {
            EXPECT_EQ(refused.value_or(QString()), QString::fromLatin1(r.refused));
        }
    }
}

}  // namespace korvel::play
