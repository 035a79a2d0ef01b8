#pragma once

#include <QString>
#include <QStringList>

// The word filter of typed names: every listed word found in a text is replaced. The list
// is the text file "text/filter.txt" of the application's asset folder (one word a line,
// "#" lines are comments), read once on first use.
class TextFilter
{
public:
    // The text with every match of a listed word replaced by replacement (deleted when the
    // replacement is empty). The text is scanned from its start; at each position the words
    // are tried in list order and the first that matches is replaced, the scan going on
    // behind it; matching is exact (case and width differ); the replacement is never
    // scanned again. An empty text gives the empty text.
    static QString useTextFilter(const QString &text, const QString &replacement);
    static QString useTextFilter(const QString &text, const QString &replacement, const QStringList &words);

    static const QStringList &words();
    // Tests: use this list instead of the file (an empty list reloads the file).
    static void setWords(const QStringList &words);
    static QStringList parse(const QString &fileText);
};
