#pragma once
// A short text laid along an arc of a circle: each character is a small text
// field of its own, placed on the circle and turned to stand upright along the
// curve. The bar screen shows item names curved over round icons with it.
// Angles are degrees: 0 is the top of the circle and they grow clockwise.

#include "runtime/display/node.h"
#include "runtime/text/text_format.h"

#include <QString>
#include <optional>
#include <vector>

namespace korvel {

class text_field;

class _curved_text : public node {
public:
    // Letters read clockwise over the top.
    static inline const QString DIRECTION_UP = QStringLiteral("up");
    // Letters flipped for the lower side.
    static inline const QString DIRECTION_DOWN = QStringLiteral("down");

    // Draw a border around each letter's box.
    bool showLetterBorder = false;
    // Draw the circle itself.
    bool showCurve = false;

    explicit _curved_text(QString text, double radius = 200, double start_angle = 0, double end_angle = 360,
                          QString direction = DIRECTION_UP, std::optional<text_format> format = std::nullopt);

    // Builds and places the letters; the owner calls it once, after adding the widget.
    void draw();

    // The sum of the absolute start and end angles (not end − start).
    double total_angle() const { return total_angle_; }

    struct letter {
        node* clip = nullptr;
        text_field* field = nullptr;
        double step = 0;
    };
    const std::vector<letter>& letters() const { return letters_; }
    node* holder() const { return holder_.get(); }

    // The format of every letter when none is given.
    static text_format default_format();

private:
    QString text_;
    double radius_;
    double start_angle_;
    double end_angle_;
    QString direction_;
    std::optional<text_format> format_;
    double total_angle_;
    std::vector<letter> letters_;
    handle<node> holder_;
};

}  // namespace korvel
