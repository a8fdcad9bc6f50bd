#pragma once
// A small shipped database for tests: the tables of settings, texts,
// ingredients, users and scores, with a few rows in both languages, in a
// folder of its own that serves as the application folder. The working copy
// goes to its "storage" subfolder.

#include "runtime/core/application.h"
#include "runtime/storage/database.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace korvel::testing {

inline const char* small_schema = R"sql(
CREATE TABLE _config (_item TEXT PRIMARY KEY, _value TEXT);
INSERT INTO _config VALUES ('#_LANGUAGE', '1'), ('#_MEASURE_UNIT', '#_OZ'), ('#_TUTORIAL_ON_START', '#_YES'),
                           ('#_AUTOREPORT_ON_PRACTICE', '#_NO'), ('#_SOUND', '#_YES');
CREATE TABLE _language_text (_language INTEGER, _id TEXT, _label TEXT, PRIMARY KEY (_language, _id));
INSERT INTO _language_text VALUES (1, '#_YES', 'Yes'), (2, '#_YES', 'Sí'),
                                  (1, '#_NO_INTERNET', 'No internet connection'),
                                  (2, '#_NO_INTERNET', 'Sin conexión a internet'),
                                  (1, '#_ONLY_ENGLISH', 'Only in English');
CREATE TABLE _ingredients (_id INTEGER PRIMARY KEY, _family TEXT, _type TEXT, _content TEXT UNIQUE, _icon TEXT,
                           _color TEXT, _density REAL);
INSERT INTO _ingredients VALUES (1, '#_LIQUOR', '#_BOTTLE', '#_RED_WINE', 'red_wine', 'wine_red', 0.9),
                                (2, '#_JUICE', '#_BOTTLE', '#_LIME_JUICE', 'lime_juice', 'lime', 0.4);
CREATE TABLE _ingredients_label (_id_ingredient INTEGER, _language INTEGER, _label TEXT,
                                 PRIMARY KEY (_id_ingredient, _language));
INSERT INTO _ingredients_label VALUES (1, 1, 'Red wine'), (1, 2, 'Vino tinto'), (2, 1, 'Lime juice');
CREATE TABLE _user (_id INTEGER PRIMARY KEY, _username TEXT, _email TEXT, _firstname TEXT, _country TEXT,
                    _password TEXT, _mode TEXT, _logued TEXT);
CREATE TABLE _score (_id INTEGER, _user_id INTEGER, _tips REAL, _round INTEGER, _level INTEGER, _syncro INTEGER);
)sql";

// A folder with a shipped korvel.db; applications made on it share one storage.
struct game_folder {
    QTemporaryDir dir;

    game_folder() {
        auto db = database::open(shipped(), {.create = true});
        db.execute_script(QString::fromUtf8(small_schema));
    }
    QString shipped() const { return dir.filePath("korvel.db"); }
    QString storage() const { return dir.filePath("storage"); }
    QString working_copy() const { return QDir(storage()).filePath("korvel.db"); }
    application_options options(QString version = "WIN 2.0") const {
        application_options o;
        o.app_dir = dir.path();
        o.storage_dir = storage();
        o.version = std::move(version);
        return o;
    }
};

}  // namespace korvel::testing
