#include "_module_game/_ui/_areas/_area_background_ui.h"

#include "_module_game/_ai/_game_stats.h"
#include "_module_general/_main_setup/_main_setup.h"
#include "runtime/core/application.h"
#include "runtime/display/picture.h"
#include "runtime/input/input_events.h"
#include "studio/_components/_rectangle.h"

namespace korvel {
namespace {

// The colour of the room while no picture could be had.
constexpr rgb fallback_color = 0x102A2E;

}  // namespace

QString _area_background_ui::picture_name() {
    const QString mode = _main_setup::getInstance()._game_mode();
    if (mode == id::PRACTICE || mode == id::HEAD2HEAD) return QStringLiteral("_practice_bkg");
    if (mode == id::CAREER)
        return QString::number(_game_stats::getInstance()._career_picture_level()) + QStringLiteral("_level");
    return QStringLiteral("_recipe_manager_bkg");
}

QString _area_background_ui::picture_path(const QString& name) {
    return QStringLiteral("_images/_ui/") + name + QStringLiteral(".jpg");
}

void _area_background_ui::on_added_to_stage() {
    _graphics::on_added_to_stage();
    if (built_) return;
    built_ = true;
    _create_background(picture_name());
    set_cache_enabled(true);
}

void _area_background_ui::_create_background(const QString& name) {
    auto* container = add<node>();
    container_ = container;
    on(pointer_events::CLICK, this, &_area_background_ui::clicked);
    // Loaded here rather than through the silent loader, so that a missing or
    // broken picture still reveals the bar.
    handle<_area_background_ui> self = this;
    load_picture(this, (QStringLiteral("_assets/") + picture_path(name)).toLower(), [self](const bitmap& image) {
        if (!self || !self->container_) return;
        if (image.null()) {
            self->fall_back();
            return;
        }
        self->picture_arrived(self->container_->add<picture>(image));
    });
}

void _area_background_ui::fall_back() {
    if (arrived_ || !container_) return;
    arrived_ = true;
    container_->add<_rectangle>(rectangle_specs{._width = DESIGN_WIDTH,
                                                ._height = DESIGN_HEIGHT,
                                                ._start_color = fallback_color,
                                                ._end_color = fallback_color});
    dispatch_custom(*this, ON_LOAD_EXTERNAL_IMG_COMPLETE, external_image{});
}

void _area_background_ui::picture_arrived(picture* shown) {
    if (arrived_) return;
    arrived_ = true;
    // Stretched to the screen, so that a picture of the design canvas fills it.
    const point f = scale_factors(false);
    container_->set_scale_x(f.x);
    container_->set_scale_y(f.y);
    dispatch_custom(*this, ON_LOAD_EXTERNAL_IMG_COMPLETE, external_image{._image = shown});
    if (!destroyed()) dispatch_custom(*this, ON_LOAD_EXTERNAL_ICON_COMPLETE);
}

void _area_background_ui::clicked(event&) { dispatch_custom(*this, ON_CLOSE_MENUES); }

void _area_background_ui::on_destroy() {
    if (container_) container_->destroy();
    _graphics::on_destroy();
}

}  // namespace korvel
