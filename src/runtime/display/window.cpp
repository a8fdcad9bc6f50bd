#include "runtime/display/window.h"

#include "runtime/core/application.h"
#include "runtime/core/guard.h"
#include "runtime/core/platform.h"
#include "runtime/device/gestures.h"
#include "runtime/device/life_cycle.h"
#include "runtime/display/gui.h"
#include "runtime/display/stage_view_impl.h"
#include "runtime/text/text_field.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

namespace korvel {
namespace {

// The clock catches up at most this much per tick, so that a stall (a debugger,
// a suspended laptop) does not run hundreds of frames at once.
constexpr milliseconds max_catch_up_ms = 100;
// Stage pixels that one wheel step drags with Shift held.
constexpr double pan_per_wheel_step = 40;

enum key key_of(int qt_key) {
    switch (qt_key) {
        case Qt::Key_Escape:
            return key::back;
        case Qt::Key_Back:
            return key::back;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return key::enter;
        case Qt::Key_Up:
            return key::up;
        case Qt::Key_Down:
            return key::down;
        case Qt::Key_Left:
            return key::left;
        case Qt::Key_Right:
            return key::right;
        case Qt::Key_Space:
            return key::space;
        case Qt::Key_Backspace:
            return key::backspace;
        case Qt::Key_Delete:
            return key::del;
        case Qt::Key_Home:
            return key::home;
        case Qt::Key_End:
            return key::end;
        case Qt::Key_Tab:
            return key::tab;
        case Qt::Key_Shift:
            return key::shift;
        default:
            return key::other;
    }
}

// The characters a key types; control characters (Escape, Enter...) type none.
QString typed_text(const QKeyEvent* e) {
    const QString t = e->text();
    return !t.isEmpty() && t[0].isPrint() ? t : QString();
}

class stage_window : public QRasterWindow {
public:
    stage_window(application& app) : app_(app), view_(app.stage(), 1, 1) {
        clock_.start();
        started_at_ = app_.time().now();
        ticker_.setTimerType(Qt::PreciseTimer);
        ticker_.setSingleShot(true);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { tick(); });
        start_ticker(real_now());
        app_.time().on_wake([this] { wake(); });
        app_.stage().on_first_change = [this] { wake(); };
    }
    ~stage_window() override {
        app_.time().on_wake(nullptr);
        app_.stage().on_first_change = nullptr;
    }

    int frames = 0;
    std::function<void(const tick_report&)> observer;

protected:
    // The frame is painted when the clock ticks; an expose or a resize paints
    // here what is still due, and lays the asked part of the frame on the window.
    void paintEvent(QPaintEvent* e) override {
        const double entered = wall_ms();
        if (laying_) report_.begin_ms += entered - laying_at_;
        paint_view();
        const double dpr = devicePixelRatio();
        QRegion device;
        for (const QRect& r : e->region())
            device += QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
        const double presenting = wall_ms();
        QPainter p(this);
        p.scale(1 / dpr, 1 / dpr);
        view_.internals().present(p, device);
        p.end();
        presented_at_ = wall_ms();
        report_.present_ms += presented_at_ - presenting;
        ++frames;
        if (!laying_) report_shown();
    }

    // The window asks for the frame that paint_view() marked: the backing
    // store is readied, painted in paintEvent() and flushed to the X server.
    bool lay_on_screen(QEvent* e) {
        laying_at_ = wall_ms();
        if (shows_tick_) report_.waited_ms += laying_at_ - painted_at_;
        laying_ = true;
        presented_at_ = -1;
        const bool taken = QRasterWindow::event(e);
        laying_ = false;
        if (presented_at_ >= 0) {
            report_.flush_ms += wall_ms() - presented_at_;
            report_shown();
        }
        return taken;
    }

    void report_shown() {
        if (!shows_tick_) return;
        shows_tick_ = false;
        report_.shown = true;
        if (observer) observer(report_);
        report_ = {};
    }

    void resizeEvent(QResizeEvent*) override {
        app_.stage().mark_dirty();
        schedule_paint();
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            guarded("press", [&] { app_.stage().pointer_down(to_stage(e->position())); });
        schedule_paint();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            guarded("release", [&] { app_.stage().pointer_up(to_stage(e->position())); });
        schedule_paint();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        guarded("move", [&] { app_.stage().pointer_move(to_stage(e->position())); });
        schedule_paint();
    }
    void wheelEvent(QWheelEvent* e) override {
        const double steps = e->angleDelta().y() / 120.0;
        // Shift and the wheel stand in for a two-finger drag.
        const bool pan = e->modifiers() & Qt::ShiftModifier;
        guarded("wheel", [&] {
            if (pan)
                app_.platform().touch_gestures->pan(0, steps * pan_per_wheel_step);
            else
                app_.stage().wheel(to_stage(e->position()), steps);
        });
        schedule_paint();
    }
    void keyPressEvent(QKeyEvent* e) override {
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        guarded("key", [&] { app_.stage().key_down(key_of(e->key()), typed_text(e), shift); });
        schedule_paint();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->isAutoRepeat()) return;
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        guarded("key", [&] { app_.stage().key_up(key_of(e->key()), typed_text(e), shift); });
    }
    void focusInEvent(QFocusEvent*) override {
        guarded("activate", [&] {
            if (app_.platform().life) app_.platform().life->activated();
        });
    }
    void focusOutEvent(QFocusEvent*) override {
        guarded("deactivate", [&] {
            if (app_.platform().life) app_.platform().life->deactivated();
        });
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest) return lay_on_screen(e);
        if (e->type() == QEvent::InputMethodQuery) {
            auto* q = static_cast<QInputMethodQueryEvent*>(e);
            auto* field = dynamic_cast<text_field*>(app_.stage().focus());
            q->setValue(Qt::ImEnabled, field && field->editable());
            q->accept();
            return true;
        }
        if (e->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(e);
            guarded("input method", [&] { app_.stage().input_method(im->preeditString(), im->commitString()); });
            schedule_paint();
            return true;
        }
        return QRasterWindow::event(e);
    }

private:
    point to_stage(QPointF p) const {
        const double dpr = devicePixelRatio();
        return view_.to_stage({p.x() * dpr, p.y() * dpr});
    }

    double wall_ms() const { return double(clock_.nsecsElapsed()) / 1e6; }
    milliseconds real_now() const { return started_at_ + wall_ms(); }

    // Runs the game up to the real time, paints what changed and sleeps until
    // the next frame, or, while frames have nothing to do, until the next
    // timer or input.
    void tick() {
        scheduler& time = app_.time();
        const double began = wall_ms();
        report_.late_ms += std::max(0.0, real_now() - aim_);
        // A stall is not caught up beyond a limit; a sleep with nothing due is.
        if (!slept_ && real_now() - time.now() > max_catch_up_ms)
            started_at_ -= real_now() - time.now() - max_catch_up_ms;
        guarded("frame", [&] { time.advance_to(real_now()); });
        const double updated = wall_ms();
        report_.update_ms += updated - began;
        const bool painted = paint_view();
        painted_at_ = wall_ms();
        report_.paint_ms += painted_at_ - updated;
        shows_tick_ = shows_tick_ || painted;
        // The frame goes to the screen at once, on the time the tick aimed
        // at; the window's own update request would come some milliseconds
        // later, at a time of its choosing.
        if (painted && isExposed()) {
            QEvent now(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(this, &now);
        }
        if (!painted && !shows_tick_) {
            if (observer) observer(report_);
            report_ = {};
        }
        slept_ = !time.frames_busy() && !app_.stage().dirty();
        const milliseconds due = slept_ ? time.next_timer_due() : time.next_due();
        if (std::isfinite(due)) start_ticker(due);
    }

    void start_ticker(milliseconds due) {
        aim_ = std::max(due, real_now());
        ticker_.start(std::max(0, int(std::ceil(due - real_now()))));
    }

    // Input changed the game: the next tick shows it, at once if the clock was asleep.
    void schedule_paint() {
        if (app_.stage().dirty()) wake();
    }

    void wake() {
        if (slept_ || !ticker_.isActive()) start_ticker(real_now());
    }

    // Paints the view if the stage changed and asks the window to lay the
    // changed part on the screen.
    bool paint_view() {
        const double dpr = devicePixelRatio();
        const int w = std::max(1, int(width() * dpr)), h = std::max(1, int(height() * dpr));
        view_.resize(w, h);
        app_.stage().set_pixel_ratio(dpr);
        guarded("paint", [&] { view_.paint(); });
        QRegion& painted = view_.internals().painted;
        if (painted.isEmpty()) return false;
        QRegion logical;
        for (const QRect& r : painted)
            logical += QRectF(r.x() / dpr, r.y() / dpr, r.width() / dpr, r.height() / dpr).toAlignedRect();
        painted = QRegion();
        // update(), not requestUpdate(): a raster window only paints on an
        // update request when a region of it has been marked dirty.
        update(logical);
        return true;
    }

    application& app_;
    stage_view view_;
    QTimer ticker_;
    QElapsedTimer clock_;
    milliseconds started_at_ = 0;
    bool slept_ = false;
    // Whether the frame painted by the last tick waits to be laid on the screen.
    bool shows_tick_ = false;
    // What the ticks since the last report took, in wall-clock ms from clock_:
    // the game time a tick aims at, the end of the last paint and of the
    // last present, and the start of the laying under way.
    tick_report report_;
    milliseconds aim_ = 0;
    double painted_at_ = 0;
    double presented_at_ = -1;
    double laying_at_ = 0;
    bool laying_ = false;
};

}  // namespace

struct window::impl {
    std::unique_ptr<stage_window> w;
};

window::window(application& app, window_options options) : impl_(std::make_unique<impl>()) {
    ensure_gui();
    impl_->w = std::make_unique<stage_window>(app);
    impl_->w->setTitle(options.title);
    const int w = options.width > 0 ? options.width : app.stage().stage_width();
    const int h = options.height > 0 ? options.height : app.stage().stage_height();
    impl_->w->resize(w, h);
    impl_->w->setMinimumSize(QSize(120, 200));
}

window::~window() = default;

void window::show() { impl_->w->show(); }
void window::close() { impl_->w->close(); }

int window::run() {
    show();
    return QGuiApplication::exec();
}

int window::frames_painted() const { return impl_->w->frames; }

void window::observe_ticks(std::function<void(const tick_report&)> observer) {
    impl_->w->observer = std::move(observer);
}

}  // namespace korvel
