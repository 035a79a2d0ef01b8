/*
 * Filters typed text against a word list that is loaded lazily and cached for the whole process,
 * with parse() turning the file into the list. A failed load is cached as an empty list, so the
 * file is not tried again until setWords() clears the cache.
 */
#include "TextFilter.h"

#include "GlobalConstant.h"

#include <QFile>
#include <optional>

namespace {
std::optional<QStringList> g_words;
}

QStringList TextFilter::parse(const QString &fileText)
{
    QStringList out;
    for (QString line : fileText.split('\n')) {
        line = line.trimmed();
        // Words longer than 13 UTF-16 units are dropped; trimming has already removed the carriage
        // return of Windows line ends.
        if (line.isEmpty() || line.startsWith('#') || line.size() > 13)
            continue;
        out << line;
    }
    return out;
}

const QStringList &TextFilter::words()
{
    if (!g_words) {
        QFile f(GlobalConstant::getFilePath2(QStringLiteral("text/filter.txt")));
        if (f.open(QIODevice::ReadOnly))
            g_words = parse(QString::fromUtf8(f.readAll()));
        else
            g_words = QStringList();
        if (g_words->isEmpty())
            GlobalConstant::Log(QStringLiteral("word filter list missing or empty: text/filter.txt"));
    }
    return *g_words;
}

void TextFilter::setWords(const QStringList &words)
{
    if (words.isEmpty())
        g_words.reset();
    else
        g_words = words;
}

QString TextFilter::useTextFilter(const QString &text, const QString &replacement)
{
    return useTextFilter(text, replacement, words());
}

QString TextFilter::useTextFilter(const QString &text, const QString &replacement, const QStringList &list)
{
    if (text.isEmpty())
        return QString();
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (const QString &w : list) {
            // An empty word would match everywhere and advance by 0, so the loop would never end.
            // List order beats length: with "ab" before "abc", "abcd" and "*" give "*cd".
            if (!w.isEmpty() && QStringView(text).mid(i).startsWith(w)) {
                out += replacement;
                i += w.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            out += text.at(i++);
    }
    return out;
}
