#pragma once
// The country drop-down of the account screens: the configured countries,
// copied, after any entries of the screen's own, under the placeholder "...".

#include "_config.h"
#include "studio/_components/_scrollList/_drop_down.h"

#include <utility>
#include <vector>

namespace korvel {

inline drop_down_specs country_picker(std::vector<_drop_down_entry> choices, double list_w, double list_h,
                                      text_align align) {
    for (const _country_entry& c : _config::_COUNTRIES()) choices.push_back({c._id, c._label});
    drop_down_specs specs{._data = std::move(choices)};
    specs._textfield._label = QStringLiteral("...");
    specs._drop_list._width = list_w;
    specs._drop_list._height = list_h;
    specs._drop_list._textfield._align = align;
    return specs;
}

}  // namespace korvel
