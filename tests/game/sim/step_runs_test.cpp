#include "_module_game/_ai/_bar_words.h"
#include "_module_game/_ai/_recipe_records.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

_recipe_step step(const QString& action, const QStringList& modified_by = {}) {
    return {._action = action, ._modified_by = modified_by.join(QLatin1Char(','))};
}

}  // namespace

// Ice in the glass, a shaken and strained run, then a garnish: three runs, the
// middle one made in the mixer; a blend starts a mixer run of its own.
TEST(StepRuns, ShakenStrainedAndBlendedStepsRunTogetherInTheMixer) {
    const std::vector<_recipe_step> steps{step(bar::SCOOP_ICE),
                                          step(bar::POUR, {bar::SHAKE, bar::STRAINER}),
                                          step(bar::POUR, {bar::SHAKE, bar::STRAINER}),
                                          step(bar::SHAKE),
                                          step(bar::POUR, {bar::STRAINER}),
                                          step(bar::ADD),
                                          step(bar::BLEND)};
    const std::vector<_step_run> runs = _step_runs(steps);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0]._in_mixer);
    EXPECT_EQ(runs[0]._steps.size(), 1u);
    EXPECT_TRUE(runs[1]._in_mixer);
    EXPECT_EQ(runs[1]._steps.size(), 4u);
    EXPECT_FALSE(runs[2]._in_mixer);
    EXPECT_TRUE(runs[3]._in_mixer);
    EXPECT_TRUE(_step_runs({}).empty());
}

}  // namespace korvel
