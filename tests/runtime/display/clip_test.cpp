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

// How a test draws a piece: by its id at its bounds through Qt Svg, or as
// the game does.
enum class piece_drawing { by_id, as_shown };

// Every piece of a template drawn at `scale` times its size, in the order the template holds them.
void draw_pieces(const clip_template& t, std::vector<QImage>& out, piece_drawing how = piece_drawing::by_id,
                 double scale = 2) {
    const auto draw_items = [&](const std::vector<clip_item>& items) {
        for (const auto& item : items) {
            if (item.part && item.part->content) draw_pieces(*item.part->content, out, how, scale);
            if (!item.piece) continue;
            const QRectF b = item.piece->bounds;
            QImage image(QSize(int(std::ceil(b.width() * scale)) + 1, int(std::ceil(b.height() * scale)) + 1),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.scale(scale, scale);
            p.translate(-b.topLeft());
            if (how == piece_drawing::by_id)
                item.piece->renderer().render(&p, QStringLiteral("x_piece"), b);
            else
                item.piece->draw(p);
            p.end();
            out.push_back(image);
        }
    };
    draw_items(t.common);
    for (const auto& f : t.frames) draw_items(f.items);
}

// A piece is drawn as its whole document, which Qt Svg does without
// measuring the piece first; every shipped piece must come out as drawn by
// its id at its bounds.
TEST(ClipRules, PiecesDrawnWholeAreThePiecesDrawnByTheirIds) {
    const auto clips = shipped_clips();
    if (clips.empty()) GTEST_SKIP() << "no clips built";
    for (const auto& [name, svg] : clips) {
        const auto t = read_clip_template(svg, nullptr);
        ASSERT_TRUE(t) << name;
        for (const double scale : {1.0, 2.25}) {
            std::vector<QImage> by_id, shown;
            draw_pieces(*t, by_id, piece_drawing::by_id, scale);
            draw_pieces(*t, shown, piece_drawing::as_shown, scale);
            ASSERT_EQ(by_id.size(), shown.size()) << name;
            for (std::size_t i = 0; i < by_id.size(); ++i)
                EXPECT_TRUE(by_id[i] == shown[i]) << name << " piece " << i << " at " << scale;
        }
    }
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

// Whether two templates hold the same pieces, byte for byte and at the same
// bounds, and the same parts; `where` names the first difference.
bool same_template(const clip_template& a, const clip_template& b, std::string& where);

bool same_items(const std::vector<clip_item>& a, const std::vector<clip_item>& b, std::string& where) {
    if (a.size() != b.size()) return where = "item count", false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        where = "item " + std::to_string(i);
        if (bool(a[i].piece) != bool(b[i].piece)) return false;
        if (a[i].piece) {
            if (a[i].piece->bounds != b[i].piece->bounds || a[i].piece->document != b[i].piece->document) return false;
            continue;
        }
        const part_spec &p = *a[i].part, &q = *b[i].part;
        where += " (" + p.name.toStdString() + ")";
        if (p.name != q.name || p.masks != q.masks || p.is_text != q.is_text || p.format != q.format ||
            p.text != q.text || p.box.x != q.box.x || p.box.y != q.box.y || p.box.width != q.box.width ||
            p.box.height != q.box.height)
            return false;
        const double pa[] = {p.place.a, p.place.b, p.place.c, p.place.d, p.place.tx, p.place.ty};
        const double qa[] = {q.place.a, q.place.b, q.place.c, q.place.d, q.place.tx, q.place.ty};
        if (!std::equal(std::begin(pa), std::end(pa), std::begin(qa))) return false;
        if (bool(p.content) != bool(q.content) || (p.content && !same_template(*p.content, *q.content, where)))
            return false;
    }
    return true;
}

bool same_template(const clip_template& a, const clip_template& b, std::string& where) {
    if (a.fps != b.fps || a.loop != b.loop || a.labelled != b.labelled || a.frames.size() != b.frames.size())
        return where = "timeline", false;
    if (!same_items(a.common, b.common, where)) return false;
    for (std::size_t f = 0; f < a.frames.size(); ++f)
        if (a.frames[f].label != b.frames[f].label || !same_items(a.frames[f].items, b.frames[f].items, where))
            return where = "frame " + std::to_string(f + 1) + ", " + where, false;
    return true;
}

// The prepared form that the build writes beside each shipped clip holds
// what reading the clip's SVG gives, and its pieces, parsed only when drawn,
// draw the same pixels.
TEST(ClipRules, PreparedClipsAreWhatTheirSvgGives) {
    const auto clips = shipped_clips();
    if (clips.empty()) GTEST_SKIP() << "no clips built";
    for (const auto& [name, svg] : clips) {
        QFile file(QString::fromStdString(name).chopped(4) + ".clip");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name << " has no prepared form";
        const auto prepared = read_prepared_clip(file.readAll());
        const auto read = read_clip_template(svg, nullptr);
        ASSERT_TRUE(prepared && read) << name;
        std::string where;
        EXPECT_TRUE(same_template(*read, *prepared, where)) << name << ": " << where;
        std::vector<QImage> a, b;
        draw_pieces(*read, a);
        draw_pieces(*prepared, b);
        ASSERT_EQ(a.size(), b.size()) << name;
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == b[i]) << name << " piece " << i;
    }
}

// A prepared form of another version, cut short or with bytes left over is
// refused, so that the library falls back to the SVG.
TEST(ClipRules, DamagedPreparedFormsAreRefused) {
    const auto t = read_clip_template(vessel_svg, nullptr);
    ASSERT_TRUE(t);
    const QByteArray good = write_prepared_clip(*t);
    std::string where;
    ASSERT_TRUE(read_prepared_clip(good));
    EXPECT_TRUE(same_template(*t, *read_prepared_clip(good), where)) << where;
    QByteArray other_version = good;
    other_version[7] = char(other_version[7] + 1);
    for (const QByteArray& bad : {QByteArray(), good.left(good.size() / 2), good + "x", other_version})
        EXPECT_EQ(read_prepared_clip(bad), nullptr) << bad.size() << " bytes";
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// The library reads a clip's prepared form when there is one, and its SVG
// when the prepared form is damaged.
TEST_F(ClipTest, TheLibraryReadsThePreparedFormBeforeTheSvg) {
    const auto spinner = read_clip_template(spinner_svg, nullptr);
    ASSERT_TRUE(spinner);
    const auto write_prepared = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.path() + "/_assets/_clips/" + name + ".clip");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write_prepared("mc_button", write_prepared_clip(*spinner));
    write_prepared("mc_vessel", "not a prepared clip");
    EXPECT_EQ(app->stage().add<clip>("mc_button")->total_frames(), 3) << "the prepared spinner under the button's name";
    EXPECT_NE(app->stage().add<clip>("mc_vessel")->clip_named("mc_knob"), nullptr) << "the vessel read from its SVG";
    EXPECT_TRUE(app->missing().isEmpty());
}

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
