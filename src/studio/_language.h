#pragma once
// Every text that the game shows comes from the database, by id, in the
// language of the settings. There is no fallback language: a text missing in
// the active language reads empty, and the id is listed among the things the
// game asked for in vain. Nothing is cached, so a change of language shows in
// the next lookup.

#include <QString>

namespace korvel {

class _language {
public:
    _language() = delete;

    // The text of that id in the active language, or "".
    static QString _get_text(const QString& id);
    // The label of the ingredient with that content id ("#_RED_WINE"), or "".
    static QString _get_content_text(const QString& content_id);
};

}  // namespace korvel
