/*
 * Builds a throwaway application folder on disk, so that a test can run a real application on
 * known clips and pictures. Constructing the library writes the clips and paints the backdrop;
 * fonts are added only by a separate call to add_fonts. The options it returns carry nothing but
 * the folder's path and a stage size, so the library must outlive whatever still reads from that
 * folder, which is deleted with it.
 */
#pragma once
// Scenes shared by the speed test and the sheet of drawing features: a small
// library of clips and pictures written into a temporary application folder.

#include "runtime/core/application.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

namespace korvel::test_scenes {

// The raw string needs its own delimiter, since the url(#x_glass)" inside would end a plain one.
// The text's font-family is a key of the fonts.json that add_fonts writes.
inline const char* bottle_svg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 120" width="40" height="120">
  <defs>
    <linearGradient id="x_glass" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#1f6b3a"/><stop offset="0.35" stop-color="#5fd18a"/><stop offset="1" stop-color="#0e3b1f"/>
    </linearGradient>
    <radialGradient id="x_shine" cx="14" cy="70" r="12" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <path d="M15 0 h10 v30 q15 10 15 30 v55 q0 5 -5 5 h-30 q-5 0 -5 -5 v-55 q0 -20 15 -30 z" fill="url(#x_glass)" stroke="#0b2a16" stroke-width="1.5"/>
  <circle cx="14" cy="70" r="12" fill="url(#x_shine)"/>
  <rect id="mc_tag" x="4" y="72" width="32" height="26" rx="3" fill="#f3e6c4" stroke="#8a6d3b"/>
  <text id="mc_label" font-family="font_main" font-size="9" fill="#5a3b12" text-anchor="middle" data-box="4 78 32 14">RON</text>
</svg>)svg";

// The circles have no centre of their own and so lie at the origin; the view box starts at -20 to
// leave 4 units around their radius of 16.
inline const char* light_svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -20 40 40" data-fps="4">
  <g id="frame_1"><circle r="16" fill="#ff5a36"/></g>
  <g id="frame_2" data-label="_on"><circle r="16" fill="#ffd23f"/><circle r="8" fill="#ffffff" fill-opacity="0.6"/></g>
  <g id="frame_3"><circle r="16" fill="#3fa7ff"/></g>
</svg>)svg";

// A temporary application folder with clips "mc_bottle" and "mc_light" and a
// picture "_images/_ui/bar_bg.png" (a 2x render of a 480x800 backdrop).
struct library {
    QTemporaryDir dir;
    library() {
        // Folders come first, because opening a file for writing does not create them.
        QDir().mkpath(dir.path() + "/_assets/_clips");
        QDir().mkpath(dir.path() + "/_assets/_images/_ui");
        write("_assets/_clips/mc_bottle.svg", bottle_svg);
        write("_assets/_clips/mc_light.svg", light_svg);
        QImage bg(960, 1600, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&bg);
        QLinearGradient g(0, 0, 0, 1600);
        g.setColorAt(0, QColor(0x3b, 0x22, 0x14));
        g.setColorAt(0.62, QColor(0x7a, 0x4a, 0x28));
        // Two stops this close make a near-hard edge: on 1600 rows the colour turns between rows
        // 992 and 1008, just above the slanted lines that start at 1010.
        g.setColorAt(0.63, QColor(0x2a, 0x17, 0x0c));
        g.setColorAt(1, QColor(0x51, 0x2f, 0x19));
        p.fillRect(bg.rect(), g);
        p.setPen(QColor(0, 0, 0, 60));
        for (int x = 0; x < 960; x += 80) p.drawLine(x, 1010, x + 40, 1600);
        // Painting has to be finished before the image is saved.
        p.end();
        bg.save(dir.path() + "/_assets/_images/_ui/bar_bg.png");
    }
    // Game fonts from the system's own, when it has them.
    void add_fonts() {
        QDir().mkpath(dir.path() + "/_assets/_fonts");
        const QString fonts = dir.path() + "/_assets/_fonts/";
        // A copy whose source is absent just returns false, and fonts.json is written either way.
        QFile::copy("/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf", fonts + "main.otf");
        QFile::copy("/usr/share/fonts/truetype/vollkorn/Vollkorn-Regular.ttf", fonts + "secondary.ttf");
        write("_assets/_fonts/fonts.json",
              R"({"font_main": {"file": "main.otf", "family": "Dosis"},
                  "secondary_font": {"file": "secondary.ttf", "family": "Vollkorn"}})");
    }
    // Replaces what the file held; the text ends at its first null character.
    void write(const QString& rel, const char* text) {
        QFile f(dir.path() + "/" + rel);
        if (f.open(QIODevice::WriteOnly)) f.write(text);
    }
    application_options options(int w = 480, int h = 800) const {
        application_options o;
        o.app_dir = dir.path();
        o.stage_width = w;
        o.stage_height = h;
        return o;
    }
};

}  // namespace korvel::test_scenes
