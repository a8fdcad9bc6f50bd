#include "_module_game/_ai/_contents_item.h"

#include "studio/_util_functions.h"

namespace korvel {

content_entry _contents_item::copy_of(const _contents_item& source) {
    auto e = make();
    e->clone(source);
    return e;
}

_contents_info _contents_item::get_info() const {
    return {idx,
            item,
            action,
            family,
            type,
            source,
            modified_by,
            truncate_to_integer(action_time),
            truncate_to_integer(action_counter),
            priority};
}

void _contents_item::clone(const _contents_item& s) {
    idx = s.idx;
    item = s.item;
    family = s.family;
    type = s.type;
    action = s.action;
    source = s.source;
    modified_by = std::make_shared<QStringList>(*s.modified_by);
    action_time = s.action_time;
    action_counter = s.action_counter;
    priority = s.priority;
}

void _contents_item::clone(const _contents_info& s) {
    idx = s._idx;
    item = s._item;
    family = s._family;
    type = s._type;
    action = s._action;
    source = s._source;
    modified_by = std::make_shared<QStringList>(s._modified_by ? *s._modified_by : QStringList());
    action_time = double(s._action_time);
    action_counter = double(s._action_counter);
    priority = s._priority;
}

content_list clone_all(const content_list& list) {
    content_list out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back(_contents_item::copy_of(*e));
    return out;
}

}  // namespace korvel
