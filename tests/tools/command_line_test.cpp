#include "play/command_line.h"

#include <gtest/gtest.h>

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

}  // namespace korvel::play
