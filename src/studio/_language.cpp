#include "studio/_language.h"

#include "runtime/core/application.h"
#include "studio/_db_manager.h"
#include "studio/_locale.h"

namespace korvel {
namespace {

QString first_label(const QString& sql, const QString& key, const QString& what) {
    const sql_result rows = _db_manager::getInstance().take(sql, {_locale::current().language, key});
    if (rows.empty()) {
        application::current().report_missing(
            QStringLiteral("%1 %2 (language %3)").arg(what, key).arg(_locale::current().language));
        return QString(QLatin1String(""));
    }
    return rows[0][0].to_text();
}

}  // namespace

QString _language::_get_text(const QString& id) {
    return first_label(QStringLiteral("SELECT _label FROM _language_text WHERE _language = ? AND _id = ?"), id,
                       QStringLiteral("text"));
}

QString _language::_get_content_text(const QString& content_id) {
    return first_label(QStringLiteral("SELECT l._label FROM _ingredients_label l JOIN _ingredients i"
                                      " ON i._id = l._id_ingredient WHERE l._language = ? AND i._content = ?"),
                       content_id, QStringLiteral("content text"));
}

}  // namespace korvel
