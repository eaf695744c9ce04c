#pragma once
// Keeps the items of a list widget or combo box in line with a control's
// items. A refill adds items one at a time, each a notification, so the
// common case, one item inserted, is inserted alone; any other difference
// rebuilds the items from the first one that differs, in one insertion.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace gui {

class ItemSync {
public:
    struct Target {
        std::function<void(int index, const QStringList& texts)> insert;
        std::function<void(int from)> removeFrom;
    };
    explicit ItemSync(Target target) : target_(std::move(target)) {}

    // The target for a view of the view's own making, which inserts a run
    // of items and removes the items from one on by itself.
    template <class View>
    static Target of(View* view) {
        return {[view](int index, const QStringList& texts) { view->insertItems(index, texts); },
                [view](int from) { view->removeFrom(from); }};
    }

    // Brings the shown items to the control's count items, textAt(i) each.
    void apply(int count, const std::function<const std::string&(int)>& textAt);

private:
    bool oneInsertedAt(size_t at, size_t count, const std::function<const std::string&(int)>& textAt) const;
    Target target_;
    std::vector<std::string> shown_;
};

}  // namespace gui
