#pragma once
// A share post that a game popup hands to the social manager: the share
// sheet's title, text and picture. The social manager takes the posts by
// setting the poster; until it does, and on a device without a share sheet,
// a post goes nowhere.

#include "runtime/display/bitmap.h"
#include "studio/_vocabulary_lists.h"

#include <QString>
#include <functional>

namespace korvel {

struct _social_post {
    QString _title{}, _message{}, _description{};
    QString _link{};
    QString _image{};
    QString _medium = id::GENERIC_SHARE;
    QString _type = id::REGULAR_POST;
    bitmap _bitmapdata{};
};

struct _social_poster {
    std::function<void(const _social_post&)> post{};

    // The poster of the running application.
    static _social_poster& current();
};

}  // namespace korvel
