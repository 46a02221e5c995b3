// Notes the first paint of the widget it filters: a grid's viewport once its
// model has rows, or any other widget (a register form showing one row). The
// paint runs right after the filter lets the event through, inside the same
// round of events.
#pragma once

#include <QAbstractItemView>
#include <QEvent>
#include <QObject>

class TnBenchPintura : public QObject {
public:
    bool Pintada = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* view = qobject_cast<QAbstractItemView*>(o->parent());
        if (e->type() == QEvent::Paint && (!view || (view->model() && view->model()->rowCount() > 0))) Pintada = true;
        return false;
    }
};
