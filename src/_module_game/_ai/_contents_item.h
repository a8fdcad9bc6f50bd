#pragma once
// What the bar moves around. A _contents_item is one entry of what a
// recipient holds: one ingredient with its amount, or one action done to the
// whole content (a shake, a blend, a stir, a muddle, a dump). The same record
// is a recorded step of the recipe manager, is judged against the stored
// steps and is saved as a step. An _actions_item is the result of one action
// of a tool: its state, the reporting tool, the entries that it adds and the
// target slot; its info is the payload of every tool update.
//
// Entries travel as shared pointers: a recipient keeps the entries it appends
// and changes their amounts and marks in place, and whoever must not see those
// changes gets a clone.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace korvel {

class _contents_item;
using content_entry = std::shared_ptr<_contents_item>;
using content_list = std::vector<content_entry>;

// The plain form of an entry, as get_info() gives it: numbers cut to integers.
struct _contents_info {
    int _idx = 0;
    std::optional<QString> _item = QString("");
    QString _action;
    QString _family;
    QString _type;
    QString _source;
    std::shared_ptr<QStringList> _modified_by;  // the entry's own list
    long long _action_time = 0;
    long long _action_counter = 0;
    int _priority = 1;
};

class _contents_item {
public:
    _contents_item() = default;

    static content_entry make() { return std::make_shared<_contents_item>(); }
    // A new entry with every value of `source`, and a list of marks of its own.
    static content_entry copy_of(const _contents_item& source);

    int _idx() const { return idx; }
    void _idx(int v) { idx = v; }
    // The content id, "" for an action on the whole content, or none for a
    // pure action copied from a stored step.
    const std::optional<QString>& _item() const { return item; }
    void _item(std::optional<QString> v) { item = std::move(v); }
    const QString& _family() const { return family; }
    void _family(const QString& v) { family = v; }
    const QString& _type() const { return type; }
    void _type(const QString& v) { type = v; }
    const QString& _action() const { return action; }
    void _action(const QString& v) { action = v; }
    const QString& _source() const { return source; }
    void _source(const QString& v) { source = v; }
    QStringList& _modified_by() { return *modified_by; }
    const QStringList& _modified_by() const { return *modified_by; }
    double _action_time() const { return action_time; }
    void _action_time(double v) { action_time = v; }
    double _action_counter() const { return action_counter; }
    void _action_counter(double v) { action_counter = v; }
    int _priority() const { return priority; }
    void _priority(int v) { priority = v; }

    // An ingredient entry: its item is a content id (not "" and not missing).
    bool names_ingredient() const { return item && !item->isEmpty(); }
    // An entry that records an action on the whole content (item exactly "").
    bool is_itemless() const { return item && item->isEmpty(); }
    // The marks as one comma-separated text, as steps store them.
    QString modifiers_text() const { return modified_by->join(','); }

    _contents_info get_info() const;
    // Takes all ten values of `source`; the marks become a list of its own.
    void clone(const _contents_item& source);
    void clone(const _contents_info& source);
    void destroy() {}

private:
    int idx = 0;
    std::optional<QString> item = QString("");
    QString family;
    QString type;
    QString action;
    QString source;
    std::shared_ptr<QStringList> modified_by = std::make_shared<QStringList>();
    double action_time = 0;
    double action_counter = 0;
    int priority = 1;
};

// Clones of every entry, in order.
content_list clone_all(const content_list& list);

// The plain form of an action result: the payload of every tool update.
struct _actions_info {
    QString _state;
    QString _tool;
    content_list _content;
    int _recipient = -1;
};

class _actions_item {
public:
    const QString& _state() const { return info.state_; }
    void _state(const QString& v) { info.state_ = v; }
    const QString& _tool() const { return info.tool_; }
    void _tool(const QString& v) { info.tool_ = v; }
    content_list& _content() { return info.content_; }
    void _content(content_list v) { info.content_ = std::move(v); }
    int _recipient() const { return info.recipient_; }
    void _recipient(int v) { info.recipient_ = v; }

    _actions_info get_info() const { return {info.state_, info.tool_, info.content_, info.recipient_}; }
    void destroy() {}

private:
    struct fields {
        QString state_;
        QString tool_;
        content_list content_;
        int recipient_ = -1;
    } info;
};

}  // namespace korvel
