#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// The compact JSON text of a record or list, exactly as GlobalConstant::encodeJSON writes it,
// written straight from the variant for the plain values the rules build (ASCII texts, whole
// and real numbers, truth values, records and lists). Anything else goes the general way.
class JsonText
{
public:
    static QString encode(const QVariant &value);

private:
    // Appends the JSON text of the value; false when the value is not one of the plain kinds.
    static bool write(const QVariant &value, QByteArray &out);
    static bool writeText(const QString &text, QByteArray &out);
};
