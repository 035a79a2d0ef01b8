#pragma once

#include "DisplayTree.h"
#include "DisplayTypes.h"
#include "SkinFactory.h"
#include "TestEnvironment.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

// A window to put items in and grab what they draw (software renderer), and skins written
// into a test's temporary folder.
class DisplayTestStage
{
public:
    explicit DisplayTestStage(int w = 200, int h = 200)
    {
        DisplayTypes::registerTypes();
        m_window.setColor(Qt::white);
        m_window.resize(w, h);
        m_window.contentItem()->setSize(QSizeF(w, h));
    }
    QQuickItem *root() { return m_window.contentItem(); }
    QQuickWindow &window() { return m_window; }
    QImage grab() { return m_window.grabWindow().convertToFormat(QImage::Format_ARGB32); }

    // Writes qml as <folder>/<name>.qml and makes it as a skin under parent.
    static QQuickItem *skin(const QString &folder, const QString &name, const QByteArray &qml,
                            QQuickItem *parent = nullptr)
    {
        const QString path = TestEnvironment::writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".qml"), qml);
        return SkinFactory::create(path, parent);
    }

private:
    QQuickWindow m_window;
};

// Collects what the display helpers report.
class ReportLog
{
public:
    ReportLog()
    {
        DisplayTree::resetReports();
        DisplayTree::setMissingPartReporter([this](const QString &line) { lines.append(line); });
    }
    ~ReportLog() { DisplayTree::setMissingPartReporter({}); }
    QStringList lines;
};

inline bool sameColour(QRgb a, QRgb b, int tolerance = 3)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}
