// The game's event type: one payload shared by every listener and clone.

#include "studio/_customEvent.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct counter_params {
    int hits = 0;
};

struct listener : object {
    void take(_customEvent& e) { ++e.params_as<counter_params>().hits; }
};

TEST(CustomEvent, ListenersAndClonesShareOnePayload) {
    object source;
    listener a, b;
    source.on(ON_UPDATE, &a, &listener::take);
    source.on(ON_UPDATE, &b, &listener::take);
    auto e = _customEvent::with(ON_UPDATE, counter_params{});
    source.dispatch(e);
    EXPECT_EQ(e.params_as<counter_params>().hits, 2) << "a change is seen by the listeners after it";

    auto copy = e.clone();
    auto* typed = dynamic_cast<_customEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->params().get(), e.params().get());
    EXPECT_EQ(typed->type(), ON_UPDATE);
}

TEST(CustomEvent, PassOnRaisesANewEventAroundTheSamePayload) {
    object child, owner;
    listener top;
    const std::any* seen = nullptr;
    child.on(ON_CLICK, &owner, [&](event& e) { pass_on(owner, static_cast<_customEvent&>(e)); });
    owner.on(ON_CLICK, &top, [&](event& e) { seen = static_cast<_customEvent&>(e).params().get(); });
    auto e = _customEvent::with(ON_CLICK, counter_params{.hits = 7});
    child.dispatch(e);
    EXPECT_EQ(seen, e.params().get());
}

TEST(CustomEvent, DefaultsAndTypedAccess) {
    _customEvent plain(ON_PAUSE);
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    EXPECT_TRUE(plain.carries<empty_params>()) << "an event with nothing to say carries an empty record";
    EXPECT_EQ(plain.params_if<counter_params>(), nullptr);
    EXPECT_THROW(plain.params_as<counter_params>(), params_type_error);
    EXPECT_TRUE(plain.to_string().startsWith("[CustomEvent "));
    EXPECT_TRUE(plain.to_string().contains("type=\"onPause\" bubbles=false cancelable=false"));
}

TEST(CustomEvent, TypesAreTheirExactTexts) {
    const std::pair<QString, const char*> cases[] = {
        {ON_RECIPE_MANGER_UPDATE, "onRecipeManagerUpdate"},  {ON_SCROOL_READY, "onScroolReady"},
        {ON_EXIT_APPLICATION, "onExitAplication"},           {ON_END_RECIPE_EDIT, "onEndRecipeEditor"},
        {ON_UI_UPDATE_ACCESORY, "onUIUpdateAccesory"},       {ON_MPX_H2H_CHECK_END, "onMPXH2HCheckEnd"},
        {ON_DROPDOWN_VISIBLE_LIST, "onDropDownVisibleList"}, {ON_MESSAGEBOX_PRESS_BUTTON, "onMessageBoxPressButton"},
    };
    for (const auto& [constant, text] : cases) EXPECT_EQ(constant, QString::fromLatin1(text));
}

}  // namespace
}  // namespace korvel
