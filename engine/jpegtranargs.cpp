#include "engine/jpegtranargs.h"

QStringList jpegtranArguments(int angle, bool perfect, bool trim, const QString &output,
                              const QString &input)
{
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("-rotate"), QString::number(angle),
                          QStringLiteral("-copy"), QStringLiteral("all")};
    if (perfect)
        arguments << QStringLiteral("-perfect");
    if (trim)
        arguments << QStringLiteral("-trim");
    arguments << QStringLiteral("-outfile") << output << input;
    return arguments;
}
