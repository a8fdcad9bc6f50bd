// The counters of io_count.h: this program's own definitions of SQLite's
// statement preparation and of the C library's file opens, which count each
// call and hand it on to the real one.

#include "game/view_bar/io_count.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

struct sqlite3;
struct sqlite3_stmt;

namespace {

std::atomic<int> statements{0};
std::atomic<int> opens{0};

// The open flags after which a mode argument follows (Linux values).
constexpr int creates = 0100;
constexpr int temporary = 020000000 | 0200000;

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

mode_t mode_of(int flags, va_list args) {
    return (flags & creates) || (flags & temporary) == temporary ? mode_t(va_arg(args, unsigned)) : 0;
}

}  // namespace

namespace korvel::testing {
int sql_statements_prepared() { return statements.load(); }
int files_opened() { return opens.load(); }
}  // namespace korvel::testing

extern "C" {

int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** statement, const char** tail) {
    using fn = int (*)(sqlite3*, const char*, int, sqlite3_stmt**, const char**);
    static const fn next = real<fn>("sqlite3_prepare_v2");
    ++statements;
    return next(db, sql, bytes, statement, tail);
}

int open(const char* path, int flags, ...) {
    using fn = int (*)(const char*, int, ...);
    static const fn next = real<fn>("open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    ++opens;
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    using fn = int (*)(const char*, int, ...);
    static const fn next = real<fn>("open64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    ++opens;
    return next(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    using fn = int (*)(int, const char*, int, ...);
    static const fn next = real<fn>("openat");
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    ++opens;
    return next(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
    using fn = int (*)(int, const char*, int, ...);
    static const fn next = real<fn>("openat64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = mode_of(flags, args);
    va_end(args);
    ++opens;
    return next(dir, path, flags, mode);
}

FILE* fopen(const char* path, const char* how) {
    using fn = FILE* (*)(const char*, const char*);
    static const fn next = real<fn>("fopen");
    ++opens;
    return next(path, how);
}

FILE* fopen64(const char* path, const char* how) {
    using fn = FILE* (*)(const char*, const char*);
    static const fn next = real<fn>("fopen64");
    ++opens;
    return next(path, how);
}

}  // extern "C"
