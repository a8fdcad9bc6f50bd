#include "runtime/display/window.h"

#include "runtime/core/application.h"
#include "runtime/core/guard.h"
#include "runtime/core/platform.h"
#include "runtime/device/gestures.h"
#include "runtime/device/life_cycle.h"
#include "runtime/display/gui.h"
#include "runtime/display/stage_view_impl.h"
#include "runtime/text/text_field.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <QWheelEvent>

namespace korvel {
namespace {

// The clock catches up at most this much per tick, so that a stall (a debugger,
// a suspended laptop) does not run hundreds of frames at once.
constexpr milliseconds max_catch_up_ms = 100;
// Stage pixels that one wheel step drags with Shift held.
constexpr double pan_per_wheel_step = 40;
constexpr int tick_ms = 4;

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
        QObject::connect(&ticker_, &QTimer::timeout, [this] { tick(); });
        ticker_.start(tick_ms);
    }

    int frames = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        const double dpr = devicePixelRatio();
        const int w = std::max(1, int(width() * dpr)), h = std::max(1, int(height() * dpr));
        view_.resize(w, h);
        app_.stage().set_pixel_ratio(dpr);
        guarded("paint", [&] { view_.paint(); });
        QImage& image = view_.internals().image;
        image.setDevicePixelRatio(dpr);
        QPainter p(this);
        p.drawImage(QPointF(0, 0), image);
        ++frames;
    }

    void resizeEvent(QResizeEvent*) override { app_.stage().mark_dirty(); }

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

    void tick() {
        const milliseconds target = started_at_ + double(clock_.nsecsElapsed()) / 1e6;
        scheduler& time = app_.time();
        if (target - time.now() > max_catch_up_ms) started_at_ -= target - time.now() - max_catch_up_ms;
        guarded("frame", [&] { time.advance_to(started_at_ + double(clock_.nsecsElapsed()) / 1e6); });
        schedule_paint();
    }

    void schedule_paint() {
        // update(), not requestUpdate(): only a region marked dirty is painted.
        if (app_.stage().dirty()) update();
    }

    application& app_;
    stage_view view_;
    QTimer ticker_;
    QElapsedTimer clock_;
    milliseconds started_at_ = 0;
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

}  // namespace korvel
