#include "runtime/core/object.h"

#include "runtime/core/unwind.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace korvel {

void link::cancel() {
    if (!active_) return;
    active_ = false;
    on_cancel();
}

namespace {
int live_listener_count = 0;
}

struct object::listener : link {
    listener() { ++live_listener_count; }
    ~listener() override = default;
    void on_cancel() override { --live_listener_count; }
    QString type;
    handle<object> owner;
    std::vector<unsigned char> key;
    std::function<void(event&)> fn;
};

void deferred_delete::operator()(object* o) const {
    if (!o) return;
    o->destroy();
    unwind::release(o);
}

object::object() : token_(std::make_shared<life_token>()) {}

object::~object() {
    token_->alive = false;
    for (auto& l : listeners_) l->cancel();
    for (auto& k : kept_) k->cancel();
}

void object::destroy() {
    if (!token_->alive || destroying_) return;
    destroying_ = true;
    unwind::scope hold;  // whatever this frees stays allocated until the caller unwinds
    on_destroy();
    token_->alive = false;
    auto kept = std::move(kept_);
    kept_.clear();
    for (auto& k : kept) k->cancel();
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& l : listeners) l->cancel();
}

void object::add_listener(const QString& type, object* owner, std::vector<unsigned char> key,
                          std::function<void(event&)> fn) {
    if (destroyed() || !owner || owner->destroyed()) return;
    if (!key.empty()) {
        for (auto& l : listeners_)
            if (l->active() && l->type == type && l->owner.get() == owner && l->key == key) return;
    }
    auto l = std::make_shared<listener>();
    l->type = type;
    l->owner = owner;
    l->key = std::move(key);
    l->fn = std::move(fn);
    listeners_.push_back(l);
    if (owner != this) owner->keep(l);
}

void object::on(const QString& type, object* owner, std::function<void(event&)> fn) {
    add_listener(type, owner, {}, std::move(fn));
}

void object::remove_listener(const QString& type, const object* owner, const std::vector<unsigned char>& key) {
    for (auto& l : listeners_)
        if (l->active() && l->type == type && l->owner.get() == owner && l->key == key) l->cancel();
    std::erase_if(listeners_, [](const auto& l) { return !l->active(); });
}

void object::off_owner(const object* owner) {
    for (auto& l : listeners_)
        if (l->owner.get() == owner) l->cancel();
    std::erase_if(listeners_, [](const auto& l) { return !l->active(); });
}

bool object::has_listener(const QString& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return l->active() && l->type == type; });
}

int object::listener_count() const {
    return int(std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return l->active(); }));
}

void object::keep(std::shared_ptr<link> l) {
    if (!l) return;
    if (destroyed()) {
        l->cancel();
        return;
    }
    std::erase_if(kept_, [](const auto& k) { return !k->active(); });
    kept_.push_back(std::move(l));
}

void object::call_listeners(event& e) {
    e.current_target_ = this;
    // A snapshot: listeners added during the dispatch wait for the next one, and
    // one removed during it is skipped.
    std::vector<std::shared_ptr<listener>> snapshot;
    snapshot.reserve(listeners_.size());
    for (auto& l : listeners_)
        if (l->type == e.type()) snapshot.push_back(l);
    for (auto& l : snapshot) {
        if (!l->active() || !l->owner) continue;
        l->fn(e);
    }
}

void object::dispatch(event& e) {
    if (destroyed()) return;
    unwind::scope hold;
    e.target_ = this;
    // The path is fixed before the first listener runs: a node removed or
    // destroyed on the way is skipped, and the ones above it still hear the event.
    std::vector<handle<object>> path{handle<object>(this)};
    if (e.bubbles())
        for (object* o = bubble_parent(); o; o = o->bubble_parent()) path.emplace_back(o);
    for (auto& at : path) {
        if (e.propagation_stopped()) break;
        if (at) at->call_listeners(e);
    }
    std::erase_if(listeners_, [](const auto& l) { return !l->active(); });
}

void object::dispatch(const QString& type) {
    event e(type);
    dispatch(e);
}

QString object::describe() const {
    // The class name without its namespaces, as people write it.
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && plain ? plain : typeid(*this).name());
    std::free(plain);
    const int cut = name.lastIndexOf(QStringLiteral("::"));
    return cut < 0 ? name : name.mid(cut + 2);
}

int object::live_listeners() { return live_listener_count; }

}  // namespace korvel
