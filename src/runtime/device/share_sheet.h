#pragma once
// The system share sheet: a subject, a plain text and an optional picture,
// handed to whatever the user picks. The desktop shows a small sheet on the
// stage with the three and two buttons, Copy (the subject, the text and the
// picture go to the clipboard) and Close. A phone port opens its own sheet.

#include "runtime/core/object.h"
#include "runtime/display/bitmap.h"

#include <QString>

namespace korvel {

class node;

struct share_request {
    QString subject;
    QString text;      // plain, never markup
    bitmap picture{};  // none when null
    int width = 800;   // the size the sheet is asked to keep to
    int height = 800;
};

class share_sheet {
public:
    virtual ~share_sheet() = default;
    // Whether the device has a share sheet.
    virtual bool available() const = 0;
    // Opens the sheet; its outcome is not reported.
    virtual void share(const share_request& request) = 0;
};

// The desktop's sheet on the stage of the application alive now.
class stage_share_sheet : public share_sheet {
public:
    bool available() const override { return true; }
    void share(const share_request& request) override;

    // The sheet on the stage now, or null.
    node* shown() const;
    // What Copy put on the clipboard last (also kept without a clipboard).
    const QString& copied_text() const { return copied_; }
    const bitmap& copied_picture() const { return copied_picture_; }

private:
    friend class share_sheet_view;
    void copy(const share_request& request);
    handle<node> shown_;
    QString copied_;
    bitmap copied_picture_;
};

}  // namespace korvel
