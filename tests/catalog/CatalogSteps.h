#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>

class StageFixture;

// Small steps shared by the catalogue tests on a loaded scenario.
namespace CatalogSteps {
// The text of a skin part (a Text field), "" when missing.
QString textOf(QQuickItem *win, const QString &part);
// The current frame of a Movie part, 0 when missing.
int frameOf(QQuickItem *win, const QString &part);
// The topmost window of the window layer as a given class, or null.
template<typename T>
T *top();
// Adds a base-info row to a table of the running game.
void addRow(const QString &table, const QVariantMap &values);
} // namespace CatalogSteps

#include "StageFixture.h"

template<typename T>
T *CatalogSteps::top()
{
    return qobject_cast<T *>(StageFixture::topWindow());
}
