// One sheet of every drawing feature, written beside the build for a person to
// look at (set KORVEL_SHEET to choose the file), with a few pixels checked.

#include "runtime/display/clip.h"
#include "runtime/display/picture.h"
#include "runtime/display/shape.h"
#include "runtime/display/snapshot.h"
#include "runtime/display/stage.h"
#include "runtime/text/casing.h"
#include "runtime/text/text_field.h"
#include "scenes.h"

#include <gtest/gtest.h>
#include <QDir>

namespace korvel {
namespace {

// Puts a small label at (x, y). The field sizes itself to its text, so no caller has to reckon a
// box.
text_field* caption(node& parent, double x, double y, const QString& text) {
    auto* t = parent.add<text_field>();
    t->set_format(text_format{.font = "secondary_font", .size = 11, .color = 0xC9B79C});
    t->set_auto_size(auto_size::left);
    t->set_text(text);
    t->move_to(x, y);
    return t;
}

// Draws from the tile's own origin and then moves the node, so the 60 by 40 drawing is the same
// wherever it stands. Callers lay tints or filters on the returned shape.
shape* tile(node& parent, double x, double y, rgb color) {
    auto* s = parent.add<shape>();
    s->fill(color);
    s->draw_round_rect(0, 0, 60, 40, 8);
    s->move_to(x, y);
    return s;
}

// Everything is placed in 480 by 800 stage units, and later children lie over earlier ones. The
// test reads pixels at (30, 40), (70, 322) and (24, 325), so moving the first red rectangle or the
// glass means moving those points too.
void build_sheet(stage& s) {
    auto* bg = s.add<shape>();
    bg->fill(gradient_fill::across(gradient_fill::kind::linear, {0, 0, 480, 800}, {{0, 0x2B1A10}, {1, 0x120A06}}, 90));
    bg->draw_rect(0, 0, 480, 800);

    // Row 1: shapes and gradients.
    caption(s, 10, 6, "shapes · per-corner radii · gradients · outline · line");
    // One shape holds the whole row: a fill or line set here applies to the figures drawn after
    // it, so the order of calls matters. Gradient boxes use the figures' own coordinates: the
    // circle at (240, 44) with radius 20 spans 220 to 260 across, which is the box {220, 24, 40,
    // 40}.
    auto* sh = s.add<shape>();
    sh->fill(0xE94F37);
    sh->draw_rect(10, 24, 50, 40);
    sh->fill(0x3FA7FF);
    sh->draw_round_rect(70, 24, 60, 40, corner_radii{20, 0, 20, 0});
    sh->fill(gradient_fill::across(gradient_fill::kind::linear, {140, 24, 70, 40}, {{0, 0xFFD23F}, {1, 0x8B2FC9}}));
    sh->draw_round_rect(140, 24, 70, 40, 6);
    sh->fill(gradient_fill::across(gradient_fill::kind::radial, {220, 24, 40, 40}, {{0, 0xFFFFFF}, {1, 0x1F6B3A}}));
    sh->draw_circle(240, 44, 20);
    sh->line(3, 0xFFFFFF);
    // Drops the radial fill, so that the ellipse is an outline alone.
    sh->no_fill();
    sh->draw_ellipse(270, 26, 60, 36);
    sh->line(2, 0x5FD18A);
    sh->draw_line(340, 26, 400, 62);
    // Ends the green line of width 2, which would otherwise run round the triangle as well.
    sh->line(0, 0xFFFFFF);
    sh->fill(0x8A6D3B, 0.6);
    sh->draw_polygon({{410, 62}, {440, 24}, {470, 62}});

    // Row 2: tints.
    caption(s, 10, 74, "flat tint keeps alpha (0, 50%, 100%) · tinted clip");
    for (int i = 0; i < 3; ++i) {
        shape* t = tile(s, 10 + i * 70, 92, 0xFFFFFF);
        // The tint strengths come out as 0, 0.5 and 1: the first tile stays white and the last is
        // wholly 0xE94F37. The tinted ones are also see-through, to show that a tint leaves alpha
        // alone.
        t->set_alpha(i == 0 ? 1 : 0.8);
        t->set_colors(color_transform::tint(0xE94F37, i * 0.5));
    }
    auto* tinted = s.add<clip>("mc_bottle");
    tinted->move_to(230, 84);
    tinted->set_scale(0.5);
    tinted->set_colors(color_transform::tint(0x3FA7FF, 0.6));
    // The same clip at the same scale without a tint, 30 units to the right, to compare with.
    auto* plain = s.add<clip>("mc_bottle");
    plain->move_to(260, 84);
    plain->set_scale(0.5);

    // Row 3: filters.
    caption(s, 10, 150, "glow · inner glow · drop shadow · inner shadow · blur · motion blur");
    // One list for each tile, in the order the caption names them. The loop below counts to 6, so
    // a new look needs that bound, and the spacing of the tiles, changed with it.
    const filter_list looks[] = {
        {glow_filter{.color = 0xFFD23F, .alpha = 1, .blur_x = 14, .blur_y = 14, .strength = 2}},
        {glow_filter{.color = 0x000000, .alpha = 0.9, .blur_x = 10, .blur_y = 10, .strength = 2, .inner = true}},
        {drop_shadow_filter{.distance = 6, .angle = 45, .alpha = 0.8, .blur_x = 6, .blur_y = 6}},
        {drop_shadow_filter{.distance = 5, .angle = 45, .alpha = 0.9, .blur_x = 6, .blur_y = 6, .inner = true}},
        {blur_filter{.blur_x = 8, .blur_y = 8}},
        {motion_blur_filter{.angle = 0, .distance = 24}},
    };
    for (int i = 0; i < 6; ++i) {
        // Tiles 1 and 3 carry the inner filters and get a pale colour, on which a dark inner edge
        // can be seen. The last tile starts at 14 + 5 * 77 = 399 and ends at 459, still on the
        // sheet.
        shape* t = tile(s, 14 + i * 77, 172, i == 1 || i == 3 ? 0xE8D9B5 : 0x3FA7FF);
        t->set_filters(looks[i]);
    }

    // Row 4: a half-full cocktail glass, its liquid masked by the bowl.
    caption(s, 10, 228, "masked liquid in a glass");
    auto* glass = s.add<node>();
    glass->move_to(20, 250);
    auto* liquid = glass->add<shape>();
    liquid->fill(gradient_fill::across(gradient_fill::kind::linear, {0, -90, 100, 90},
                                       {{0, 0xFF8A3D, 0.95}, {1, 0xC2185B, 0.95}}, 90));
    // The rectangle ends at the shape's own y = 0, so scaling it vertically lowers the surface and
    // leaves the bottom where it is.
    liquid->draw_rect(0, -90, 100, 90);
    liquid->move_to(0, 80);
    // Half of 90 is 45, so the liquid fills y 35 to 80 within the glass, or 285 to 330 on the
    // stage.
    liquid->set_scale_y(0.5);
    auto* bowl = glass->add<shape>();
    bowl->fill(0);
    bowl->draw_polygon({{4, 2}, {96, 2}, {52, 78}, {48, 78}});
    // The liquid is a full 100 wide, and only the bowl's outline cuts it to the glass. Of the
    // test's points, (70, 322) is (50, 72) in the glass, inside the bowl; (24, 325) is (4, 75),
    // within the liquid's rectangle but outside the bowl.
    liquid->set_mask(bowl);
    // Added after the liquid, so that the faint glass and its edge lie over it.
    auto* rim = glass->add<shape>();
    rim->line(2, 0xE8F4FF, 0.9);
    rim->fill(0xE8F4FF, 0.12);
    rim->draw_polygon({{0, 0}, {100, 0}, {52, 80}, {48, 80}});
    // The stem and the foot are bare lines; they keep the rim's line style.
    rim->no_fill();
    rim->draw_line(50, 80, 50, 120);
    rim->draw_line(30, 122, 70, 122);

    // A picture and a clip with frames and text parts, beside the glass.
    caption(s, 150, 228, "picture · clip frame \"_on\" · clip text part");
    auto* pic = s.add<picture>("_images/_ui/bar_bg.png");
    pic->move_to(150, 250);
    pic->set_scale(0.15);
    auto* light = s.add<clip>("mc_light");
    light->goto_and_stop("_on");
    light->move_to(280, 290);
    auto* bottle = s.add<clip>("mc_bottle");
    bottle->move_to(330, 246);
    // The result is used at once, so the clip must have a text part of this name.
    bottle->text_named("mc_label")->set_text(upper(QString::fromUtf8("añejo")));

    // Rows 5 and on: text.
    caption(s, 10, 380,
            "text: wrapped · auto-size centre · leading −6 · rotated · HTML · upper-case · password · input");
    auto* wrapped = s.add<text_field>(text_format{.size = 15, .color = 0xFFF2D0});
    wrapped->set_box(200, 80);
    wrapped->set_word_wrap(true);
    wrapped->set_text(
        QString::fromUtf8("Un mojito lleva ron, lima, azúcar, hierbabuena y soda; se sirve con hielo picado."));
    wrapped->move_to(10, 400);
    // Outlines the very box given to the wrapped text, so that a line running out of it shows.
    auto* frame_box = s.add<shape>();
    frame_box->line(1, 0x7A4A28);
    frame_box->draw_rect(10, 400, 200, 80);

    auto* centred = s.add<text_field>(text_format{.size = 22, .color = 0xFFD23F, .bold = true});
    centred->set_box(240, 30);
    centred->move_to(230, 400);
    centred->set_auto_size(auto_size::center);
    centred->set_text(QString::fromUtf8("¡Perfecto!"));
    // The box starts at 230 and is 240 wide, so its middle is 350. The mark stands there, and the
    // self-sized text should lie evenly on both sides of it.
    auto* centre_mark = s.add<shape>();
    centre_mark->line(1, 0xFFD23F, 0.5);
    centre_mark->draw_line(350, 398, 350, 436);

    auto* tight = s.add<text_field>(text_format{.size = 20, .color = 0xFFFFFF, .leading = -6});
    tight->set_auto_size(auto_size::left);
    tight->set_text("TIGHT\nLEADING");
    tight->move_to(230, 440);

    auto* turned = s.add<text_field>(text_format{.size = 16, .color = 0x5FD18A});
    turned->set_auto_size(auto_size::left);
    turned->set_text("rotated 30°");
    turned->set_rotation(-30);
    turned->move_to(360, 500);

    auto* html = s.add<text_field>(text_format{.size = 16, .color = 0xFFF2D0});
    html->set_box(460, 50);
    html->set_word_wrap(true);
    // The font tag overrides the field's own size and colour for its words. The escaped br must
    // appear as text, while the real one breaks the line.
    html->set_html(
        "<b>Bold</b>, <i>italic</i>, <font color=\"#E94F37\" size=\"22\">red 22</font> &amp; "
        "<u>under</u><br>second line after &lt;br&gt;");
    html->move_to(10, 520);

    auto* caps =
        s.add<text_field>(text_format{.font = "secondary_font", .size = 18, .color = 0xFFFFFF, .letter_spacing = 2});
    caps->set_auto_size(auto_size::left);
    // The words hold ñ, ó and ü, so letters beyond ASCII are seen in upper case too.
    caps->set_text(upper(QString::fromUtf8("niño · camión · pingüino")));
    caps->move_to(10, 580);

    auto* pass = s.add<text_field>(text_format{.size = 16, .color = 0x000000});
    pass->set_box(180, 26);
    pass->set_password(true);
    pass->set_editable(true);
    pass->set_text("secreto");
    pass->move_to(10, 620);
    // Taking the field's own index puts the white box just beneath it; a plain add would lay it
    // over the text.
    auto* pass_bg = s.add_child_at(make<shape>(), s.child_index(pass));
    static_cast<shape*>(pass_bg)->fill(0xFFFFFF);
    static_cast<shape*>(pass_bg)->draw_rect(10, 620, 180, 26);

    auto* input = s.add<text_field>(text_format{.size = 16, .color = 0x000000});
    input->set_box(250, 26);
    input->set_editable(true);
    input->set_text("Nombre del cóctel");
    input->move_to(210, 620);
    auto* input_bg = static_cast<shape*>(s.add_child_at(make<shape>(), s.child_index(input)));
    input_bg->fill(0xFFF2D0);
    input_bg->draw_rect(210, 620, 250, 26);
    input->focus();
    // Positions 7 and 10 stand on either side of "del", so that one word is shown selected.
    input->set_selection(7, 10);

    caption(s, 10, 660, "a zoomed, turned and faded clip shares its cache");
    for (int i = 0; i < 4; ++i) {
        auto* c = s.add<clip>("mc_bottle");
        c->move_to(40 + i * 100, 680);
        // The four copies turn by 0, 15, 30 and 45 degrees, grow from 0.6 to 0.9 and fade from 1
        // to 0.4.
        c->set_rotation(i * 15);
        c->set_scale(0.6 + i * 0.1);
        c->set_alpha(1 - i * 0.2);
    }
}

TEST(Sheet, EveryDrawingFeature) {
    test_scenes::library lib;
    lib.add_fonts();
    application app(lib.options());
    build_sheet(app.stage());
    app.time().advance(frame_ms);  // the picture arrives
    // KORVEL_SHEET wins, then the app directory, then the current one. The size is added to the
    // name, as in "-480x800.png".
    const QString base =
        qEnvironmentVariable("KORVEL_SHEET", qEnvironmentVariable("KORVEL_APP_DIR", ".") + "/runtime-sheet");
    for (auto [w, h] : {std::pair{480, 800}, std::pair{1080, 1920}}) {
        const bitmap shot = render_stage(app.stage(), w, h);
        ASSERT_EQ(shot.width(), w);
        EXPECT_TRUE(shot.save(QStringLiteral("%1-%2x%3.png").arg(base).arg(w).arg(h)));
        // At 1080 by 1920 the scale is min(2.25, 2.4) = 2.25 and the stage is 1800 high, which
        // leaves 60 above it. There is no offset across, so a size added to the loop must be one
        // that the stage fills from side to side.
        const double k = std::min(w / 480.0, h / 800.0), top = (h - 800 * k) / 2;
        auto at = [&](double x, double y) { return shot.pixel(int(x * k), int(top + y * k)); };
        EXPECT_EQ(at(30, 40) & 0xFFFFFF, 0xE94F37u) << "a plain rectangle";
        const std::uint32_t in_bowl = at(70, 322);
        const std::uint32_t masked_away = at(24, 325);
        // The liquid's gradient has a red of 0xC2 (194) or more, and the background at most 0x2B
        // (43), so both limits leave room for blending.
        EXPECT_GT(int((in_bowl >> 16) & 0xFF), 150) << "the liquid shows inside the bowl";
        EXPECT_LT(int((masked_away >> 16) & 0xFF), 80) << "and nowhere else";
    }
    EXPECT_TRUE(app.missing().isEmpty()) << app.missing().join(", ").toStdString();
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Every shipped clip as the game will draw it, on pages of a contact sheet.
TEST(Sheet, ShippedClips) {
    const QString app_dir = qEnvironmentVariable("KORVEL_APP_DIR");
    QDir clips(app_dir + "/_assets/_clips");
    // An empty app_dir would make the path start at the root, so it is checked as well as the
    // directory.
    if (app_dir.isEmpty() || !clips.exists()) GTEST_SKIP() << "no clips built";
    application_options o;
    o.app_dir = app_dir;
    application app(o);
    const QStringList names = clips.entryList({"*.svg"}, QDir::Files, QDir::Name);
    constexpr int columns = 4, rows = 6, per_page = columns * rows;
    constexpr double cell_w = 120, cell_h = 800.0 / rows;
    const QString base = qEnvironmentVariable("KORVEL_SHEET", app_dir + "/runtime-sheet");
    // With 50 clips there are three pages, of 24, 24 and 2; with none, no page is drawn.
    for (int page = 0; page * per_page < names.size(); ++page) {
        // All pages share one stage, so the last page's nodes must go first.
        app.stage().remove_children();
        auto* bg = app.stage().add<shape>();
        bg->fill(0x3A3A3A);
        bg->draw_rect(0, 0, 480, 800);
        for (int i = 0; i < per_page && page * per_page + i < names.size(); ++i) {
            // Drops ".svg", which leaves the clip's name.
            const QString name = names[page * per_page + i].chopped(4);
            const double x = (i % columns) * cell_w, y = (i / columns) * cell_h;
            auto* cell = app.stage().add<shape>();
            cell->line(1, 0x555555);
            cell->fill(0x2A2A2A);
            cell->draw_rect(x + 2, y + 2, cell_w - 4, cell_h - 4);
            auto* c = app.stage().add<clip>(name);
            EXPECT_TRUE(c->found()) << name.toStdString();
            const rect b = c->bounds_in(&app.stage());
            // Shrinks a large clip but never enlarges a small one: 216 by 100 gives min(0.5, 1.07,
            // 1) = 0.5. Taking at least 1 for each side keeps an empty clip from dividing by zero.
            const double fit =
                std::min({(cell_w - 12) / std::max(b.width, 1.0), (cell_h - 26) / std::max(b.height, 1.0), 1.0});
            c->set_scale(fit);
            // Measured again after scaling, because a clip's drawing need not start at its origin.
            // In the first column, a placed.x of -20 and a width of 40 give a move to 40 + 20 =
            // 60, so the drawing spans 40 to 80 of the 120.
            const rect placed = c->bounds_in(&app.stage());
            c->move_to(x + (cell_w - placed.width) / 2 - placed.x,
                       y + 4 + (cell_h - 22 - placed.height) / 2 - placed.y);
            auto* label =
                app.stage().add<text_field>(text_format{.font = "secondary_font", .size = 9, .color = 0xDDDDDD});
            label->set_box(cell_w - 6, 14);
            label->set_text(name);
            label->move_to(x + 3, y + cell_h - 17);
        }
        EXPECT_TRUE(
            render_stage(app.stage(), 1080, 1800).save(QStringLiteral("%1-clips-%2.png").arg(base).arg(page + 1)));
    }
    // Only entries that mention a clip count here; anything else missing does not fail the test.
    EXPECT_TRUE(app.missing().filter("clip").isEmpty()) << app.missing().join(", ").toStdString();
}

}  // namespace
}  // namespace korvel
