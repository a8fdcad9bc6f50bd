#pragma once
// The one event type of the game. Every component reports to its owner by
// raising a _customEvent: an event type (one of the ON_ constants below) and a
// payload record. Nothing bubbles through the display tree; an owner that
// passes a child's result upward raises a new event with the very same payload
// (pass_on).
//
// The payload is a typed record (a struct with default member values) held
// behind a shared, type-erased pointer. Every listener of one dispatch and
// every clone see the same record, so a listener that changes it changes it
// for the listeners after it. An event with nothing to say carries an
// empty_params record, never nothing.
//
//     dispatch_custom(*this, ON_CLICK, button_click{._id = id::OK});
//     void _module_x::on_ok(_customEvent& e) { auto& click = e.params_as<button_click>(); ... }

#include "runtime/core/object.h"

#include <QString>
#include <any>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace korvel {

// The payload of an event that carries nothing.
struct empty_params {};

// A listener asked for a payload of another type than the one raised.
class params_type_error : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class _customEvent : public event {
public:
    // The class name in the event's text form.
    static inline const QString DEFAULT_NAME = QStringLiteral("CustomEvent");

    using payload = std::shared_ptr<std::any>;

    // An event without payload carries empty_params.
    explicit _customEvent(QString type, payload params = {}, bool bubbles = false, bool cancelable = false);

    // Makes an event around a fresh record.
    template <class P>
    static _customEvent with(QString type, P params) {
        return _customEvent(std::move(type), std::make_shared<std::any>(std::move(params)));
    }

    // The shared payload, as raised.
    const payload& params() const { return params_; }
    bool cancelable() const { return cancelable_; }

    // The payload as its record type; a payload of another type is a programming
    // error and throws (the runtime catches it where it called in).
    template <class P>
    P& params_as() const {
        if (P* p = params_if<P>()) return *p;
        throw params_type_error("event " + type().toStdString() + " carries " + params_->type().name() + ", not " +
                                typeid(P).name());
    }
    // The payload as its record type, or null when it is of another type.
    template <class P>
    P* params_if() const {
        return std::any_cast<P>(params_.get());
    }
    // Whether the payload is of that record type.
    template <class P>
    bool carries() const {
        return params_if<P>() != nullptr;
    }

    // A new event of the same type and flags around the very same payload.
    std::unique_ptr<event> clone() const override { return std::make_unique<_customEvent>(*this); }

    // "[CustomEvent params=... type="..." bubbles=false cancelable=false]".
    QString to_string() const;

private:
    payload params_;
    bool cancelable_ = false;
};

// Raises `type` on `sender` with a new payload record.
template <class P = empty_params>
void dispatch_custom(object& sender, const QString& type, P params = {}) {
    auto e = _customEvent::with(type, std::move(params));
    sender.dispatch(e);
}

// Raises `type` on `sender` with the payload of an event received from a child:
// the owner passes a child's result upward unchanged.
void pass_on(object& sender, const _customEvent& received);
// As pass_on, under another event type.
void pass_on(object& sender, const QString& type, const _customEvent& received);

// ---- the event types in use ----

// Shell and screens.
inline const QString ON_CHANGE_SCREEN = QStringLiteral("onChangeScreen");
inline const QString ON_MESSAGEBOX = QStringLiteral("onMessageBox");
inline const QString ON_MESSAGEBOX_PRESS_BUTTON = QStringLiteral("onMessageBoxPressButton");
inline const QString ON_TUTORIAL = QStringLiteral("onTutorial");
inline const QString ON_EXIT = QStringLiteral("onExit");

// Widgets and loading.
inline const QString ON_CLICK = QStringLiteral("onClick");
inline const QString ON_UPDATE = QStringLiteral("onUpdate");
inline const QString ON_FOCUS_IN = QStringLiteral("onFocusIn");
inline const QString ON_FOCUS_OUT = QStringLiteral("onFocusOut");
inline const QString ON_MOUSE_DOWN = QStringLiteral("onMouseDown");
inline const QString ON_MOUSE_UP = QStringLiteral("onMouseUp");
inline const QString ON_DROPDOWN_VISIBLE_LIST = QStringLiteral("onDropDownVisibleList");
inline const QString ON_TEXT_HANDLER = QStringLiteral("onTextHandler");
inline const QString ON_TIME_OUT = QStringLiteral("onTimeOut");
inline const QString ON_SCROOL_READY = QStringLiteral("onScroolReady");
inline const QString ON_DESTROY_ME = QStringLiteral("onDestroyMe");
inline const QString ON_LOAD_EXTERNAL_IMG_COMPLETE = QStringLiteral("onLoadExternalImgComplete");
inline const QString ON_RIGHT_SIDE_IMAGE_COMPLETE = QStringLiteral("onRightSideImageComplete");
inline const QString ON_INSIDE_IMAGE_COMPLETE = QStringLiteral("onInsideImageComplete");
inline const QString ON_LOAD_EXTERNAL_ICON_COMPLETE = QStringLiteral("onLoadExternalIconComplete");
inline const QString ON_UPDATE_INTERNET_CONNECTION = QStringLiteral("onUpdateInternetConnection");

// Simulation and game view.
inline const QString ON_ACTION_UPDATE = QStringLiteral("onActionUpdate");
inline const QString ON_ACTUAL_TOOL_UPDATE = QStringLiteral("onActualToolUpdate");
inline const QString ON_RECIPIENT_UPDATE = QStringLiteral("onRecipientUpdate");
inline const QString ON_SHOW_GLASSES_MENU = QStringLiteral("onShowGlassesMenu");
inline const QString ON_SHOW_AMOUNT_PICKER = QStringLiteral("onShowAmountPicker");
inline const QString ON_SHOW_POUR_PROGRESS = QStringLiteral("onShowPourProgress");
inline const QString ON_SHOW_FLAIR_ANIM = QStringLiteral("onShowFlairAnim");
inline const QString ON_FLY_ERROR = QStringLiteral("onFlyError");
inline const QString ON_RECIPIENT_DELIVERED = QStringLiteral("onRecipientDelivered");
inline const QString ON_LOADED_LEVEL_INFO = QStringLiteral("onLoadedLevelInfo");
inline const QString ON_UI_TOOL_ACTION = QStringLiteral("onUIToolAction");
inline const QString ON_UI_RECIPIENT_ACTION = QStringLiteral("onUIRecipientAction");
inline const QString ON_UI_UPDATE_ACCESORY = QStringLiteral("onUIUpdateAccesory");
inline const QString ON_CLICK_MENU_ITEM = QStringLiteral("onClickMenuItem");
inline const QString ON_CLOSE_MENUES = QStringLiteral("onCloseMenues");
inline const QString ON_SHOW_NEXT_INGREDIENT = QStringLiteral("onShowNextIngredient");
inline const QString ON_PAUSE = QStringLiteral("onPause");
inline const QString ON_HELP = QStringLiteral("onHelp");

// Recipes and slide-in bars.
inline const QString ON_RECIPE_MANGER_UPDATE = QStringLiteral("onRecipeManagerUpdate");
inline const QString ON_RECIPE_SHARE = QStringLiteral("onRecipeShare");
inline const QString ON_SHOW_ME_RECIPE_MOVIE = QStringLiteral("onShowMeRecipeMovie");
inline const QString ON_RECIPE_LIST_TO_PRACTICE = QStringLiteral("onRecipeListToPractice");
inline const QString ON_OPEN_SLIDE_BAR = QStringLiteral("onOpenSlideBar");
inline const QString ON_CLOSE_SLIDE_BAR = QStringLiteral("onCloseSlideBar");

// Accounts, social networks and head-to-head.
inline const QString ON_SOCIAL_EVENT_COVER = QStringLiteral("onSocialEventCover");
inline const QString ON_MPX_JOIN_ROOM = QStringLiteral("onMPXJoinRoom");
inline const QString ON_MPX_NEW_USER_ON_ROOM = QStringLiteral("onMPXNewUserOnRoom");
inline const QString ON_MPX_USER_LEFT_ROOM = QStringLiteral("onMPXUserLeftRoom");
inline const QString ON_MPX_RECEIVE_INVITATION = QStringLiteral("onMPXReceiveInvitation");
inline const QString ON_MPX_INVITATION_REJECTED = QStringLiteral("onMPXInvitationRejected");
inline const QString ON_MPX_INVITATION_ACCEPTED = QStringLiteral("onMPXInvitationAccepted");
inline const QString ON_MPX_PRIVATE_MESSAGE = QStringLiteral("onMPXPrivateMessage");
inline const QString ON_MPX_H2H_CHECK_END = QStringLiteral("onMPXH2HCheckEnd");

// Reserved: declared, raised by nothing.
inline const QString ON_SOCIAL_EVENT = QStringLiteral("onSocialEvent");
inline const QString ON_SAVE_RECIPE = QStringLiteral("onSaveRecipe");
inline const QString ON_DOUBLE_TAP = QStringLiteral("onDoubleTap");
inline const QString ON_EXIT_APPLICATION = QStringLiteral("onExitAplication");
inline const QString ON_ITEM_PRESS = QStringLiteral("onItemPress");
inline const QString ON_START_POUR = QStringLiteral("onStartPour");
inline const QString ON_STOP_POUR = QStringLiteral("onStopPour");
inline const QString ON_END_RECIPE_EDIT = QStringLiteral("onEndRecipeEditor");

}  // namespace korvel
