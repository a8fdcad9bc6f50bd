#pragma once
// An embedded web view: a rectangle of the stage that loads a web address and
// shows the page, follows its links and posts its forms, and reports its title
// and address. Its notices are raised later as web_view_event on it.
//
// The desktop's view shows simple HTML (headings, paragraphs, links, text
// fields and submit buttons) in the game's own fonts and runs no scripts. A
// phone port puts its system web view behind the same interface.
//
//     view = app.platform().web->make();
//     view->on(web_view_events::COMPLETE, this, &sign_in::page_loaded);
//     view->set_stage(&app.stage());
//     view->set_viewport({0, 80, 480, 680});
//     view->load_url(address);

#include "runtime/core/object.h"
#include "runtime/display/geometry.h"

#include <QString>

namespace korvel {

class stage;
class node;

namespace web_view_events {
inline const QString LOCATION_CHANGE = QStringLiteral("locationChange");  // a new page's address is taken
inline const QString COMPLETE = QStringLiteral("complete");               // the page is shown
inline const QString ERROR = QStringLiteral("error");                     // a page could not be loaded
}  // namespace web_view_events

class web_view_event : public event {
public:
    using event::event;
    std::unique_ptr<event> clone() const override { return std::make_unique<web_view_event>(*this); }
    QString location;
    QString error;  // a short reason; never the address's query
};

class web_view : public object {
public:
    // Shows the view on a stage, or takes it off with null.
    virtual void set_stage(stage* s) = 0;
    // The view's rectangle in stage pixels.
    virtual void set_viewport(const rect& r) = 0;
    virtual rect viewport() const = 0;
    // Loads an address (http or https); a page arrives later.
    virtual void load_url(const QString& url) = 0;
    // The page's title and address; empty before the first page.
    virtual QString title() const = 0;
    virtual QString location() const = 0;
    // The node that shows the page while on a stage (null otherwise).
    virtual node* view() const = 0;
};

// Makes web views; the platform holds one.
class web_views {
public:
    virtual ~web_views() = default;
    virtual own<web_view> make() = 0;
};

class desktop_web_views : public web_views {
public:
    own<web_view> make() override;
};

}  // namespace korvel
