#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <algorithm>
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

/// The control array `name` of the window `fenster` (controls sharing one objectName, each with its index in the
/// property "Index"), ordered by that index; those that lie in the window itself win, as in `kind`.
template <class T> QList<T *> kinder(const QObject &fenster, const char *name) {
    QList<T *> alle = fenster.findChildren<T *>(QLatin1String(name));
    if constexpr (std::is_base_of_v<QWidget, T>) {
        QList<T *> eigene;
        for (T *k : alle)
            if (k->window() == &fenster)
                eigene.append(k);
        if (!eigene.isEmpty())
            alle = eigene;
    }
    if (alle.isEmpty())
        qFatal("%s has no child %s", qPrintable(fenster.objectName()), name);
    std::sort(alle.begin(), alle.end(),
              [](const T *a, const T *b) { return a->property("Index").toInt() < b->property("Index").toInt(); });
    return alle;
}
