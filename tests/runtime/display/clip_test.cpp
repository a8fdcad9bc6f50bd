// Library clips: named and nested parts, text parts, frames with labels,
// timelines that loop or play once, missing clips, and the rules every
// shipped clip must keep.

#include "runtime/display/clip.h"
#include "runtime/core/application.h"
#include "runtime/display/clip_template.h"
#include "runtime/display/paint_stats.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace korvel {
namespace {

const char* button_svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -20 100 40" width="100" height="40">
  <defs><linearGradient id="x_shine" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs>
  <rect x="-50" y="-20" width="100" height="40" fill="#00ff00"/>
  <g fill="#ff0000">
    <g id="mc_icon" transform="translate(30 0)">
      <circle r="8"/>
      <rect id="mc_dot" x="-2" y="-2" width="4" height="4" fill="#ffffff"/>
    </g>
  </g>
  <g id="frame_1" data-label="_up"><rect x="-40" y="-10" width="20" height="20" fill="#0000ff"/>
    <text id="mc_label" font-family="font_main" font-size="14" fill="#ffffff" text-anchor="middle" data-box="-30 -10 60 20">OK</text></g>
  <g id="frame_2" data-label="_down"><rect x="-40" y="-10" width="20" height="20" fill="url(#x_shine)"/>
    <text id="mc_label" font-family="font_main" font-size="14" fill="#ffffff" data-box="-30 -10 60 20">OK</text></g>
</svg>)svg";

const char* spinner_svg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" data-fps="10" data-loop="false">
  <g id="frame_1"><rect width="10" height="10" fill="#010101"/></g>
  <g id="frame_2"><rect width="10" height="10" fill="#020202"/></g>
  <g id="frame_3"><rect width="10" height="10" fill="#030303"/></g>
</svg>)svg";

// A vessel: a liquid and its surface masked by the bowl's inside, and a
// mark part with frames of its own, in both ways the artists write them.
const char* vessel_svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect id="mc_liquid_content" x="0" y="0" width="100" height="100" fill="#ff0000"/>
  <rect id="mc_liquid_content_wave" x="0" y="40" width="100" height="4" fill="#ffff00"/>
  <path id="mc_liquid_mask" data-masks="mc_liquid_content mc_liquid_content_wave" d="M20 0 L80 0 L50 90 Z" fill="#ffffff"/>
  <g id="mc_try_it"><g id="frame_1" data-label="_idle"><circle r="5" fill="#111111"/></g>
    <g id="frame_2" data-label="_ok"><circle r="5" fill="#00ff00"/></g></g>
  <g id="mc_knob"><g id="mc_knob_frame_1" data-label="_off"><circle r="5" fill="#222222"/></g>
    <g id="mc_knob_frame_2" data-label="_on"><circle r="5" fill="#00ff00"/></g></g>
</svg>)svg";

struct ClipTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<application> app;
    void SetUp() override {
        QDir().mkpath(dir.path() + "/_assets/_clips");
        write("mc_button", button_svg);
        write("mc_spinner", spinner_svg);
        write("mc_vessel", vessel_svg);
        application_options o;
        o.app_dir = dir.path();
        app = std::make_unique<application>(o);
    }
    void write(const QString& name, const char* text) {
        QFile f(dir.path() + "/_assets/_clips/" + name + ".svg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(ClipTest, NamedNestedAndTextPartsAreReachable) {
    auto* c = app->stage().add<clip>("mc_button");
    ASSERT_TRUE(c->found());
    clip* icon = c->clip_named("mc_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_DOUBLE_EQ(icon->x(), 30);
    EXPECT_NE(icon->child_named("mc_dot"), nullptr) << "named parts nest";
    EXPECT_EQ(c->find("mc_dot"), icon->child_named("mc_dot"));
    text_field* label = c->text_named("mc_label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_DOUBLE_EQ(label->box_width(), 60);
    EXPECT_DOUBLE_EQ(label->x(), -30);
    EXPECT_EQ(label->format().align, text_align::center);
    EXPECT_EQ(label->format().color, 0xFFFFFFu);
    EXPECT_NEAR(c->width(), 100, 1.5);

    // The part's inherited red fill and the frame's own artwork are drawn.
    c->move_to(50, 20);
    const bitmap shot = draw_to_bitmap(*c, 1);
    EXPECT_EQ(shot.pixel(50 + 30 + 5, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(50 - 45, 20 - 15) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(shot.pixel(50 - 38, 20 - 8) & 0xFFFFFF, 0x0000FFu);
    node* hit = app->stage().hit_test({50 + 30, 20});
    EXPECT_EQ(hit, icon->child_named("mc_dot"))
        << (hit ? hit->name().toStdString() + " " + hit->describe().toStdString() : "none");
}

TEST_F(ClipTest, LabelledFramesStandStillAndKeepTheirParts) {
    auto* c = app->stage().add<clip>("mc_button");
    EXPECT_EQ(c->total_frames(), 2);
    EXPECT_EQ(c->frame_labels(), QStringList({"_up", "_down"}));
    c->text_named("mc_label")->set_text("Listo");
    app->time().advance(1000);
    EXPECT_EQ(c->current_frame(), 1) << "a labelled clip does not play by itself";
    c->goto_and_stop("_down");
    EXPECT_EQ(c->current_frame(), 2);
    EXPECT_EQ(c->current_label(), "_down");
    EXPECT_EQ(c->text_named("mc_label")->text(), "Listo") << "the same part on the next frame";
    c->goto_and_stop("_nowhere");
    EXPECT_EQ(c->current_frame(), 2);
    EXPECT_EQ(app->missing().filter("_nowhere").size(), 1);
}

TEST_F(ClipTest, TimelinePlaysAtItsRateOnceAndCompletes) {
    auto* c = app->stage().add<clip>("mc_spinner");
    EXPECT_TRUE(c->playing());
    int completed = 0;
    c->on(clip_events::COMPLETE, c, [&](event&) { ++completed; });
    app->time().advance(105);
    EXPECT_EQ(c->current_frame(), 2);
    app->time().advance(1000);
    EXPECT_EQ(c->current_frame(), 3);
    EXPECT_FALSE(c->playing());
    EXPECT_EQ(completed, 1);
    c->goto_and_play(1);
    c->destroy();
    app->time().advance(1000);  // a destroyed clip's timeline ends with it
    EXPECT_EQ(app->time().timer_count(), 0);
}

TEST_F(ClipTest, MissingClipIsListedOnceAndEmpty) {
    auto* a = app->stage().add<clip>("mc_nothing");
    auto* b = app->stage().add<clip>("mc_nothing");
    auto* c = app->stage().add<clip>("../secret");
    EXPECT_FALSE(a->found());
    EXPECT_EQ(b->child_count(), 0);
    EXPECT_FALSE(c->found());
    EXPECT_EQ(app->missing().filter("mc_nothing").size(), 1);
    EXPECT_DOUBLE_EQ(a->width(), 0);
    render_stage(app->stage(), 48, 80);
}

TEST(ClipRules, FaultsQtSvgDrawsWrongAreFound) {
    struct row {
        const char* body;
        const char* fault;
    };
    const row rows[] = {
        {"<clipPath id='x_c'/>", "clipPath"},
        {"<mask id='x_m'/>", "mask"},
        {"<filter id='x_f'/>", "filter"},
        {"<pattern id='x_p'/>", "pattern"},
        {"<symbol id='x_s'/>", "symbol"},
        {"<g opacity='0.5'/>", "group opacity"},
        {"<rect fill='rgba(0,0,0,0.5)'/>", "rgba"},
        {"<svg/>", "nested"},
        {"<radialGradient id='x_r' cx='1'/>", "radial"},
        {"<rect style='filter:url(#a)'/>", "style"},
    };
    for (const auto& r : rows) {
        const QByteArray svg =
            QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'>") + r.body + "</svg>";
        const QStringList faults = clip_faults(svg);
        ASSERT_EQ(faults.size(), 1) << r.body;
        EXPECT_TRUE(faults[0].contains(r.fault)) << faults[0].toStdString();
    }
    EXPECT_TRUE(clip_faults(button_svg).isEmpty());
}

// The shipped clips, by file name and SVG text; empty when none are built.
std::vector<std::pair<std::string, QByteArray>> shipped_clips() {
    std::vector<std::pair<std::string, QByteArray>> out;
    const QString dir = qEnvironmentVariable("KORVEL_APP_DIR") + "/_assets/_clips";
    for (QDirIterator it(dir, {"*.svg"}, QDir::Files); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) out.emplace_back(f.fileName().toStdString(), f.readAll());
    }
    return out;
}

TEST(ClipRules, ShippedClipsKeepTheRules) {
    const auto clips = shipped_clips();
    if (clips.empty()) GTEST_SKIP() << "no clips built";
    for (const auto& [name, svg] : clips) {
        EXPECT_EQ(clip_faults(svg), QStringList()) << name;
        QString why;
        EXPECT_NE(read_clip_template(svg, &why), nullptr) << name << why.toStdString();
    }
    RecordProperty("clips", int(clips.size()));
}

// Every piece of a template drawn at twice its size, in the order the template holds them.
void draw_pieces(const clip_template& t, std::vector<QImage>& out) {
    const auto draw_items = [&](const std::vector<clip_item>& items) {
        for (const auto& item : items) {
            if (item.part && item.part->content) draw_pieces(*item.part->content, out);
            if (!item.piece) continue;
            const QRectF b = item.piece->bounds;
            QImage image(QSize(int(std::ceil(b.width() * 2)) + 1, int(std::ceil(b.height() * 2)) + 1),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.scale(2, 2);
            p.translate(-b.topLeft());
            item.piece->renderer->render(&p, QStringLiteral("x_piece"), b);
            p.end();
            out.push_back(image);
        }
    };
    draw_items(t.common);
    for (const auto& f : t.frames) draw_items(f.items);
}

// Each piece carries only the definitions its artwork points at; drawn, it
// must match the piece that carries every definition of its file.
TEST(ClipRules, PiecesWithTheirOwnDefinitionsDrawAsWithAll) {
    const auto clips = shipped_clips();
    if (clips.empty()) GTEST_SKIP() << "no clips built";
    int pieces = 0;
    for (const auto& [name, svg] : clips) {
        QString why;
        const auto used = read_clip_template(svg, &why, clip_definitions::used);
        const auto all = read_clip_template(svg, &why, clip_definitions::all);
        ASSERT_TRUE(used && all) << name;
        std::vector<QImage> a, b;
        draw_pieces(*used, a);
        draw_pieces(*all, b);
        ASSERT_EQ(a.size(), b.size()) << name;
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == b[i]) << name << " piece " << i;
        pieces += int(a.size());
    }
    EXPECT_GT(pieces, 300);
    RecordProperty("pieces", pieces);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

TEST_F(ClipTest, ClipsOfOneNameShareTheirDrawnLook) {
    stage_view view(app->stage(), 480, 800);
    app->stage().add<clip>("mc_spinner")->stop();
    reset_paint_counters();
    view.paint();
    const int one = paint_counters_now().content_renders;
    for (int i = 0; i < 5; ++i) app->stage().add<clip>("mc_spinner")->move_to(20 * i, 40);
    view.paint();
    EXPECT_EQ(paint_counters_now().content_renders, one) << "five more at the same scale draw nothing new";
}

// Looks that no clip shows stay for the next clip within a byte budget, and
// are trimmed to it as the next look is drawn: those of the piece least
// recently seen go first, and a look on show never goes.
TEST_F(ClipTest, LooksNoClipShowsAreKeptWithinTheirBudget) {
    stage_view view(app->stage(), 480, 800);
    const auto add = [&](const char* name, double scale = 1) {
        auto* c = app->stage().add<clip>(name);
        c->stop();
        c->set_scale(scale);
        return c;
    };
    const auto renders_for = [&](const char* name, double scale = 1) {
        reset_paint_counters();
        add(name, scale);
        view.paint();
        return paint_counters_now().content_renders;
    };
    const auto clear = [&] {
        app->stage().remove_children();
        view.paint();
    };
    // The button's text is drawn afresh by each clip; its artwork is shared.
    const int spinner = renders_for("mc_spinner"), button = renders_for("mc_button");
    ASSERT_GT(spinner, 0);
    clear();
    EXPECT_GT(unshown_look_bytes(), 0u);
    EXPECT_EQ(renders_for("mc_spinner"), 0) << "kept for reuse";
    const int button_text = renders_for("mc_button");
    ASSERT_LT(button_text, button);

    set_look_budget(0);
    EXPECT_EQ(renders_for("mc_spinner"), 0) << "a look on show is never dropped";
    clear();
    EXPECT_GT(unshown_look_bytes(), 0u) << "let go of, they wait for the next look drawn";
    EXPECT_GT(renders_for("mc_spinner", 2), 0);
    EXPECT_EQ(unshown_look_bytes(), 0u);
    EXPECT_EQ(renders_for("mc_button"), button);

    // Room for the spinner's looks alone: the button's, let go of first, go.
    clear();
    set_look_budget(0);
    set_look_budget(std::size_t(1) << 20);
    clip* first = add("mc_button");
    clip* second = add("mc_spinner");
    view.paint();
    first->destroy();
    view.paint();
    const std::size_t button_looks = unshown_look_bytes();
    second->destroy();
    view.paint();
    set_look_budget(unshown_look_bytes() - button_looks);
    EXPECT_EQ(renders_for("mc_spinner"), 0);
    EXPECT_EQ(renders_for("mc_button"), button);
}

TEST_F(ClipTest, PartsWithFramesStandStillAndMasksCoverTheirSiblings) {
    auto* vessel = app->stage().add<clip>("mc_vessel");
    for (const char* name : {"mc_try_it", "mc_knob"}) {
        clip* part = vessel->clip_named(name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->total_frames(), 2) << name;
        EXPECT_FALSE(part->playing()) << name << " has labelled frames";
    }
    vessel->clip_named("mc_knob")->goto_and_stop("_on");
    EXPECT_EQ(vessel->clip_named("mc_knob")->current_frame(), 2);
    node* mask = vessel->child_named("mc_liquid_mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(vessel->child_named("mc_liquid_content")->mask(), mask);
    EXPECT_EQ(vessel->child_named("mc_liquid_content_wave")->mask(), mask);
    // Outside the bowl the liquid is cut away; inside it shows, and the mask itself is not drawn.
    const bitmap b = draw_to_bitmap(*vessel, rect{0, 0, 100, 100}, 1.0);
    EXPECT_EQ(b.pixel(5, 5) >> 24, 0u) << "liquid outside the bowl";
    EXPECT_EQ(b.pixel(50, 20) & 0xFFFFFF, 0xFF0000u) << "liquid inside the bowl, not the white mask";
}

// Every shipped vessel masks its liquid and surface with the inside of its bowl.
TEST(ShippedClips, VesselsMaskTheirLiquidWithTheBowl) {
    application app;
    const QDir clips(QDir(app.options().app_dir).filePath("_assets/_clips"));
    const QStringList vessels = clips.entryList({"mc_ui_recipient_*.svg"}, QDir::Files);
    if (vessels.isEmpty()) GTEST_SKIP() << "no clips built";
    for (const QString& file : vessels) {
        auto* vessel = app.stage().add<clip>(file.chopped(4));
        node* mask = vessel->child_named("mc_liquid_mask");
        if (!mask) continue;
        for (const char* liquid : {"mc_liquid_content", "mc_liquid_content_wave"}) {
            node* part = vessel->child_named(liquid);
            ASSERT_NE(part, nullptr) << file.toStdString() << " " << liquid;
            EXPECT_EQ(part->mask(), mask) << file.toStdString() << " " << liquid;
        }
    }
}

}  // namespace
}  // namespace korvel
