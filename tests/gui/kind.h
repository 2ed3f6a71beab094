#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <type_traits>

/// The control named `name` of the window `fenster`, found by its objectName; a missing one ends the test run
/// with its name. Where several children carry the name (a dialog of the window holds a control of the same
/// name), the one that lies in the window itself wins.
template <class T> T *kind(const QObject &fenster, const char *name) {
    const QList<T *> alle = fenster.findChildren<T *>(QLatin1String(name));
    if constexpr (std::is_base_of_v<QWidget, T>)
        for (T *k : alle)
            if (k->window() == &fenster)
                return k;
    if (alle.isEmpty())
        qFatal("%s has no child %s", qPrintable(fenster.objectName()), name);
    return alle.first();
}
