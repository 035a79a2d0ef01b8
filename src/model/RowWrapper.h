#pragma once

#include "RowRecord.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The common ground of the row wrappers: a throwaway view over one live row record of the
// running game. It holds nothing but the handle of its row; every getter reads the row and
// every setter writes into it, so all views of one row agree at once. A view over nothing
// ("none") gives "" and 0 and ignores writes; it tests false.
class RowWrapper
{
public:
    RowWrapper() = default;
    explicit RowWrapper(RowRecordPtr row) : m_row(std::move(row)) {}

    explicit operator bool() const { return bool(m_row); }
    bool isNull() const { return !m_row; }
    const RowRecordPtr &row() const { return m_row; }

    // Helpers of the rules, also for the rule tables of the base-info database.
    // Present and not NULL.
    static bool has(const RowRecordPtr &r, const QString &key);
    // The numeric value of a column (0 when absent, NULL or not a number).
    static double numberOf(const RowRecordPtr &r, const QString &key);
    // The leading whole number of a column's text ("12.5" and "12abc" give 12; 0 when none).
    static qint64 leadingInteger(const QVariant &v);
    static qint64 leadingInteger(const RowRecordPtr &r, const QString &key);
    // Whether an influence ID names the player's influence (never when no player is set).
    static bool isPlayerInfluence(const QString &influenceId);

protected:
    QString text(const QString &key) const;
    double number(const QString &key) const;
    int integer(const QString &key) const;
    void setValue(const QString &key, const QVariant &value) const;
    void setInteger(const QString &key, double value) const;
    void setIntegerClamped(const QString &key, double value, double lo, double hi) const;
    void setNumberClamped(const QString &key, double value, double lo, double hi) const;
    // A decoded JSON record of the row; an empty record, not stored, when there is none.
    QVariantMap record(const QString &key) const;
    // Stores the record and sets the change mark, so the next save encodes it again.
    void setRecord(const QString &key, const QVariantMap &value) const;

    RowRecordPtr m_row;
};

// Property declarations of the wrappers (row key = property name unless given).
#define KL_TEXT_PROPERTY(Name, Key)                                                                      \
    QString Name() const { return text(QStringLiteral(Key)); }                                           \
    void set##Name(const QString &v) const { setValue(QStringLiteral(Key), v); }
#define KL_INT_PROPERTY(Name, Key)                                                                       \
    int Name() const { return integer(QStringLiteral(Key)); }                                            \
    void set##Name(double v) const { setInteger(QStringLiteral(Key), v); }
#define KL_INT_CLAMPED(Name, Key, Lo, Hi)                                                                \
    int Name() const { return integer(QStringLiteral(Key)); }                                            \
    void set##Name(double v) const { setIntegerClamped(QStringLiteral(Key), v, Lo, Hi); }
#define KL_REAL_PROPERTY(Name, Key)                                                                      \
    double Name() const { return number(QStringLiteral(Key)); }                                          \
    void set##Name(double v) const { setValue(QStringLiteral(Key), v); }
#define KL_REAL_CLAMPED(Name, Key, Lo, Hi)                                                               \
    double Name() const { return number(QStringLiteral(Key)); }                                          \
    void set##Name(double v) const { setNumberClamped(QStringLiteral(Key), v, Lo, Hi); }
