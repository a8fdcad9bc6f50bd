#pragma once
// A settings row: a caption on the left and, on the right, a small window
// that shows one option of a short list. Every tap on the option rolls the
// list like a drum to the next option, wrapping from the last to the first,
// and raises ON_UPDATE {} at once; the owner reads _id() and
// _data_selected() from the row. Taps during the half-second roll are ignored.

#include "studio/_graphics.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace korvel {

class clip_mask;
class _textfield;

struct option_picker_specs {
    QString _id{};
    // Design units.
    double _width = 400, _height = 60;
    // One factor for both sides (the smaller), else each side by its own.
    bool _proportions = true;
    bool _has_label = true;
    QString _label = QStringLiteral("IDIOMA");
    double _label_size = 20;
    rgb _label_text_color = 0xFFFFFF;
    auto_size _autosize = auto_size::none;
    QStringList _options_label{QStringLiteral("CASTELLANO"), QStringLiteral("INGLES")};
    std::vector<QVariant> _options_data{1, 2};
    QVariant _default = 0;
    rgb _bg_1_color = 0x000000;
    // Corner ellipse size in screen pixels.
    double _radius = 0;
};

class _btn_option_picker : public _graphics {
public:
    explicit _btn_option_picker(option_picker_specs specs = {});
    ~_btn_option_picker() override;

    const QString& _id() const { return specs_._id; }
    QString label() const;
    void label(const QString& text);
    // The value of the option shown (or rolling in).
    QVariant _data_selected() const;
    int index() const { return index_; }
    _graphics* options_holder() const { return holder_.get(); }

    // The row of `index` among values: the first equal one (same type and value), else 0.
    static int start_index(const std::vector<QVariant>& values, const QVariant& wanted);

protected:
    void on_added_to_stage() override;
    void on_destroy() override;

private:
    void build();
    void on_tap();
    void listen(bool on);

    option_picker_specs specs_;
    bool built_ = false;
    int index_ = 0;
    int real_count_ = 0;
    double window_y_ = 0;
    double item_height_ = 0;
    handle<_textfield> caption_;
    handle<_graphics> holder_;
    std::unique_ptr<clip_mask> window_;
};

}  // namespace korvel
